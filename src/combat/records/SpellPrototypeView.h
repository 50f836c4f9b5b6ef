// What the combat records and the units read of the spell model: a spell's prototype, the
// release time of its first level, the level effect a buff belongs to, and what the local
// player's casting checks read (the first level's costs, the weapon limit). The spell model
// fills the one look-up slot; while it is empty a spell has no prototype.
#pragma once

#include "platform/HookSlot.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/rows/SpellEnums.h"

class SpellLevelEffectInfo;
class Spell_Cast;

// One effect of one spell level, as the buffs read it.
struct SpellLevelEffectView {
    bool isOptimizeSfx = false;    // the buffs of one group show one effect
    bool isDeferSfx = false;       // the effect waits for the chain update
    std::vector<double> descArgs;  // the description values
    SpellEffectType effectType = SpellEffectType::None;
    const SpellLevelEffectInfo* info = nullptr;  // the effect's row (names the effect to play)
};

// The level information of one spell level (sliInfo): its HP and MP costs, each a flat
// amount and a rate of the caster's maximum.
struct SpellLevelInfoView {
    uint32_t spellCostHP = 0;
    float spellCostHPRate = 0;
    uint32_t spellCostMP = 0;
    float spellCostMPRate = 0;
};

// A spell prototype as the records read it.
class SpellPrototypeView {
public:
    virtual ~SpellPrototypeView() = default;
    // The release time in ms of the cast information of the first level; none when the
    // first level has no cast information.
    virtual std::optional<uint32_t> FirstLevelReleaseTime() const = 0;
    // The effect `effectIndex` (from 0) of level `level` (from 1: entry level - 1 of the
    // level list); null when there is none.
    virtual const SpellLevelEffectView* FindLevelEffect(uint32_t level, uint32_t effectIndex) const = 0;
    // The level information of the first level (sliList[0].sliInfo); null when the spell
    // has no level or its first level has no level information.
    virtual const SpellLevelInfoView* FirstLevelInfo() const { return nullptr; }
    // siInfo.spellLimitWeapons: a mask of weapon classes (bit n: class n); 0 allows any.
    virtual uint32_t SpellLimitWeapons() const { return 0; }
    // siInfo.spellFlags.isCastMovable / isCombo.
    virtual bool IsCastMovable() const { return false; }
    virtual bool IsCombo() const { return false; }
    // The spellNameSfx of the first level's cast information (the spell's name spoken);
    // none when the first level has no cast information.
    virtual std::optional<std::string> FirstLevelSpellNameSfx() const { return std::nullopt; }
    // The hurt effect of the first level for effect `effectIdx` ("name" or "name|hit point");
    // empty without one.
    virtual std::string HurtSFX(int32_t effectIdx) const {
        (void)effectIdx;
        return {};
    }
    // siInfo.spellStageTime: the time of each cast stage in ms, in stage order.
    virtual std::vector<uint32_t> SpellStageTimes() const { return {}; }
    // The cast row of the first level (the row of its spellCastID); null without a level or
    // cast row.
    virtual const Spell_Cast* FirstLevelCast() const { return nullptr; }
    // The spell's cast type bits (SpellCastType).
    virtual uint32_t SpellCastTypeBits() const { return 0; }
};

struct SpellPrototypeLookup : plaf::HookGroupOf<SpellPrototypeLookup> {
    SpellPrototypeLookup() : HookGroupOf("SpellPrototypeLookup") {}
    // SpellMgr::GetSpellPrototype: the prototype of a spell id, or null. Prototypes live for
    // the run.
    HOOK_SLOT(GetSpellPrototype, const SpellPrototypeView*(uint32_t spellId));

    // The prototype of `spellId`; null while the slot is empty.
    static const SpellPrototypeView* Find(uint32_t spellId);
};
HOOK_GROUP_EXTERN(SpellPrototypeLookup);
