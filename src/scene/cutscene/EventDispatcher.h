// The animation-event receiver: an animated object's events that name Event reach the
// animation-event commands.
#pragma once

#include <string>

#include "platform/Component.h"

namespace CodeShare {

class EventDispatcher : public plaf::Component {
public:
    // Hands the event string to the commands, then logs "PraseEvent" + the string.
    void Event(const std::string& eventName);
};

} // namespace CodeShare
