// Test support for the skill-book windows: a table database of generated rows with the spell
// model's load step, for one test.
#pragma once

#include <string>
#include <vector>

#include "combat/model/SpellMgr.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/MoreRowChecks.h"
#include "data/RegistryScope.h"

namespace skillbooktest {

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
