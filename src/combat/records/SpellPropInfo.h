// One learned spell at a level, as the local player keeps its combat spells (by spell id).
// The spell push messages and the learned-spell reply make them; the spell lists, the
// automatic combat and the skill tips read them.
#pragma once

#include <cstdint>

class SpellPrototypeView;

class SpellPropInfo {
public:
    // The spell's prototype (null when the spell model does not know it).
    const SpellPrototypeView* pSpellProto = nullptr;
    uint32_t spellLevel = 0;
};
