// Test support for the skill-book windows: a table database of generated rows with the spell
// model's load step, for one test, and the spell row the book lists.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "combat/model/SpellMgr.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/MoreRowChecks.h"
#include "data/RegistryScope.h"

namespace skillbooktest {

// A spell row limited to the careers of the bit mask `careers` (none: every career).
inline nlohmann::json Spell(uint32_t id, uint32_t careers = 0, uint32_t showType = 0) {
    return {{"spellID", id}, {"spellLimitCareers", careers}, {"spellLimitWeapons", 0}, {"spellShowType", showType}};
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
