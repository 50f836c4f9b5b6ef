// The animation states of a spell (how a spell is shown and the labels of an effect row are
// the row enumerations of data/rows/SpellEnums.h).
#pragma once

#include <cstdint>

#include "data/rows/SpellEnums.h"

namespace SpellVisual {
enum class SPELL_VISUAL_STATES : uint32_t {
    STATE_PRECAST = 0,
    STATE_GO = 1,
    STATE_CHANNELLING = 2,
    STATE_CHANT = 3,
    STATE_CHARGE = 4,
    STATE_HIT = 5,
    STATE_AURA = 6,
    STATE_AOE = 7,
    STATE_COMBO = 8,
    STATE_COUNT = 9,
};
} // namespace SpellVisual

// SpellPrototype::spellType, a bit set of the ways a spell is cast.
enum class SpellCastType : uint32_t {
    SPELL_CAST_TYPE_CHANNELLING = 8,
    SPELL_CAST_TYPE_POS = 16384,
    SPELL_CAST_TYPE_POS2 = 32768,
};

inline bool HasSpellCastType(uint32_t spellType, SpellCastType type) {
    return (spellType & static_cast<uint32_t>(type)) != 0;
}
