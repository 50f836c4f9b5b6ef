// Cast distances of a spell, in world units.
#pragma once

#include <cstdint>

class SpellPrototype;

class XSpellPrototype {
public:
    // spellCastDistMax of level 1 as it stands (0 stays 0); 0 without a level.
    static float GetCastDist(const SpellPrototype* proto);
    // spellCastDistMax of level `spellLevel`; 0 there means unlimited: the largest float.
    static float GetCastDistMax(const SpellPrototype* proto, uint32_t spellLevel);
    // Between the level's minimum and maximum distance by global value 10001 / 100.
    static float GetCastDistBest(const SpellPrototype* proto, uint32_t spellLevel);
};
