// One spell of the spell model: its row, its levels sorted by level row id, and per level
// the effects sorted by effect row id with the values decoded from them, the missile row and
// the cast row. SpellMgr builds the graph once after the table database has loaded; it is
// read-only afterwards apart from isTouchSpell.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "combat/records/SpellPrototypeView.h"

class SpellInfo;
class SpellLevelInfo;
class SpellLevelEffectInfo;
class SpellMissileInfo;
class Spell_Cast;

// One effect of a level. The view's descArgs holds the absolute values of the row's
// description arguments (empty when the row has none); isDeferSfx and isOptimizeSfx come
// from the row's effect text.
class SpellLevelEffectPrototype : public SpellLevelEffectView {
public:
    const SpellLevelEffectInfo* sleiInfo = nullptr;
};

class SpellLevelPrototype {
public:
    const SpellLevelInfo* sliInfo = nullptr;
    const SpellMissileInfo* smiInfo = nullptr;  // null: cast id 0 or no missile row
    const Spell_Cast* sciInfo = nullptr;        // null: cast id 0 or no cast row
    std::vector<std::unique_ptr<SpellLevelEffectPrototype>> sleiList;
    SpellLevelInfoView costs;  // the costs of sliInfo, as the casting checks read them
};

class SpellPrototype : public SpellPrototypeView {
public:
    const SpellInfo* siInfo = nullptr;
    std::vector<std::unique_ptr<SpellLevelPrototype>> sliList;
    // Not fed by any table: they stay 0.
    int32_t runeOverride = 0;
    uint32_t costAnger = 0;
    uint32_t MPCost = 0;
    uint32_t CPCost = 0;
    uint32_t spellPosition = 0;
    uint32_t spellType = 0;
    std::array<uint32_t, 16> effect{};
    mutable bool isTouchSpell = false;  // the spell's skill-group button is held down

    // The cast row of the first level; null without a level or cast row.
    const Spell_Cast* FirstLevelCast() const override;
    uint32_t SpellCastTypeBits() const override { return spellType; }
    std::optional<uint32_t> FirstLevelReleaseTime() const override;
    const SpellLevelEffectView* FindLevelEffect(uint32_t level, uint32_t effectIndex) const override;
    const SpellLevelInfoView* FirstLevelInfo() const override;
    uint32_t SpellLimitWeapons() const override;
    bool IsCastMovable() const override;
    bool IsCombo() const override;
    std::optional<std::string> FirstLevelSpellNameSfx() const override;
    std::string HurtSFX(int32_t effectIdx) const override;
    std::vector<uint32_t> SpellStageTimes() const override;
};
