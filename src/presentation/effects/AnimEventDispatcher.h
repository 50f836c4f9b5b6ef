// The receiver of the animation clips' "Event" events: the event's script runs on this
// component's object (EffectEventDelegate).
#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Messages.h"

class AnimEventDispatcher : public plaf::Component, public plaf::MessageReceiver {
public:
    void Event(const std::string& eventName) { PraseEvent(eventName); }
    void PraseEvent(const std::string& eventName);
    // "Event" with its string; other names are ignored.
    void OnMessage(std::string_view name, const std::any& argument) override;
};
