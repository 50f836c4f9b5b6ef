/*
 * Keeps the raised triggers in one function-local list, in call order and with duplicates, until a
 * caller clears it.
 */
#include "hud/TutorialComponent.h"

void TutorialComponent::TriggerTutorial(int32_t triggerType, int32_t value, int32_t morethan) {
    Triggers().push_back({triggerType, value, morethan});
}

std::vector<TutorialComponent::Trigger>& TutorialComponent::Triggers() {
    static std::vector<Trigger> triggers;
    return triggers;
}
