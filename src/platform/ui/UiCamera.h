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
};

class AudioListener : public Component {};

} // namespace plaf
