/*
 * Checks the YunLingWeight row against generated records and pins its table traits: the driver
 * type is Plain, and a default row has the key value 0.
 */
#include <gtest/gtest.h>

#include "data/MoreRowChecks.h"
#include "data/RegistryScope.h"
#include "data/rows/SpiritSlotRows.h"

namespace spiritslotrowstest {

namespace {
const std::vector<std::string> kLayouts{"spirit_slots.layout"};
}

TEST(SpiritSlotRows, UnloadedWeightTableRoundTripsGeneratorRecords) {
    RegistryScope registry;
    morerows::CheckRecordFile<YunLingWeight>(kLayouts, "YunLingWeight");
    EXPECT_EQ(YunLingWeight::GetTableDriverType(), TableDriverType::Plain);
    EXPECT_EQ(YunLingWeight{}.GetTableKeyValue(), 0u);
}

} // namespace spiritslotrowstest
