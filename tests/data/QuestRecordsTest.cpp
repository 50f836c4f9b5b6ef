/*
 * Checks the byte layout of quest records. The first test saves derived rewards and loads their
 * leading bytes as the base type; the second reads records of two types from the middle of one
 * message.
 */
#include <gtest/gtest.h>

#include "data/RegistryScope.h"
#include "data/WorldFixtures.h"
#include "data/rows/QuestRows.h"

namespace questrecordstest {

using namespace worldfixtures;

TEST(QuestRecords, DerivedRecordsWriteTheirBaseFieldsFirst) {
    RegistryScope registry;
    QuestItemReward item;
    item.itemTypeID = 0x01020304;
    item.itemCount = 7;
    item.onlyCareer = 1u << 3;
    item.onlyGender = 2;
    item.isExtra = true;
    item.isBinding = false;
    item.chance = 0.25f;
    std::vector<uint8_t> bytes = Save(item);
    // Four 4-byte base fields make 16 bytes, then come two bools and a float, 22 in all.
    ASSERT_EQ(bytes.size(), 16u + 1 + 1 + 4);
    bool all = false;
    // Only the first 16 bytes are passed on, and the base type must use them all.
    QuestItem base = LoadOne<QuestItem>({bytes.begin(), bytes.begin() + 16}, &all);
    EXPECT_TRUE(all);
    EXPECT_EQ(base.itemTypeID, 0x01020304u);
    EXPECT_EQ(base.itemCount, 7u);
    EXPECT_EQ(base.onlyCareer, 8u);
    EXPECT_EQ(base.onlyGender, 2u);
    // Byte 16 is the first one after the base, so isExtra leads the derived fields.
    EXPECT_EQ(bytes[16], 1);
    EXPECT_EQ(LoadOne<QuestItemReward>(bytes), item);

    QuestChequeReward cheque;
    cheque.chequeType = 22;
    cheque.chequeValue = (1ull << 40) + 5;
    cheque.isExtra = true;
    cheque.chance = -1.5f;
    bytes = Save(cheque);
    // The base takes 9 bytes, one for the type and eight for the value, which is above 2^40 and
    // needs the full width.
    ASSERT_EQ(bytes.size(), 9u + 1 + 4);
    QuestCheque chequeBase = LoadOne<QuestCheque>({bytes.begin(), bytes.begin() + 9}, &all);
    EXPECT_TRUE(all);
    EXPECT_EQ(chequeBase.chequeType, 22);
    EXPECT_EQ(chequeBase.chequeValue, (1ull << 40) + 5);
    EXPECT_EQ(LoadOne<QuestChequeReward>(bytes), cheque);
}

// The private variant of a quest: fixed-width message counts and ids around records in
// the row encoding, all on one buffer.
TEST(QuestRecords, RecordsInsideAQuestMessageReadInPlace) {
    RegistryScope registry;
    RecordFile conditions = Records("QuestCondition", 2);
    RecordFile rewards = Records("QuestChequeReward", 1);

    NetBuffer message;
    // The condition count is one byte wide, but both reward counts are two.
    message.Write(uint8_t{2});
    message.Append(conditions.bytes);
    message.Write(uint16_t{1});
    message.Append(rewards.bytes);
    message.Write(uint16_t{0});
    for (uint32_t i = 0; i < 10; ++i) message.Write(uint32_t{100 + i});
    message.Write(uint32_t{3600});

    std::vector<uint8_t> bytes = message.ReadableBytes();
    NetBuffer in(bytes, 0, static_cast<int>(bytes.size()));
    std::string conditionDump, rewardDump;
    // The count is read once, before the first record, because the read moves the buffer forward.
    for (uint8_t i = 0, n = in.Read<uint8_t>(); i < n; ++i) {
        QuestCondition c;
        c.LoadFromBuffer(in);
        conditionDump += DumpRow(c, "[" + std::to_string(i) + "].");
    }
    // The index starts again at 0, as each expected dump numbers its own records.
    for (uint16_t i = 0, n = in.Read<uint16_t>(); i < n; ++i) {
        QuestChequeReward r;
        r.LoadFromBuffer(in);
        rewardDump += DumpRow(r, "[" + std::to_string(i) + "].");
    }
    EXPECT_EQ(in.Read<uint16_t>(), 0u);  // no item rewards
    for (uint32_t i = 0; i < 10; ++i) EXPECT_EQ(in.Read<uint32_t>(), 100 + i);
    EXPECT_EQ(in.Read<uint32_t>(), 3600u);
    // An empty buffer here shows that no record read past its end or stopped short.
    EXPECT_TRUE(in.IsReadableEmpty());
    EXPECT_EQ(conditionDump, conditions.expected);
    EXPECT_EQ(rewardDump, rewards.expected);
}

} // namespace questrecordstest
