/*
 * Checks the GuildwarBuilding and GuildrelivePos rows against records generated from siege.layout,
 * with a RegistryScope held for the whole test.
 */
#include <gtest/gtest.h>

#include "data/MoreRowChecks.h"
#include "data/RegistryScope.h"
#include "data/rows/SiegeRows.h"

namespace siegerowstest {

namespace {
const std::vector<std::string> kLayouts{"siege.layout"};
}

TEST(SiegeRows, PositionTablesRoundTripGeneratorRecords) {
    RegistryScope registry;
    morerows::CheckRecordFile<GuildwarBuilding>(kLayouts, "GuildwarBuilding");
    morerows::CheckRecordFile<GuildrelivePos>(kLayouts, "GuildrelivePos");
}

} // namespace siegerowstest
