#include "scene/cutscene/EventDispatcher.h"

#include "platform/Log.h"
#include "scene/cutscene/AnimEffectEventDelegate.h"

namespace CodeShare {

void EventDispatcher::Event(const std::string& eventName) {
    AnimEffectEventDelegate::ParseEvent(this, eventName);
    plaf::Log::Info("PraseEvent" + eventName);
}

} // namespace CodeShare
