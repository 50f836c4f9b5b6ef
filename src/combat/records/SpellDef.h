// Spell helpers shared by the buff records, the units and the spell model: the ids of the
// spells that are treated specially, a few spell constants, the buff group id and the level
// look-up (defined by the spell model, src/combat/model/SpellDef.cpp).
#pragma once

#include <cstdint>

class SpellPrototype;
class SpellLevelPrototype;

class SpellDef {
public:
    static constexpr uint32_t SitSpellId = 50102;
    static constexpr uint32_t ReadSitSpellId = 51686;
    static constexpr uint32_t RunSpellId = 50118;
    static constexpr uint32_t FlySpellId = 4100;
    static constexpr uint32_t FloatSpellId = 3405;
    static constexpr uint32_t DrinkWineSpellld = 50122;
    static constexpr uint32_t onFireSpellID = 50004;

    static constexpr uint32_t SPELL_PCSLOT_COUNT = 11;
    static constexpr uint32_t SPELL_SLOT_COUNT = 4;
    static constexpr uint32_t ACCURACY = 100;
    static constexpr uint32_t FLY_SPELL_TOLERENCE_MS = 100;
    static constexpr uint32_t DEFAULT_ACTIVE_EFFECT = 20;
    static constexpr float SPELL_TARGET_DISTANCE_FRONT = 10.0f;

    // The group of the buffs of one spell effect: the spell id in the upper 32 bits, the
    // effect index in the lower 32 bits.
    static constexpr uint64_t BuffID(uint32_t spellId, uint32_t effectIndex) {
        return (uint64_t{spellId} << 32) | effectIndex;
    }

    // Level `spellLevel` of the spell (level 0 reads as level 1); null for a null prototype
    // or a level beyond the spell's level list.
    static const SpellLevelPrototype* GetSpellLevelPrototype(const SpellPrototype* pSpellProto, uint32_t spellLevel);
};
