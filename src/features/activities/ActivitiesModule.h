// The activities' module: the activity state's slots (the full refresh when the tables have
// loaded, the switch the notices read, the tips the settings re-apply), the full refresh at
// each character's entry and the dump text of the settlement windows' ranking argument.
#pragma once

namespace ActivitiesModule {
void Install();
void Uninstall();
} // namespace ActivitiesModule
