// The level, rebirth and career transfer tables against the generator's layouts.
#include <gtest/gtest.h>

#include "data/MoreRowChecks.h"
#include "data/RegistryScope.h"
#include "data/rows/LevelRows.h"

namespace levelrowstest {

namespace {
const std::vector<std::string> kLayouts{"levels.layout"};
}

TEST(LevelRows, TablesTheClientNeverLoadsRoundTripGeneratorRecords) {
    RegistryScope registry;
    // Without a count, three records are generated, read, dumped and written back.
    morerows::CheckRecordFile<ExpShuaiJian>(kLayouts, "ExpShuaiJian");
    morerows::CheckRecordFile<WealthLv>(kLayouts, "WealthLv");
}

TEST(LevelRows, TheDecayKeyKeepsItsSign) {
    ExpShuaiJian minus, plus;
    minus.ChaLv = -5;
    plus.ChaLv = 5;
    // The negative key is sign-extended to 64 bits: 2^64 - 5 = 18446744073709551611. Widening it
    // as an unsigned 32-bit number would give 4294967291 instead.
    EXPECT_EQ(minus.GetTableKeyValue(), 18446744073709551611ull);
    EXPECT_EQ(plus.GetTableKeyValue(), 5u);
    EXPECT_EQ(PlayerReborn::GetTableDriverType(), TableDriverType::Sort);
    EXPECT_EQ(PlayerTransfer::GetTableDriverType(), TableDriverType::Hash);
}

} // namespace levelrowstest
