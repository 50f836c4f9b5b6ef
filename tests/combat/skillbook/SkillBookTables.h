// Test support for the skill-book windows: a table database of generated rows with the spell
// model's load step, for one test, the spell row the book lists and the book's hero.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "combat/model/SpellMgr.h"
#include "data/DBMgr.h"
#include "data/ObjectProperties.h"
#include "data/DataManager.h"
#include "data/MoreRowChecks.h"
#include "data/RegistryScope.h"
#include "world/Hero.h"

namespace skillbooktest {

// A spell row limited to the careers of the bit mask `careers` (none: every career).
inline nlohmann::json Spell(uint32_t id, uint32_t careers = 0, uint32_t showType = 0) {
    return {{"spellID", id}, {"spellLimitCareers", careers}, {"spellLimitWeapons", 0}, {"spellShowType", showType}};
}

// The book's hero: a career-2 hero without an eagle, `baseAttack` in its first slot and no
// combat spells.
inline Hero& BookHero(uint32_t baseAttack) {
    using PP = ObjectDef::PLAYER_PROPERTIES;
    Hero& hero = Hero::Instance();
    hero.mSpellPCSlot = {};
    hero.mSpellPCSlot[0] = baseAttack;
    hero.m_allCombatSpells.clear();
    hero.SetS32Value(static_cast<uint32_t>(PP::PLAYER_FIELD_CAREER), 2);
    hero.SetS32Value(static_cast<uint32_t>(PP::PLAYER_FIELD_EAGLE_GUID), 0);
    return hero;
}

struct SpellTables {
    explicit SpellTables(const std::vector<fixtures::TableValues>& tables,
                         const std::vector<std::string>& layouts = {"system_tables.layout", "spells.layout"}) {
        SpellMgr::RegisterLoadTask(db);
        morerows::LoadGenerated(db, layouts, tables);
    }
    RegistryScope registry;
    DataManager data;
    DBMgr db;
};

} // namespace skillbooktest
