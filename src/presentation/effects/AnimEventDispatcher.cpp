/*
 * Passes "Event" text to EffectEventDelegate along with the component's own object; an argument
 * that is not exactly a std::string is dropped without an error.
 */
#include "presentation/effects/AnimEventDispatcher.h"

#include "presentation/effects/EffectEventDelegate.h"

void AnimEventDispatcher::PraseEvent(const std::string& eventName) {
    EffectEventDelegate::ParseEvent(GetGameObject(), eventName);
}

void AnimEventDispatcher::OnMessage(std::string_view name, const std::any& argument) {
    if (name != "Event") return;
    if (const auto* text = std::any_cast<std::string>(&argument)) Event(*text);
}
