// The quests' module: the hero's quest storage (HeroHooks::MakeQuestStorage).
#pragma once

#include <vector>

#include "platform/HookSlot.h"

namespace QuestsModule {
void Install();
void Uninstall();
// The quests' slot groups: QuestEventHooks and QuestActionHooks, filled by player control, and
// QuestActivityPort, filled here from the activity state.
std::vector<plaf::HookGroup*> SlotGroups();
} // namespace QuestsModule
