// The buff and spell-modifier tables of a unit. Unit lists this base before Locatable, so
// the tables are built before the rest of the unit.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "combat/records/BuffDataInfo.h"
#include "combat/records/SpellModifierInfo.h"

struct UnitBuffTables {
    using BuffPtr = std::shared_ptr<BuffDataInfo>;
    // One group: (key, buff) pairs sorted by spell level, highest first; the first entry
    // represents the group.
    using BuffGroup = std::vector<std::pair<uint32_t, BuffPtr>>;

    // Every buff on the unit, by the server's key.
    std::map<uint32_t, BuffPtr> m_allSpellBuffs;
    // The same buffs by group id (SpellDef::BuffID of spell and effect index).
    std::map<uint64_t, BuffGroup> m_allGroupSpellBuffs;
    // Height offset of the buff effects.
    float mBuffEffectOffsetY = -1;
    // The server's modifiers of this unit's spells, by spell id.
    std::unordered_map<uint32_t, SpellModifierInfo> m_spellModifierInfos;
};
