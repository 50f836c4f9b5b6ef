/*
 * Maps a 1-based spell level to an entry of the prototype's level list, giving null when the
 * prototype or the level is absent.
 */
#include "combat/records/SpellDef.h"

#include <algorithm>

#include "combat/model/SpellPrototype.h"
#include "combat/records/SpellPropInfo.h"

const SpellLevelPrototype* SpellDef::GetSpellLevelPrototype(const SpellPrototype* pSpellProto, uint32_t spellLevel) {
    if (!pSpellProto) return nullptr;
    // Clamping first keeps level 0 from wrapping below zero: levels 0 and 1 give index 0, level 3
    // gives index 2.
    const size_t index = std::max<uint32_t>(spellLevel, 1) - 1;
    return index < pSpellProto->sliList.size() ? pSpellProto->sliList[index].get() : nullptr;
}

// A view that is not the spell model's prototype has no levels.
const SpellLevelPrototype* SpellPropInfo::GetLevelPrototype() const {
    return SpellDef::GetSpellLevelPrototype(dynamic_cast<const SpellPrototype*>(pSpellProto), spellLevel);
}
