/*
 * Reads generated family and reward records, compares their dumps and writes them back to the same
 * bytes. One hand-written record pins the signed field, with its expected values spelled out here
 * and not taken from the generator.
 */
#include <gtest/gtest.h>

#include "data/MoreRowChecks.h"
#include "data/RegistryScope.h"
#include "data/rows/MartialFamilyRows.h"

namespace martialfamilyrowstest {

namespace {
const std::vector<std::string> kLayouts{"martial_family.layout"};
}

TEST(MartialFamilyRows, ServerTablesRoundTripGeneratorRecords) {
    RegistryScope registry;
    morerows::CheckRecordFile<activity_WulinRewardFamily>(kLayouts, "activity_WulinRewardFamily");
    morerows::CheckRecordFile<activity_WulinRewardFamilyItem>(kLayouts, "activity_WulinRewardFamilyItem");
    morerows::CheckRecordFile<activity_WulinRewardPlayer>(kLayouts, "activity_WulinRewardPlayer");
    morerows::CheckRecordFile<WulinRewardMustFull>(kLayouts, "WulinRewardMustFull");
    morerows::CheckRecordFile<FamliyFunSportsScore>(kLayouts, "FamliyFunSportsScore");
    morerows::CheckRecordFile<FamilyClassCorrection>(kLayouts, "FamilyClassCorrection");
    // Six records here instead of the default three.
    morerows::CheckRecordFile<FamilyLevelCorrection>(kLayouts, "FamilyLevelCorrection", 6);
    morerows::CheckRecordFile<JiangHuWeiWang>(kLayouts, "JiangHuWeiWang");
}

TEST(MartialFamilyRows, LevelCorrectionKeepsANegativeDifference) {
    RegistryScope registry;
    // Id 7, levelDifference -3, winner 40, loser 5: four little-endian 32-bit words.
    const std::vector<uint8_t> bytes{7, 0, 0, 0, 0xFD, 0xFF, 0xFF, 0xFF, 40, 0, 0, 0, 5, 0, 0, 0};
    NetBuffer in(bytes, 0, static_cast<int>(bytes.size()));
    FamilyLevelCorrection row;
    row.LoadFromBuffer(in);
    // The second word, FD FF FF FF, is 0xFFFFFFFD, which is -3 as a signed 32-bit number and
    // 4294967293 as an unsigned one.
    EXPECT_EQ(row.levelDifference, -3);
    EXPECT_EQ(row.loseAcquiredFame, 5u);
    NetBuffer out;
    row.SaveToBuffer(out);
    // Comparing all sixteen bytes also covers the id and the winner's value, which have no check
    // of their own above.
    EXPECT_EQ(out.ReadableBytes(), bytes);
}

} // namespace martialfamilyrowstest
