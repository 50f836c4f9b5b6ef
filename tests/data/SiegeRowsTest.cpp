#include <gtest/gtest.h>

#include "data/MoreRowChecks.h"
#include "data/RegistryScope.h"
#include "data/rows/SiegeRows.h"

namespace {
const std::vector<std::string> kLayouts{"siege.layout"};
}

TEST(SiegeRows, LoadedTablesFillTheirFieldsInLoadOrder) {
    auto order = morerows::LoadThroughDBMgr(kLayouts, {"GuildWar", "GuildwarRelive", "CastleUpgrade", "UpExample",
                                                      "BuildingIcon", "TerritoryPoint", "TerritoryRankAmount",
                                                      "TerritoryReward"});
    EXPECT_EQ(order, (std::vector<std::string>{"auto_TerritoryReward", "auto_TerritoryRankAmount",
                                               "auto_TerritoryPoint", "auto_guild_war", "auto_castle_upgrade",
                                               "auto_up_example", "auto_building_icon", "auto_guildwar_relive"}));
}

TEST(SiegeRows, PositionTablesRoundTripGeneratorRecords) {
    RegistryScope registry;
    morerows::CheckRecordFile<GuildwarBuilding>(kLayouts, "GuildwarBuilding");
    morerows::CheckRecordFile<GuildrelivePos>(kLayouts, "GuildrelivePos");
}
