// The ranking family called directly on the player scene: the ranking pages (the guild
// page's own row only for a hero in a guild), the boss fight's looter and team rankings, the
// loot of dropped objects and the world's drop data, the arena lists and the subscriber hooks;
// and the boss end window on the window stack.
#include "features/activities/ActivityMgr.h"
#include "features/guild/records/Gang.h"
#include "handlers/FamilyTestSupport.h"
#include "handlers/LoginSupport.h"
#include "handlers/RankingArenaHandlers.h"
#include "ui/PlaceholderForm.h"
#include "world/StaticObject.h"
#include "world/StaticObjectController.h"

namespace rankingarenahandlerstest {

namespace {

using handlertest::Message;
using playertest::CastingPlayer;
using Op = GAME_OPCODE;

// Feeds hand-written messages straight to the handlers and checks three things: the posted events,
// the state left in ActivityMgr, and how many bytes stay unread.
class RankingArenaHandlersTest : public handlertest::FamilyTest<RankingArenaHandlers> {
protected:
    // ActivityMgr is a singleton, so it is replaced by a fresh one before and after each test;
    // lists, ranks and hooks of one test would otherwise show up in the next.
    void SetUp() override {
        FamilyTest::SetUp();
        ActivityMgr::Instance() = {};
    }
    void TearDown() override {
        ActivityMgr::Instance() = {};
        FamilyTest::TearDown();
    }
    // A currency loot record with one picker.
    static void WriteLoot(Message& m, uint64_t picker) { m.W(uint8_t{2}, uint8_t{1}, uint64_t{500}, uint64_t{0}, uint32_t{1}, picker); }
    // The order of the writes is the order on the wire: identifier, name, score. The tests vary
    // uid to tell the entries apart.
    static void WriteLooter(Message& m, uint32_t uid, const std::string& name, int64_t score) {
        m.W(ObjGUID::MakeGuid(1, 10, uid), name, score);
    }
};

// u32 playerId, name, u32 lastLevel, u8 career, u32 rebornNum, equipment, u32 transferNum,
// u32 packRanklastLevel, u64 packRanklastLevelTime.
void WritePlayerRow(Message& m, uint32_t id, const std::string& name) {
    // Only id and name vary. The closing 99 is checked after reading, since a field read with the
    // wrong width earlier in the row would shift it.
    m.W(id, name, uint32_t{30}, uint8_t{2}, uint32_t{1}, std::string("1:2"), uint32_t{0}, uint32_t{29}, uint64_t{99});
}
// The flag is written as a string but held as bytes, so "F" is expected back as a vector with the
// one element 'F'.
void WriteGuildRow(Message& m, uint32_t id, const std::string& name) { m.W(id, name, std::string("F"), uint64_t{4}); }

TEST_F(RankingArenaHandlersTest, APlayerPageCarriesItsHeaderOwnRowAndRows) {
    Message m(Op::SMSG_RANK_GET_PLAYER_LIST_RESP);
    // No header field gives the number of rows (1, 0 and 20 stand before three rows), so the rows
    // run to the end of the message.
    m.W(uint8_t{1}, uint32_t{0}, uint32_t{20}, true);
    WritePlayerRow(m, 5, "Ann");
    WritePlayerRow(m, 6, "Bob");
    WritePlayerRow(m, 7, "Cid");
    Handle(m);
    const MPEventArgs* e = LastOf(MPETypes::EXAM_RANK_LIST);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->Param<uint8_t>(0), 1);
    EXPECT_EQ(e->Param<uint32_t>(2), 20u);
    EXPECT_TRUE(e->Param<bool>(3));
    // The four header fields take parameters 0 to 3, the first row is the hero's own at 4, and the
    // remaining rows follow as a vector at 5. Three rows written therefore leave two in the
    // vector.
    EXPECT_EQ(e->Param<RankPlayerData>(4).playerName, "Ann");
    const auto& rows = e->Param<std::vector<RankPlayerData>>(5);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].playerName, "Cid");
    EXPECT_EQ(rows[1].packRanklastLevelTime, 99u);
}

