// The interaction button's search, run by the application every 0.1 s: the nearest NPC, or
// static object with a loot prize, within the distances of global value HeroSpecialCase
// (its first number for NPCs, its second for loot objects). A change of the result raises
// REFRESH_LOCATABLE_INTERACTIVE (nothing found) or NEW_LOCATABLE_INTERACTIVE (the object).
#pragma once

namespace InteractiveSearch {

void Run();
// Forgets the last result (a new scene).
void Reset();

} // namespace InteractiveSearch
