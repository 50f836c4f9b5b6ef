#include "combat/records/CombatRecordsModule.h"

#include "combat/records/SpellPrototypeView.h"

namespace CombatRecordsModule {

void Install() {}

void Uninstall() { SpellPrototypeLookup::Reset(); }

} // namespace CombatRecordsModule
