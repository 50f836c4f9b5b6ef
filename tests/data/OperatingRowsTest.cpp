/*
 * Checks that OperatingParams::Create picks the record type for an activity number, reads just
 * that record and leaves the buffer at the progress data behind it. Detail builds such a message,
 * CheckFactory runs the factory and compares the dump, and CheckProgress reads the remainder.
 * Detail and CheckProgress must keep the same fields, widths and order. The second test covers the
 * records alone and the base part of a reward tier.
 */
#include <gtest/gtest.h>

#include "data/MoreRowChecks.h"
#include "data/RegistryScope.h"
#include "data/rows/OperatingRows.h"

namespace operatingrowstest {

namespace {
const std::vector<std::string> kLayouts{"operating.layout", "item_sources.layout"};

// The generator's record of `name` followed by the progress part of a detail message: bool
// joined, uint16 count, int64 save values and a user-data string.
struct DetailMessage {
    NetBuffer buffer;
    std::string expected;
};
DetailMessage Detail(const char* name) {
    DetailMessage m;
    morerows::RecordFile file = morerows::GenerateRecords(kLayouts, name, 1);
    m.expected = file.expected;
    // The progress follows the record directly, so a factory that reads one byte too few or too
    // many spoils every value after it.
    m.buffer.Append(file.bytes);
    m.buffer.Write(true);
    m.buffer.Write(uint16_t{2});
    m.buffer.Write(int64_t{-5});
    // 2^40 does not fit in 32 bits, so a field read at half its width cannot pass.
    m.buffer.Write(int64_t{1} << 40);
    m.buffer.Write(std::string("user"));
    return m;
}

// Reading uses up the buffer, so this works once per message. The last check catches bytes left
// over after the user data.
void CheckProgress(NetBuffer& buffer) {
    EXPECT_TRUE(buffer.Read<bool>());
    EXPECT_EQ(buffer.Read<uint16_t>(), 2);
    EXPECT_EQ(buffer.Read<int64_t>(), -5);
    EXPECT_EQ(buffer.Read<int64_t>(), int64_t{1} << 40);
    EXPECT_EQ(buffer.Read<std::string>(), "user");
    EXPECT_TRUE(buffer.IsReadableEmpty());
}

template <class Record> void CheckFactory(uint32_t nType, const char* name) {
    SCOPED_TRACE(name);
    DetailMessage m = Detail(name);
    std::unique_ptr<BinaryHelper::ISerializable> params = OperatingParams::Create(nType, m.buffer);
    // The cast works on the raw pointer, so params keeps ownership. It gives null both when
    // nothing was made and when the record has another type, and the ASSERT then leaves only this
    // helper, so the remaining activity types are still checked.
    auto* record = dynamic_cast<Record*>(params.get());
    ASSERT_NE(record, nullptr);
    // The prefix is [0]. because Detail generates a single record.
    EXPECT_EQ(DumpRow(*record, "[0]."), m.expected);
    CheckProgress(m.buffer);
}
}  // namespace

TEST(OperatingRows, FactoryReadsTheRecordOfEachActivityType) {
    RegistryScope registry;
    CheckFactory<OperatingFirstCharge>(1, "OperatingFirstCharge");
    CheckFactory<OperatingRebateCharge>(2, "OperatingRebateCharge");
    CheckFactory<OperatingRebateCost>(3, "OperatingRebateCost");
    CheckFactory<OperatingDailyPreferential>(4, "OperatingDailyPreferential");
    CheckFactory<OperatingSuperValueGiftBag>(5, "OperatingSuperValueGiftBag");
    CheckFactory<OperatingFinancialProduct>(6, "OperatingFinancialProduct");
    CheckFactory<OperatingExchangeItem>(7, "OperatingExchangeItem");
    CheckFactory<OperatingFinishCondition>(8, "OperatingFinishCondition");
    CheckFactory<OperatingRankingList>(9, "OperatingRankingList");

    // Other types make nothing and read nothing: the progress follows the description.
    for (uint32_t nType : {0u, 10u}) {
        NetBuffer message;
        message.Write(true);
        message.Write(uint16_t{2});
        message.Write(int64_t{-5});
        message.Write(int64_t{1} << 40);
        message.Write(std::string("user"));
        EXPECT_EQ(OperatingParams::Create(nType, message), nullptr);
        CheckProgress(message);
    }
}

TEST(OperatingRows, RecordsRoundTripAndAGoalTierStartsWithItsGoal) {
    RegistryScope registry;
    morerows::CheckRecordFile<OperatingActivity>(kLayouts, "OperatingActivity");
    morerows::CheckRecordFile<OperatingActivityData>(kLayouts, "OperatingActivityData");
    morerows::CheckRecordFile<OperatingActivityGroup>(kLayouts, "OperatingActivityGroup");
    morerows::CheckRecordFile<OperatingPlayCondition>(kLayouts, "OperatingPlayCondition");
    morerows::CheckRecordFile<OperatingFinishCondition::RewardData>(kLayouts, "OperatingFinishCondition::RewardData");
    morerows::CheckRecordFile<OperatingSuperValueGiftBag>(kLayouts, "OperatingSuperValueGiftBag");

    morerows::RecordFile tier = morerows::GenerateRecords(kLayouts, "OperatingFinishCondition::RewardData", 1);
    NetBuffer in(tier.bytes, 0, static_cast<int>(tier.bytes.size()));
    OperatingFinishCondition::RewardData full;
    full.LoadFromBuffer(in);
    // The first load has used up its buffer, so the base type gets a second one over the same
    // bytes.
    NetBuffer again(tier.bytes, 0, static_cast<int>(tier.bytes.size()));
    OperatingPlayCondition base;
    base.LoadFromBuffer(again);
    // The base fields are the first three of the tier, and nothing more was read.
    EXPECT_EQ(base.conditionType, full.conditionType);
    EXPECT_EQ(base.conditionReq, full.conditionReq);
    EXPECT_EQ(base.conditionParams, full.conditionParams);
    // Writes the remaining fields of the loaded tier again and compares them with what the base
    // left unread. This fixes both where the base stops and the order isAll, isDaily, reward
    // items.
    NetBuffer rest;
    rest.Write(full.isAll);
    rest.Write(full.isDaily);
    BinaryHelper::BlockSequenceWriteToBuffer(full.rewardItems, rest);
    EXPECT_EQ(again.ReadableBytes(), rest.ReadableBytes());
}

} // namespace operatingrowstest
