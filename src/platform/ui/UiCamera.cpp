#include "platform/ui/UiCamera.h"

#include "platform/GameObject.h"

namespace plaf {

namespace {
Ref<GameObject>& Handler() {
    static Ref<GameObject> handler;
    return handler;
}
} // namespace

GameObject* UiCamera::GenericEventHandler() { return Handler().Get(); }
void UiCamera::SetGenericEventHandler(GameObject* object) { Handler() = Ref<GameObject>(object); }

} // namespace plaf