TEST_F(RankingArenaHandlersTest, TheGuildPagesOwnRowIsReadOnlyForAHeroInAGuild) {
    // Both rounds send the same bytes, so the hero's guild id alone decides how the first row is
    // taken: with 0 it belongs to the list (two rows), with 12 it is the own row (one row left).
    for (uint32_t guild : {0u, 12u}) {
        Hero::Instance().m_gang = std::make_unique<Gang>();
        Hero::Instance().m_gang->m_selfGangId(guild);
        Message m(Op::SMSG_RANK_GET_GUILD_LIST_RESP);
        m.W(uint8_t{0}, uint32_t{1}, uint32_t{2}, false);
        WriteGuildRow(m, 12, "Own");
        WriteGuildRow(m, 13, "Next");
        Handle(m);
        const MPEventArgs* e = LastOf(MPETypes::EXAM_RANK_LIST);
        ASSERT_TRUE(e);
        const auto& own = e->Param<RankGuildData>(4);
        const auto& rows = e->Param<std::vector<RankGuildData>>(5);
        if (guild == 0) {
            // The event still carries an own row at parameter 4, left at its defaults, so
            // parameter 5 is the list in both cases.
            EXPECT_EQ(own.guildID, 0u) << "an empty own row";
            EXPECT_EQ(rows.size(), 2u);
        } else {
            EXPECT_EQ(own.guildName, "Own");
            EXPECT_EQ(own.flag, std::vector<uint8_t>{'F'});
            ASSERT_EQ(rows.size(), 1u);
            EXPECT_EQ(rows[0].guildName, "Next");
        }
    }
}

TEST_F(RankingArenaHandlersTest, TheLooterRankingKeepsOnlyTheOwnRowAndAnEmptyOneKeepsIt) {
    ActivityMgr& activities = ActivityMgr::Instance();
    // Two leftover entries are put in first; without them an empty list afterwards would not show
    // that the handler clears it.
    activities.teamRankLooters.resize(2);
    Message two(Op::SMSG_RANK_LOOTER);
    two.W(uint32_t{2});
    WriteLooter(two, 1, "Ann", 500);
    WriteLooter(two, 2, "Bob", 400);
    // The hero's own rank and damage come after the entries, so the handler has to read through
    // Ann and Bob to reach them even though it keeps neither.
    two.W(uint32_t{3}, int64_t{300});
    Handle(two);
    EXPECT_EQ(two.Left(), 0);
    EXPECT_TRUE(activities.teamRankLooters.empty());
    EXPECT_EQ(activities.selfDamageInfo.selfRank, 3u);
    EXPECT_EQ(activities.selfDamageInfo.selfDamage, 300);

    activities.teamRankLooters.resize(1);
    Message none(Op::SMSG_RANK_LOOTER);
    // With a count of 0 nothing follows, so the handler must not try to read an own row here.
    none.W(uint32_t{0});
    Handle(none);
    EXPECT_TRUE(activities.teamRankLooters.empty());
    EXPECT_EQ(activities.selfDamageInfo.selfRank, 3u) << "n 0 leaves the own row";
    // The empty ranking posts the event as well, so there is one for each message.
    EXPECT_EQ(CountOf(MPETypes::ENTER_BOSS_AREA), 2u);
}

// Each team lists its members before its name and score, and one entry per team is kept, filled
// from the member read last.
TEST_F(RankingArenaHandlersTest, ATeamEntryKeepsItsLastMemberAndAnEmptyRankingClearsBoth) {
    ActivityMgr& activities = ActivityMgr::Instance();
    Message teams(Op::SMSG_TEAM_RANK_LOOTER);
    teams.W(uint32_t{2});
    // Identifiers are team * 10 + member: team 0 has 1 to 3 and team 1 has 11 to 13, so the kept
    // members are m3 and the one with 13.
    for (uint32_t team = 0; team < 2; ++team) {
        teams.W(uint8_t{3});
        for (uint32_t member = 1; member <= 3; ++member)
            WriteLooter(teams, team * 10 + member, "m" + std::to_string(team * 10 + member), member * 100);
        teams.W(std::string(team == 0 ? "Red" : "Blue"), int64_t{team == 0 ? 900 : 800});
    }
    teams.W(uint32_t{1}, int64_t{250});
    Handle(teams);
    EXPECT_EQ(teams.Left(), 0);
    ASSERT_EQ(activities.teamRankLooters.size(), 2u);
    EXPECT_EQ(activities.teamRankLooters[0].playerName, "m3");
    EXPECT_EQ(activities.teamRankLooters[1].playerGuid, ObjGUID::MakeGuid(1, 10, 13));
    // This is the last member's score, 3 * 100, not the team's 800.
    EXPECT_EQ(activities.teamRankLooters[1].playerScore, 300);
    EXPECT_EQ(activities.teamRankLooters[1].teamName, "Blue");
    EXPECT_EQ(activities.selfDamageInfo.selfDamage, 250);

    Message none(Op::SMSG_TEAM_RANK_LOOTER);
    none.W(uint32_t{0});
    Handle(none);
    EXPECT_TRUE(activities.teamRankLooters.empty());
    // Unlike the looter ranking above, where a count of 0 leaves rank 3 standing, an empty team
    // ranking resets rank and damage to 0.
    EXPECT_EQ(activities.selfDamageInfo.selfRank, 0u);
    EXPECT_EQ(activities.selfDamageInfo.selfDamage, 0);
    EXPECT_EQ(CountOf(MPETypes::ENTER_BOSS_AREA), 2u);
}

