// The friend, enemy and request records read from a list message: the base record, the list's
// own fields, the friend's trailing online flag and its intimacy level and next value from the
// friendship table (levels at 0, 100 and 300, or none).
#include <gtest/gtest.h>

#include "features/social/FriendInfo.h"
#include "handlers/HandlerTestPackets.h"
#include "handlers/TeamSocialFixture.h"

namespace socialrecordstest {

namespace {

constexpr ObjGUID kBob = ObjGUID::MakeGuid(1, 10, 3);

// The base record of Bob (level 30, career 2, gender 1, online as given, guild 7 "Oaks",
// VIP 4 shown).
void WriteBase(handlertest::Message& m, bool online) {
    // The explicit types set how many bytes each value takes in the message. A field of the wrong
    // width would shift everything read after it.
    m.W(kBob.value, std::string("Bob"), uint32_t{30}, uint8_t{2}, uint8_t{1}, online, uint64_t{1234}, uint32_t{7},
        std::string("Oaks"), uint32_t{4}, true);
}

// Builds a friend message and reads it back through LoadInfo. The two online flags are separate
// arguments, so a test can make them differ and see which one counts.
std::shared_ptr<FriendInfo> ReadFriend(uint64_t friendlyVal, bool baseOnline, bool online) {
    handlertest::Message m(GAME_OPCODE::SMSG_SOCIAL_PUSH_FRIEND);
    WriteBase(m, baseOnline);
    // The friend's own fields follow the base: creation time, intimacy and the second online flag.
    // The negative time shows that the field is read as signed.
    m.W(int64_t{-5}, friendlyVal, online);
    auto record = std::make_shared<FriendInfo>();
    record->LoadInfo(*m.Packet());
    // Nothing may be left over, since in a list the next record starts right where this one ends.
    EXPECT_EQ(m.Packet()->ReadableSize(), 0);
    return record;
}

class SocialRecordsTest : public socialtest::TeamSocialTest {
protected:
    void AddTables(std::vector<std::string>& layouts, std::vector<fixtures::TableValues>& tables,
                   nlohmann::json& texts) override {
        TeamSocialTest::AddTables(layouts, tables, texts);
        layouts.push_back("social_mail.layout");
        if (withLevels)
            tables.push_back({"FriendShip", {{{"FriendShipValue", 0}, {"Lv", 1}},
                                             {{"FriendShipValue", 100}, {"Lv", 2}},
                                             {{"FriendShipValue", 300}, {"Lv", 3}}}});
    }
    // Read by AddTables during SetUp, so it has to be set by then. A derived fixture does this in
    // its constructor, which gtest runs before SetUp.
    bool withLevels = true;
};

class SocialRecordsNoLevelsTest : public SocialRecordsTest {
protected:
    SocialRecordsNoLevelsTest() { withLevels = false; }
};

// The level is that of the highest row whose value the intimacy has reached. The next value is the
// first row value not below the intimacy, or the last one when there is none. So 150 gives level 2
// and 300, 100 gives level 2 and its own 100, and 500 gives level 3 and 300.
TEST_F(SocialRecordsTest, FriendIntimacyFollowsTheFriendshipTable) {
    struct Case {
        uint64_t intimacy;
        uint32_t level;
        uint64_t next;
    };
    for (const Case& c : {Case{150, 2, 300}, Case{100, 2, 100}, Case{500, 3, 300}, Case{0, 1, 0}}) {
        SCOPED_TRACE(c.intimacy);
        const auto record = ReadFriend(c.intimacy, true, true);
        EXPECT_EQ(record->m_intimacy, c.intimacy);
        EXPECT_EQ(record->m_intimacyLevel, c.level);
        EXPECT_EQ(record->m_intimacyToNextLevel, c.next);
    }
}

TEST_F(SocialRecordsTest, FriendRecordReadsTheBaseAndItsRow) {
    const auto record = ReadFriend(150, true, false);
    EXPECT_EQ(record->m_guid, kBob);
    EXPECT_EQ(record->m_CharacterName, "Bob");
    EXPECT_EQ(record->m_level, 30u);
    EXPECT_EQ(record->m_Career, 2u);
    EXPECT_EQ(record->m_Gender, 1u);
    EXPECT_EQ(record->m_lastOnLineTime, 1234u);
    EXPECT_EQ(record->m_gangId, 7u);
    EXPECT_EQ(record->m_gangName, "Oaks");
    EXPECT_EQ(record->m_vipLevel, 4u);
    EXPECT_TRUE(record->m_isShowVip);
    EXPECT_FALSE(record->m_bIsOnline) << "the trailing flag replaces the base record's";
    // The opposite pair of flags, so that a reader which combined both could not pass the two
    // checks.
    EXPECT_TRUE(ReadFriend(150, false, true)->m_bIsOnline);
    EXPECT_EQ(record->info.createTime, -5);
    EXPECT_EQ(record->info.friendlyVal, 150u);
    // The two ids are not part of the message and keep their zero.
    EXPECT_EQ(record->info.characterId, 0u);
    EXPECT_EQ(record->info.friendId, 0u);
}

TEST_F(SocialRecordsTest, FoeAndApplyRecordsReadTheirTime) {
    FoeInfo foe;
    ApplyInfo apply;
    // Both records are loaded through a pointer to the base type, so the time can only arrive if
    // LoadInfo dispatches to the derived type's own reader.
    for (SocialCharacterInfo* record : std::initializer_list<SocialCharacterInfo*>{&foe, &apply}) {
        // The packet goes straight to LoadInfo and not through a handler table, so the opcode
        // plays no part here.
        handlertest::Message m(GAME_OPCODE::SMSG_SOCIAL_PUSH_FRIEND);
        WriteBase(m, false);
        m.W(int64_t{99});
        record->LoadInfo(*m.Packet());
        EXPECT_EQ(m.Packet()->ReadableSize(), 0);
        EXPECT_EQ(record->m_CharacterName, "Bob");
        EXPECT_FALSE(record->m_bIsOnline);
        EXPECT_EQ(record->m_intimacyLevel, 0u);
    }
    EXPECT_EQ(foe.info.createTime, 99);
    EXPECT_EQ(foe.info.foeId, 0u);
    EXPECT_EQ(apply.info.createTime, 99);
    EXPECT_EQ(apply.info.applyId, 0u);
    EXPECT_FALSE(apply.parent);
}

TEST_F(SocialRecordsTest, CutRecordThrows) {
    handlertest::Message m(GAME_OPCODE::SMSG_SOCIAL_PUSH_FRIEND);
    // The message ends after a complete base record, so the base reads well and the failure comes
    // at the friend's own fields.
    WriteBase(m, true);
    FriendInfo record;
    EXPECT_ANY_THROW(record.LoadInfo(*m.Packet()));
}

TEST_F(SocialRecordsTest, BaseInfoCopiesAllButTheVipFields) {
    const auto bob = ReadFriend(150, true, true);
    // The message does not carry this value, so it is set by hand to see it copied.
    bob->m_treasure = 2.5;
    SocialCharacterInfo copy;
    // Differs from Bob's 4, so a copied level would show. The flag is false here against Bob's
    // true for the same reason.
    copy.m_vipLevel = 9;
    copy.SetBaseInfo(*bob);
    EXPECT_EQ(copy.m_guid, kBob);
    EXPECT_EQ(copy.m_CharacterName, "Bob");
    EXPECT_EQ(copy.m_gangName, "Oaks");
    EXPECT_EQ(copy.m_lastOnLineTime, 1234u);
    EXPECT_DOUBLE_EQ(copy.m_treasure, 2.5);
    EXPECT_EQ(copy.m_intimacy, bob->m_intimacy);
    EXPECT_EQ(copy.m_intimacyLevel, bob->m_intimacyLevel);
    EXPECT_EQ(copy.m_vipLevel, 9u) << "the VIP fields stay";
    EXPECT_FALSE(copy.m_isShowVip);
}

// With no rows to search, the intimacy is still stored as sent, while the level and the next value
// keep their zero.
TEST_F(SocialRecordsNoLevelsTest, EmptyFriendshipTableLeavesLevelAndNextZero) {
    const auto record = ReadFriend(150, true, true);
    EXPECT_EQ(record->m_intimacy, 150u);
    EXPECT_EQ(record->m_intimacyLevel, 0u);
    EXPECT_EQ(record->m_intimacyToNextLevel, 0u);
}

} // namespace

} // namespace socialrecordstest
