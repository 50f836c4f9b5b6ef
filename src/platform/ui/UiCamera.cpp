/*
 * Holds the event receiver, the hovered object and the last touch position as state shared by the
 * whole program, whichever camera exists.
 */
#include "platform/ui/UiCamera.h"

#include "platform/GameObject.h"

namespace plaf {

namespace {
// A local static is created on first use, so it is ready even for a caller that runs during static
// initialisation.
Ref<GameObject>& Handler() {
    static Ref<GameObject> handler;
    return handler;
}
Ref<GameObject>& Hovered() {
    static Ref<GameObject> hovered;
    return hovered;
}
Vector3& LastTouch() {
    static Vector3 position{};
    return position;
}
} // namespace

Vector3 UiCamera::LastTouchPosition() { return LastTouch(); }
void UiCamera::SetLastTouchPosition(const Vector3& worldPos) { LastTouch() = worldPos; }

GameObject* UiCamera::GenericEventHandler() { return Handler().Get(); }
void UiCamera::SetGenericEventHandler(GameObject* object) { Handler() = Ref<GameObject>(object); }
GameObject* UiCamera::HoveredObject() {
    GameObject* hovered = Hovered().Get();
    // The fallback means a caller can't tell from this result alone whether a hover was set.
    return hovered ? hovered : GenericEventHandler();
}
void UiCamera::SetHoveredObject(GameObject* object) { Hovered() = Ref<GameObject>(object); }

} // namespace plaf
