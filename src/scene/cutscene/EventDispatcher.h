// The animation-event receiver: an animated object's events that name Event reach the
// animation-event commands. At start it remembers the nearest world-object controller on its
// object or above it.
#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/ObjectRef.h"

namespace CodeShare {

class EventDispatcher : public plaf::Component {
public:
    // Hands the event string to the commands, then logs "PraseEvent" + the string.
    void Event(const std::string& eventName);
    // The LocatableController found at start; null without one (or once it is gone).
    plaf::Component* Controller() const { return mController.Get(); }

protected:
    void OnFirstFrame() override;

private:
    plaf::Ref<plaf::Component> mController;
};

} // namespace CodeShare
