/*
 * These tests check the fishing draw row classes against records that the generator writes from
 * the layout file, so the expected bytes do not come from the row classes themselves.
 */
#include <gtest/gtest.h>

#include "data/MoreRowChecks.h"
#include "data/RegistryScope.h"
#include "data/rows/FishingDrawRows.h"

namespace fishingdrawrowstest {

namespace {
const std::vector<std::string> kLayouts{"fishing_draw.layout"};
}

TEST(FishingDrawRows, FishDistributionRoundTripsGeneratorRecords) {
    RegistryScope registry;
    morerows::CheckRecordFile<FishFenBu>(kLayouts, "FishFenBu");
}

TEST(FishingDrawRows, BothFlowerRankingsReadTheSameBytesToTheSameValues) {
    RegistryScope registry;
    auto file = morerows::GenerateRecords(kLayouts, "Flower_RankingRewardPraise", 3);
    // Loading a row moves its buffer's read position, so each class gets its own buffer over the
    // same bytes. The dumps then match only if both classes read the same fields at the same
    // offsets.
    NetBuffer praiseIn(file.bytes, 0, static_cast<int>(file.bytes.size()));
    NetBuffer protectIn(file.bytes, 0, static_cast<int>(file.bytes.size()));
    std::string praiseDump, protectDump;
    for (int i = 0; i < 3; ++i) {
        Flower_RankingRewardPraise praise;
        Flower_RankingRewardProtect protect;
        praise.LoadFromBuffer(praiseIn);
        protect.LoadFromBuffer(protectIn);
        praiseDump += DumpRow(praise);
        protectDump += DumpRow(protect);
    }
    EXPECT_EQ(praiseDump, protectDump);
    EXPECT_TRUE(protectIn.IsReadableEmpty());
    EXPECT_STRNE(Flower_RankingRewardPraise::GetTableName(), Flower_RankingRewardProtect::GetTableName());
}

} // namespace fishingdrawrowstest
