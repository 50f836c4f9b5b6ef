/*
 * Hands animation-event strings to AnimEffectEventDelegate with itself as the receiver, and finds
 * its controller once, on the first frame.
 */
#include "scene/cutscene/EventDispatcher.h"

#include "platform/GameObject.h"
#include "platform/HookSlot.h"
#include "platform/Log.h"
#include "scene/camera/CameraHooks.h"
#include "scene/cutscene/AnimEffectEventDelegate.h"

namespace CodeShare {

// The search starts at its own object, so the nearest match wins; with the hook unset, mController
// stays null.
void EventDispatcher::OnFirstFrame() {
    const auto& find = CameraHooks::Get().LocatableControllerOf;
    for (plaf::GameObject* object = GetGameObject(); object && find; object = object->Parent())
        if (plaf::Component* controller = find(*object)) {
            mController = controller;
            return;
        }
}

void EventDispatcher::Event(const std::string& eventName) {
    AnimEffectEventDelegate::ParseEvent(this, eventName);
    plaf::Log::Info("PraseEvent" + eventName);
}

} // namespace CodeShare
