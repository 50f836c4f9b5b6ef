// The activities' module: the activity state's slots (the full refresh when the tables have
// loaded, the switch the notices read, the tips the settings re-apply), the full refresh at
// each character's entry, the dragon invasion's status request at map entry
// (SceneSetUpHooks::SendGetFireDragonOpenStatus) and the dump text of the settlement
// windows' ranking argument.
#pragma once

#include <vector>

#include "platform/HookSlot.h"

namespace ActivitiesModule {
void Install();
void Uninstall();
// The activities' slot groups (ActivityTrackerHooks), filled by the quests.
std::vector<plaf::HookGroup*> SlotGroups();
} // namespace ActivitiesModule
