/*
 * Answers the view's questions from the rows that SpellMgr attached to the prototype. First-level
 * questions read the front of the sorted sliList, and numbered levels go through SpellDef. A
 * missing level, cast row or spell row ends in null, nullopt, an empty value, 0 or false.
 */
#include "combat/model/SpellPrototype.h"

#include "combat/records/SpellDef.h"
#include "data/rows/SpellRows.h"

namespace {

const Spell_Cast* FirstLevelCast(const SpellPrototype& proto) {
    return proto.sliList.empty() ? nullptr : proto.sliList.front()->sciInfo;
}

} // namespace

// The leading :: selects the file-local helper; without it, name lookup would stop at this member,
// which takes no argument.
const Spell_Cast* SpellPrototype::FirstLevelCast() const { return ::FirstLevelCast(*this); }

std::optional<uint32_t> SpellPrototype::FirstLevelReleaseTime() const {
    const Spell_Cast* cast = FirstLevelCast();
    if (!cast) return std::nullopt;
    return cast->goTime;
}

const SpellLevelEffectView* SpellPrototype::FindLevelEffect(uint32_t level, uint32_t effectIndex) const {
    const SpellLevelPrototype* lp = SpellDef::GetSpellLevelPrototype(this, level);
    // Levels count from 1 but effects from 0, so (2, 0) is the first effect of the second level.
    if (!lp || effectIndex >= lp->sleiList.size()) return nullptr;
    return lp->sleiList[effectIndex].get();
}

const SpellLevelInfoView* SpellPrototype::FirstLevelInfo() const {
    return sliList.empty() ? nullptr : &sliList.front()->costs;
}

uint32_t SpellPrototype::SpellLimitWeapons() const { return siInfo ? siInfo->spellLimitWeapons : 0; }
bool SpellPrototype::IsCastMovable() const { return siInfo && siInfo->spellFlags.isCastMovable; }
bool SpellPrototype::IsCombo() const { return siInfo && siInfo->spellFlags.isCombo; }

std::optional<std::string> SpellPrototype::FirstLevelSpellNameSfx() const {
    const Spell_Cast* cast = FirstLevelCast();
    if (!cast) return std::nullopt;
    return cast->spellNameSfx;
}

std::string SpellPrototype::HurtSFX(int32_t effectIdx) const {
    const SpellLevelPrototype* level = SpellDef::GetSpellLevelPrototype(this, 1);
    if (!level || !level->sciInfo) return "";
    if (effectIdx < 0 || static_cast<size_t>(effectIdx) >= level->sleiList.size()) return "";
    const uint32_t labels = level->sleiList[static_cast<size_t>(effectIdx)]->sleiInfo->spellEffectLabels;
    if (labels == static_cast<uint32_t>(SpellEffectLabel::NoHurtSfx)) return "";
    // The text belongs to the level's cast row, so effectIdx only decides whether it is returned,
    // not which text.
    return level->sciInfo->spellHurtSfx;
}

std::vector<uint32_t> SpellPrototype::SpellStageTimes() const {
    return siInfo ? siInfo->spellStageTime.ToVector() : std::vector<uint32_t>{};
}