TEST_F(RankingArenaHandlersTest, LootIsReadOnlyForStaticObjectsAndTheFirstDropDataStays) {
    // Spawns another player, so the first loot message names an object that exists but is not a
    // static one.
    Other(7);
    Message player(Op::SMSG_LOOT_ITEM);
    player.W(Id(10, 7));
    WriteLoot(player, 1);
    Handle(player);
    // The sum is the size of the fields WriteLoot writes, 30 bytes, so all of the loot record is
    // still unread.
    EXPECT_EQ(player.Left(), 1 + 1 + 8 + 8 + 4 + 8) << "only the identifier is read";
    EXPECT_TRUE(app->m_DropItemDir.empty());

    StaticObjectController* drop = SpawnStatic(5);
    ASSERT_TRUE(drop);
    // The same object gets two loot records that differ only in the picker, which shows which one
    // each holder keeps.
    for (uint64_t picker : {111u, 222u}) {
        Message m(Op::SMSG_LOOT_ITEM);
        m.W(Id(2, 5));
        WriteLoot(m, picker);
        Handle(m);
        EXPECT_EQ(m.Left(), 0);
    }
    // The object itself takes the newer record (222), while the world's entry keeps the first
    // (111). Code that reads one of them cannot assume it matches the other.
    EXPECT_EQ(drop->GetLocatable<StaticObject>()->GetDropItemData()->playerCanPickUp,
              std::vector<ObjGUID>{ObjGUID(222)});
    ASSERT_EQ(app->m_DropItemDir.count(Id(2, 5)), 1u);
    EXPECT_EQ(app->m_DropItemDir.at(Id(2, 5)).playerCanPickUp, std::vector<ObjGUID>{ObjGUID(111)});

    // Identifier 6 has no entry and 5 has one. The first must leave the directory at one entry,
    // the second removes it.
    Message other(Op::SMSG_LOOT_PRIZES), own(Op::SMSG_LOOT_PRIZES);
    other.W(Id(2, 6));
    Handle(other);
    EXPECT_EQ(app->m_DropItemDir.size(), 1u) << "an object without entry changes nothing";
    own.W(Id(2, 5));
    Handle(own);
    EXPECT_TRUE(app->m_DropItemDir.empty());
}

TEST_F(RankingArenaHandlersTest, TheArenaListsAreReplacedWholeOrNotAtAll) {
    ActivityMgr& activities = ActivityMgr::Instance();
    Message opponents(Op::SMSG_ARENA_QUERY_OPPONENTS_RESP);
    // The hero's own part comes first: one 64-bit value and three 32-bit ones, the last of which,
    // 3, is checked as weekrank.
    opponents.W(int64_t{7}, uint32_t{1}, uint32_t{2}, uint32_t{3});
    // The first flag tells whether a player part follows the object id. It is true here, so name
    // and the rest follow; the next entry has false and ends after its id.
    opponents.W(uint32_t{4}, true, false, uint32_t{9}, std::string("Ann"), uint8_t{1}, int64_t{1000}, std::string(""));
    opponents.W(uint32_t{5}, false, false, uint32_t{8});  // a stand-in fighter: no player part
    Handle(opponents);
    ASSERT_EQ(activities.arenaMembersList.size(), 2u);
    EXPECT_EQ(activities.arenaMembersList[0].name, "Ann");
    EXPECT_EQ(activities.arenaMembersList[1].objId, 8u);
    EXPECT_EQ(activities.arenaPlayer.weekrank, 3u);

    Message logs(Op::SMSG_ARENA_QUERY_BATTLE_LOGS_RESP);
    logs.W(uint32_t{1}, uint32_t{2}, true, uint32_t{3}, uint32_t{4}, int64_t{5}, true, false);
    logs.W(ObjGUID::MakeGuid(1, 10, 3), std::string("Bob"), uint32_t{40}, uint8_t{1}, uint8_t{2});
    // This log has no character part behind it. Finding targetId 6, its fourth value, shows that
    // the first log and its character were read to the right byte.
    logs.W(uint32_t{1}, uint32_t{2}, false, uint32_t{6}, uint32_t{7}, int64_t{8}, false, true);
    Handle(logs);
    ASSERT_EQ(activities.battle_LogList.size(), 2u);
    EXPECT_EQ(activities.battle_LogList[0].CommonChar.name, "Bob");
    EXPECT_EQ(activities.battle_LogList[1].arena_Battle_.targetId, 6u);

    Message glories(Op::SMSG_ARENA_QUERY_GLORIES_RESP);
    glories.W(uint32_t{1}, ObjGUID::MakeGuid(1, 10, 3), std::string("Cid"), uint32_t{50}, uint8_t{1}, uint8_t{0}, true,
              int64_t{0}, std::string(""));
    glories.W(uint32_t{2});  // cut short
    // The first row is complete and the second ends after its rank. The list stays empty despite
    // the good first row, so rows must reach ActivityMgr only after the whole message has been
    // read.
    EXPECT_THROW(table.HandlePacket(glories.Packet()), NetBufferOutOfRange);
    EXPECT_TRUE(activities.arenaGloriesInfos.empty()) << "a cut list keeps the one held";
    EXPECT_EQ(CountOf(MPETypes::ARENA_INFO_UPDATE), 1u);
    EXPECT_EQ(CountOf(MPETypes::ARENA_UPDATEBATTLELOGS), 1u);
}

