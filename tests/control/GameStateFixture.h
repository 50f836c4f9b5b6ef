// A table database for the in-world state's tests, generated from the map and system layouts.
#pragma once

#include <vector>

#include "control/GameState.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/Fixtures.h"
#include "data/MoreRowChecks.h"
#include "data/RegistryScope.h"

namespace controltest {

struct GameStateTables {
    explicit GameStateTables(const std::vector<fixtures::TableValues>& tables) {
        morerows::LoadGenerated(db, {"system_tables.layout", "maps.layout"}, tables);
        GameState::NewInstance();
    }
    ~GameStateTables() { GameState::NewInstance(); }

    RegistryScope registry;
    DataManager data;
    DBMgr db;
};

} // namespace controltest
