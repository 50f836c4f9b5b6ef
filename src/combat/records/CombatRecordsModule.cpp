/*
 * Install has no work here; Uninstall empties the same lookup group that SlotGroups hands out.
 */
#include "combat/records/CombatRecordsModule.h"

#include "combat/records/SpellPrototypeView.h"

namespace CombatRecordsModule {

void Install() {}

void Uninstall() { SpellPrototypeLookup::Get().Clear(); }

std::vector<plaf::HookGroup*> SlotGroups() { return {&SpellPrototypeLookup::Get()}; }

} // namespace CombatRecordsModule
