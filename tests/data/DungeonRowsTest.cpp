/*
 * Runs generated records of two dungeon tables through the shared record check, using one layout
 * file for both row types.
 */
#include <gtest/gtest.h>

#include "data/MoreRowChecks.h"
#include "data/RegistryScope.h"
#include "data/rows/DungeonRows.h"

namespace dungeonrowstest {

namespace {
const std::vector<std::string> kLayouts{"dungeons.layout"};
}

TEST(DungeonRows, ServerTablesRoundTripGeneratorRecords) {
    RegistryScope registry;
    morerows::CheckRecordFile<dungeons_SecretPlace>(kLayouts, "dungeons_SecretPlace");
    morerows::CheckRecordFile<RefineTowerStatue>(kLayouts, "RefineTowerStatue");
}

} // namespace dungeonrowstest
