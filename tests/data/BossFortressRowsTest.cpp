/*
 * Runs generated records of the boss, fortress and invasion tables through the shared record
 * check, one call per row type, all described by a single layout file.
 */
#include <gtest/gtest.h>

#include "data/MoreRowChecks.h"
#include "data/RegistryScope.h"
#include "data/rows/BossFortressRows.h"

namespace bossfortressrowstest {

namespace {
const std::vector<std::string> kLayouts{"boss_fortress.layout"};
}

TEST(BossFortressRows, ServerTablesRoundTripGeneratorRecords) {
    // Has to outlive the checks: container fields are read and written through the element
    // functions it registers.
    RegistryScope registry;
    morerows::CheckRecordFile<GoldenBoss>(kLayouts, "GoldenBoss");
    morerows::CheckRecordFile<GoldenbossTime>(kLayouts, "GoldenbossTime");
    morerows::CheckRecordFile<EliteMonster>(kLayouts, "EliteMonster");
    morerows::CheckRecordFile<DrevanInvasion>(kLayouts, "DrevanInvasion");
    morerows::CheckRecordFile<ImperialFortressMonster>(kLayouts, "ImperialFortressMonster");
    morerows::CheckRecordFile<WolfFortressPos>(kLayouts, "WolfFortressPos");
    morerows::CheckRecordFile<WolfFortressWave>(kLayouts, "WolfFortressWave");
    morerows::CheckRecordFile<WolfIntegral>(kLayouts, "WolfIntegral");
    morerows::CheckRecordFile<Energy_Storage>(kLayouts, "Energy_Storage");
}

} // namespace bossfortressrowstest
