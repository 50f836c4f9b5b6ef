// Spell helpers shared by the buff records and the units that hold them. The spell model
// completes this class; the buff group id is what the records need of it so far.
#pragma once

#include <cstdint>

class SpellDef {
public:
    // The group of the buffs of one spell effect: the spell id in the upper 32 bits, the
    // effect index in the lower 32 bits.
    static constexpr uint64_t BuffID(uint32_t spellId, uint32_t effectIndex) {
        return (uint64_t{spellId} << 32) | effectIndex;
    }
};
