/*
 * Reads cast distances from a spell's level row, found through SpellDef. The fallbacks differ:
 * without a row, GetCastDist and GetCastDistBest give 0, but GetCastDistMax gives the largest
 * float.
 */
#include "combat/model/XSpellPrototype.h"

#include <limits>

#include "combat/model/SpellPrototype.h"
#include "combat/records/SpellDef.h"
#include "data/DataRules.h"
#include "data/rows/GlobalValueId.h"
#include "data/rows/SpellRows.h"

namespace {

const SpellLevelInfo* LevelRow(const SpellPrototype* proto, uint32_t spellLevel) {
    const SpellLevelPrototype* level = SpellDef::GetSpellLevelPrototype(proto, spellLevel);
    return level ? level->sliInfo : nullptr;
}

} // namespace

float XSpellPrototype::GetCastDist(const SpellPrototype* proto) {
    const SpellLevelInfo* row = LevelRow(proto, 1);
    return row ? row->spellCastDistMax : 0.0f;
}

float XSpellPrototype::GetCastDistMax(const SpellPrototype* proto, uint32_t spellLevel) {
    const SpellLevelInfo* row = LevelRow(proto, spellLevel);
    // A stored maximum of 0 counts as no limit here, whereas GetCastDist returns that 0 unchanged.
    if (!row || row->spellCastDistMax == 0) return std::numeric_limits<float>::max();
    return row->spellCastDistMax;
}

float XSpellPrototype::GetCastDistBest(const SpellPrototype* proto, uint32_t spellLevel) {
    const SpellLevelInfo* row = LevelRow(proto, spellLevel);
    if (!row) return 0.0f;
    // The global value is a percentage of the way from minimum to maximum: 75 with distances 2 and
    // 10 gives 2 + 8 * 0.75 = 8.
    const float fraction = static_cast<float>(DataRules::GetGlobalValueValue(global_value_Id::EnemyAttFactor)) / 100.0f;
    return row->spellCastDistMin + (row->spellCastDistMax - row->spellCastDistMin) * fraction;
}
