// One learned spell at a level, as the local player keeps its combat spells (by spell id).
// The spell push messages and the learned-spell reply make them; the spell lists, the
// automatic combat and the skill tips read them.
#pragma once

#include <cstdint>

#include "ui/UIItemData.h"

class SpellPrototypeView;
class SpellLevelPrototype;

class SpellPropInfo : public CodeShare::UIItemData {
public:
    // The spell model's level `spellLevel` of the spell (level 0 reads as 1); null without a
    // prototype or for a level beyond its list. Defined by the spell model
    // (src/combat/model/SpellDef.cpp).
    const SpellLevelPrototype* GetLevelPrototype() const;

    // The spell's prototype (null when the spell model does not know it).
    const SpellPrototypeView* pSpellProto = nullptr;
    uint32_t spellLevel = 0;
};
