// What the combat records and the units read of the spell model: a spell's prototype, the
// release time of its first level and the level effect a buff belongs to. The spell model
// fills the one look-up slot; while it is empty a spell has no prototype.
#pragma once

#include "platform/HookSlot.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "data/rows/SpellEnums.h"

class SpellLevelEffectInfo;

// One effect of one spell level, as the buffs read it.
struct SpellLevelEffectView {
    bool isOptimizeSfx = false;    // the buffs of one group show one effect
    bool isDeferSfx = false;       // the effect waits for the chain update
    std::vector<double> descArgs;  // the description values
    SpellEffectType effectType = SpellEffectType::None;
    const SpellLevelEffectInfo* info = nullptr;  // the effect's row (names the effect to play)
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
};

struct SpellPrototypeLookup : plaf::HookGroupOf<SpellPrototypeLookup> {
    SpellPrototypeLookup() : HookGroupOf("SpellPrototypeLookup") {}
    // SpellMgr::GetSpellPrototype: the prototype of a spell id, or null. Prototypes live for
    // the run.
    HOOK_SLOT(GetSpellPrototype, const SpellPrototypeView*(uint32_t spellId));

    // The prototype of `spellId`; null while the slot is empty.
    static const SpellPrototypeView* Find(uint32_t spellId);
};
