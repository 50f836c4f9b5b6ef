// The UI camera's toolkit side (the generic event receiver; the camera's clear mode and
// background are the engine camera's) and audio listeners.
#pragma once

#include "platform/Component.h"
#include "platform/ObjectRef.h"
#include "platform/ui/UiTypes.h"

namespace plaf {

class GameObject;

class UiCamera : public Component {
public:
    // The object whose components receive every input event; null for none.
    static GameObject* GenericEventHandler();
    static void SetGenericEventHandler(GameObject* object);
    // The widget object under the pointer. Headless, nothing is hit-tested: it is the generic
    // receiver (no widget) unless SetHoveredObject named another one.
    static GameObject* HoveredObject();
    static void SetHoveredObject(GameObject* object);
    // The world position of the last touch hit (set by every injected press and click).
    static Vector3 LastTouchPosition();
    static void SetLastTouchPosition(const Vector3& worldPos);
};

class AudioListener : public Component {};

} // namespace plaf
