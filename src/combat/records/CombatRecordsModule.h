// The combat records' module entry points: Install fills what the folder owns, Uninstall
// empties its look-up slot again.
#pragma once

namespace CombatRecordsModule {
void Install();
void Uninstall();
} // namespace CombatRecordsModule
