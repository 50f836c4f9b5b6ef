/*
 * Runs generator-written records through the row classes and shows that two separate classes
 * decode the SkillExp records to the same dump.
 */
#include <gtest/gtest.h>

#include "data/MoreRowChecks.h"
#include "data/RegistryScope.h"
#include "data/rows/UniqueSkillRows.h"

namespace uniqueskillrowstest {

namespace {
const std::vector<std::string> kLayouts{"unique_skills.layout"};
}

TEST(UniqueSkillRows, UnloadedTablesRoundTripAndBothSkillExpClassesReadAlike) {
    RegistryScope registry;
    morerows::CheckRecordFile<XiuLianZhuLimit>(kLayouts, "XiuLianZhuLimit");
    morerows::CheckRecordFile<SkillExp>(kLayouts, "SkillExp");

    // The classes read from separate buffers over the same bytes, so a class consuming too much or
    // too little falls out of step from the second row on.
    morerows::RecordFile file = morerows::GenerateRecords(kLayouts, "SkillExp", 3);
    NetBuffer a(file.bytes, 0, static_cast<int>(file.bytes.size()));
    NetBuffer b(file.bytes, 0, static_cast<int>(file.bytes.size()));
    for (int i = 0; i < 3; ++i) {
        SkillExp one;
        WuXingJueSkillExp other;
        one.LoadFromBuffer(a);
        other.LoadFromBuffer(b);
        EXPECT_EQ(DumpRow(one), DumpRow(other));
    }
    EXPECT_TRUE(b.IsReadableEmpty());
}

} // namespace uniqueskillrowstest