TEST_F(RankingArenaHandlersTest, HooksAreCalledOnlyWhenSetAndTheirEventsStillPosted) {
    // No hook is set in this first round, because SetUp left a fresh ActivityMgr; each handler
    // must check its hook before calling it, as an empty std::function throws.
    Message challenge(Op::SMSG_ARENA_CHALLENGE_OPPONENT_RESP), start(Op::SMSG_ARENA_SYNC_START_TIME),
        leave(Op::SMSG_LEAVE_RANK_LOOTER);
    challenge.W(uint32_t{1}, uint32_t{2}, true);
    start.W(uint32_t{30}, false);
    leave.W(int8_t{-1}, true);
    EXPECT_EQ(Handle(challenge), SessionHandleStatus::SessionHandleSuccess);
    Handle(start);
    Handle(leave);
    EXPECT_EQ(CountOf(MPETypes::ARENA_START), 1u);
    EXPECT_EQ(CountOf(MPETypes::LEAVE_BOSS_AREA), 1u);

    std::vector<std::string> calls;
    ActivityMgr& activities = ActivityMgr::Instance();
    // The hook takes the flag first although it is last on the wire: 1, 2, true arrives as
    // "challenge 1 1 2".
    activities.OnFinishedChallenge = [&](bool c, uint32_t a, uint32_t b) {
        calls.push_back("challenge " + std::to_string(c) + " " + std::to_string(a) + " " + std::to_string(b));
    };
    activities.OnStartFight = [&](uint32_t a, bool b) { calls.push_back("start " + std::to_string(a) + " " + std::to_string(b)); };
    // to_string turns the int8_t into an int, so -1 is noted as "-1"; a value read as unsigned
    // would show up as 255.
    activities.onLeaveBossRange = [&](int8_t a, bool b) { calls.push_back("leave " + std::to_string(a) + " " + std::to_string(b)); };
    // New messages are built because the first three have already been read to their end.
    Message challenge2(Op::SMSG_ARENA_CHALLENGE_OPPONENT_RESP), start2(Op::SMSG_ARENA_SYNC_START_TIME),
        leave2(Op::SMSG_LEAVE_RANK_LOOTER);
    challenge2.W(uint32_t{1}, uint32_t{2}, true);
    start2.W(uint32_t{30}, false);
    leave2.W(int8_t{-1}, true);
    Handle(challenge2);
    Handle(start2);
    Handle(leave2);
    EXPECT_EQ(calls, (std::vector<std::string>{"challenge 1 1 2", "start 30 0", "leave -1 1"}));
    // One event from each round: a set hook runs in addition to the event, not in its place.
    EXPECT_EQ(CountOf(MPETypes::ARENA_START), 2u);
}

// The window stack of the login road's fixture, which has the built-in templates.
class BossEndWindowTest : public handlertest::LoginTest {
protected:
    // Gives the two result texts known values, so the test can tell which one the handler picked.
    BossEndWindowTest() : LoginTest({{"string_text_list", {uitest::TextRow(uitest::ClientText(5428), "You won"),
                                                            uitest::TextRow(uitest::ClientText(5429), "You lost")}}}) {}
};

TEST_F(BossEndWindowTest, TheEndWindowOpensWithTheTextOfItsResult) {
    RankingArenaHandlers family;
    PacketHandlerTable table;
    family.Register(table);
    // The test does not close the first window, so the second round must find its own text in the
    // form on top.
    for (bool won : {false, true}) {
        Message m(Op::SMSG_PLAYBOSS_END);
        m.W(won);
        table.HandlePacket(m.Packet());
        // A frame has to run between the message and the look at the window stack.
        Frame();
        auto* view = dynamic_cast<CodeShare::PlaceholderForm*>(Main().TopForm());
        ASSERT_TRUE(view) << MainStack();
        EXPECT_NE(MainStack().find("zov_ActivityEndTipsView"), std::string::npos) << MainStack();
        ASSERT_TRUE(view->lastArg);
        // The text travels in a std::any that must hold exactly a std::string; any other type, a
        // const char* included, makes any_cast throw.
        EXPECT_EQ(std::any_cast<std::string>(view->lastArg->mArg0), won ? "You won" : "You lost");
    }
}

} // namespace

} // namespace rankingarenahandlerstest
