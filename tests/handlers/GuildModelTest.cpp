// The guild model and its records. Against the scripted game server on 127.0.0.1, whose
// guild records come from its own row-codec writer: the own guild's information, list and
// search pages, an unlisted guild's information, the members with a reply cut short, one
// alliance question per asking guild answered from its box, the relation answers' guild-chat
// lines, the service replies and every guild request. Called directly: the records' readers,
// the guild rules, the post tables and the model's queries.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <tuple>

#include "app/CTimeZoneMgr.h"
#include "buffer/NetBuffer.h"
#include "data/ports/GangPort.h"
#include "features/guild/FactionWarehouseInfo.h"
#include "features/guild/GuildModule.h"
#include "features/guild/SiegeWarMgr.h"
#include "features/guild/guild/wupa_FactionStoreTitleSlot.h"
#include "features/guild/records/Gang.h"
#include "features/guild/records/GangConfig.h"
#include "features/guild/records/GuildRecordsModule.h"
#include "features/items/Item.h"
#include "handlers/GameSessionHandler.h"
#include "handlers/GuildSiegeHandlers.h"
#include "handlers/SocialHandlersFixture.h"
#include "net/GameSession.h"
#include "net/PeerHarness.h"
#include "platform/Log.h"
#include "ui/UIItemGrid.h"
#include "ui/ports/TeamGuildPort.h"

namespace guildmodeltest {

namespace {

using handlertest::Message;
using Op = GAME_OPCODE;

// The tests drive the hero's own Gang by three ways in: a scripted peer that sends replies and
// checks requests, Message objects run directly through the handlers, and NetBuffers handed to the
// records' readers. The fixture puts a new Gang with guild 7 in place for each test and clears
// what outlives it, the static guild list and the cached GangConfig. Events are gathered in seen,
// so a test can check both the state and how often listeners were told. Events arrive with a frame
// or bus update, so direct calls of the readers are followed by Step before events are counted. A
// reply cut short must throw and leave the earlier state whole.
constexpr uint32_t kOwnGuild = 7, kSword = 7001;

// Used for failure output, where the client's own log explains why an expected reply was not
// taken.
std::string LogText(const plaf::LogCapture& log) {
    std::string text;
    for (const plaf::LogEntry& e : log.Entries()) text += e.text + "\n";
    return text;
}

// The fold writes from left to right, and the type of each argument picks its width in the buffer.
// That is why callers spell out uint32_t{3} or int8_t{1}: a plain 3 would be written as an int.
template <class... T> void Put(NetBuffer& buffer, const T&... values) { (buffer.Write(values), ...); }

// Extends the social fixture with the guild handlers, the guild's texts and tables, and a record
// of events. The Gang is owned by Hero, so gang() may be called only between SetUp and TearDown.
class GuildModelTest : public socialtest::SocialHandlersTest {
protected:
    // The base runs first because it prepares the handler table and the bus that are used here.
    void SetUp() override {
        SocialHandlersTest::SetUp();
        GuildSiegeHandlers::Register(table);
        GuildModule::Install();
        // GangConfig reads its rules once and keeps them. Dropping it makes the next instance()
        // call read this fixture's tables instead of rules kept from an earlier test.
        GangConfig::Drop();
        Hero::Instance().m_gang = std::make_unique<Gang>();
        gang().m_selfGangId(kOwnGuild);
        gang().m_selfGangName("Five Guild");
        // The list of guilds is static, so replacing the Gang does not empty it.
        Gang::m_GangDic.clear();
        // Events are copied as they are delivered, so their parameters can still be read at the
        // end of a test.
        bus.AddEventHandlerOfObj(this, [this](const MPEventArgs& e) { seen.push_back(e); });
    }
    // The Gang goes first, while the guild module and the base fixture are still in place.
    void TearDown() override {
        Hero::Instance().m_gang.reset();
        Gang::m_GangDic.clear();
        GangConfig::Drop();
        GuildModule::Uninstall();
        SocialHandlersTest::TearDown();
    }
    // The post names have the ids 1800 to 1803, in the order of posts 0 to 3. Text 827 is what an
    // empty guild notice shows.
    std::map<uint32_t, std::string> Texts() const override {
        return {{827, "none"}, {1800, "leader"}, {1801, "deputy"}, {1802, "member"}, {1803, "novice"},
                {10631, "Agree"}, {10632, "Refuse"}, {12630, " asks"}, {17200, " for an alliance"},
                {12687, "Agree?"}, {17208, "{0}hostile[-] {1}"}, {1643, "you left"}, {1863, "Diamonds"}};
    }
    // The base must add its tables first, because the guild rules are appended to its GlobalValue
    // table.
    void AddTables(std::vector<std::string>& layouts, std::vector<fixtures::TableValues>& tables,
                   nlohmann::json& texts) override {
        SocialHandlersTest::AddTables(layouts, tables, texts);
        layouts.push_back("items.layout");
        // The sword is the one item type added here. The warehouse test relies on type 7999 having
        // no prototype.
        tables.push_back({"ItemPrototype", {{{"itemTypeID", kSword}}}});
        // Searched only after the push above: adding a table can move the vector's storage, which
        // would leave an earlier iterator dangling.
        auto global = std::find_if(tables.begin(), tables.end(), [](const auto& t) { return t.cls == "GlobalValue"; });
        ASSERT_NE(global, tables.end());
        // 86: capacity 50 in the low 16 bits. The guild rules by kind: a value, a key-value
        // pair, a list; 10024 and others are left out.
        for (nlohmann::json row : {nlohmann::json{{"Id", 86}, {"value", 0x30032}},
                                   {{"Id", 143}, {"value", 35}},
                                   {{"Id", 10324}, {"value", 22}},
                                   {{"Id", 10030}, {"value", 3600}},
                                   {{"Id", 10035}, {"value", 86400}},
                                   {{"Id", 10027}, {"key", 11}, {"value", 5000}},
                                   {{"Id", 10044}, {"key", 3}, {"value", 60}},
                                   {{"Id", 10045}, {"key", 2}, {"value", 60}},
                                   {{"Id", 10048}, {"value", 2}},
                                   {{"Id", 10037}, {"u32Vals", {4, 5, 6}}},
                                   {{"Id", 10052}, {"u32Vals", {10, 20, 30}}}})
            global->rows.push_back(row);
    }
    // Static, so that the wait conditions can call it from lambdas that capture nothing.
    static Gang& gang() { return *Hero::Instance().m_gang; }
    size_t Count(MPETypes type) const {
        return static_cast<size_t>(std::count_if(seen.begin(), seen.end(), [type](const MPEventArgs& e) { return e.Type == type; }));
    }
    // Searches from the newest event back and gives nullptr if there is none. The pointer leads
    // into seen, so the next event added or a clear() ends its use.
    const MPEventArgs* Last(MPETypes type) const {
        auto it = std::find_if(seen.rbegin(), seen.rend(), [type](const MPEventArgs& e) { return e.Type == type; });
        return it == seen.rend() ? nullptr : &*it;
    }
    // A member's short form (the messages' own strings).
    static void WriteShort(Message& m, uint32_t playerId, const std::string& name, uint32_t level = 1) {
        // The order and types of these values are the format itself. Callers append what their
        // message carries after it: the guild record for a member, the time for an applicant.
        m.W(playerId, name, level, uint8_t{1}, uint8_t{0}, uint64_t{0}, false, uint64_t{0}, kOwnGuild, std::string("Five Guild"));
    }

    // In order of delivery. A test clears it to count one phase on its own.
    std::vector<MPEventArgs> seen;
};

// ---- against the peer

TEST_F(GuildModelTest, TheGuildRepliesFollowTheServerAndEveryRequestIsSent) {
    SiegeWarMgr::Instance().Reset();  // made (and its first query sent) before the session
    PeerSession session("guild_model.json");
    nettest::ScriptedPeer& peer = session.peer;
    nettest::Client& client = session.client;
    plaf::LogCapture log(true);
    // The session posts on the client's own bus.
    client.bus->AddEventHandlerOfObj(this, [this](const MPEventArgs& e) { seen.push_back(e); });

    // The siege value serves as a milestone in the peer's script: at 5 the first batch of guild
    // replies has been read, and at 6 the alliance questions have.
    ASSERT_TRUE(client.PumpUntil([] { return SiegeWarMgr::Instance().m_playerDieCount >= 5; })) << peer.Output() << LogText(log);
    // Lets the events still waiting be delivered before they are counted.
    client.Frame();
    // 266 for the own guild.
    const GangInformation& own = gang().m_selfGangInfo;
    EXPECT_EQ(own.mName(), "Five Guild");
    EXPECT_EQ(own.GangGold(), 12u);
    EXPECT_EQ(own.masterInfo.m_CharacterName, "Boss");
    // Built from the player id 9, which is also Boss's key among the members below.
    EXPECT_EQ(own.masterInfo.m_guid, ObjGUID::GetGuidFromLowGuid4Player(9));
    EXPECT_EQ(own.m_factionMember.mainMember, 3);
    EXPECT_EQ(own.m_factionMember.totalMemberCount(), 3);
    EXPECT_TRUE(own.isApplying);
    EXPECT_TRUE(own.m_info.socialRelations.empty()) << "an absent map";
    EXPECT_EQ(own.gangNotice(), "none") << "an empty notice";
    EXPECT_EQ(own.slogan(), "Onward");
    std::vector<uint32_t> refreshed;
    for (const MPEventArgs& e : seen)
        if (e.Type == MPETypes::REFRESHGANGDATA) refreshed.push_back(e.Param<uint32_t>(0));
    EXPECT_EQ(refreshed, (std::vector<uint32_t>{kOwnGuild, 5}));
    // 264 from index 5, then 266 of guild 5, which is not listed: key 5 keeps its guild.
    ASSERT_EQ(Gang::m_GangDic.count(5), 1u);
    // The list is keyed by position, not by guild id: key 5 holds guild 11. Storing guild 5 under
    // its own id would overwrite that entry, so it is found at 999.
    EXPECT_EQ(Gang::m_GangDic.at(5)->m_GangId(), 11u);
    EXPECT_EQ(Gang::m_GangDic.at(6)->mName(), "Bats");
    EXPECT_EQ(Gang::m_GangDic.at(7)->m_info.socialRelations, (std::map<uint32_t, uint8_t>{{7, 2}}));
    ASSERT_EQ(Gang::m_GangDic.count(999), 1u);
    EXPECT_EQ(Gang::m_GangDic.at(999)->mName(), "Fives");
    // Three listed guilds at 5, 6 and 7, and the unlisted one at 999.
    EXPECT_EQ(Gang::m_GangDic.size(), 4u);
    EXPECT_EQ(Count(MPETypes::RefreshGangList), 1u);
    // 262: its own map, the apply list kept and added to.
    EXPECT_EQ(gang().m_selfApplyList, (std::vector<uint32_t>{12, 22}));
    const MPEventArgs* search = Last(MPETypes::RefreshSearchGangList);
    ASSERT_NE(search, nullptr);
    // The result travels inside the event as a map of its own, numbered from 0, so a search leaves
    // the guild list untouched.
    const auto& found = search->Param<Gang::GangMap>(0);
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found.at(0)->mName(), "Ants");
    EXPECT_EQ(found.at(2)->m_GangId(), 23u);
    // 268 whole, then 268 cut inside its second record: the members stay as they were.
    ASSERT_EQ(gang().m_factionMembers.size(), 2u);
    EXPECT_EQ(gang().m_factionMembers.at(1).GetJobStr(), "member");
    EXPECT_EQ(gang().m_factionMembers.at(9).m_CharacterName, "Boss");
    // In a session the exception from the cut reply is caught and logged, and the replies after it
    // are still handled.
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error, "Handle session opcode[268] exception occurred"), 1u);

    // Two questions of one guild: one box, the asking guild's name shown literally.
    ASSERT_TRUE(client.PumpUntil([] { return SiegeWarMgr::Instance().m_playerDieCount == 6; })) << peer.Output();
    ASSERT_TRUE(BoxShown());
    // The boxes are kept by asking guild, so the second question finds the first one's box.
    // Answering removes the entry, as checked after the press.
    EXPECT_EQ(gang().Dic_UnionMsgBox.size(), 1u);
    EXPECT_NE(Dump().find("[F3A059][[]u]X[-] asks for an alliance"), std::string::npos) << Dump();
    // From here on the counts cover only what follows the answer.
    seen.clear();
    ASSERT_TRUE(Press("btn_confirm"));
    client.bus->Update();  // the answer's events before any later message's (one delivery per kind and frame)
    EXPECT_TRUE(gang().Dic_UnionMsgBox.empty());

    // The accepted question, then the refused alliance answer (nothing), the removal of kind
    // 0 and the hostility, which send their lines (the peer checks them) and ask for the
    // information.
    ASSERT_TRUE(client.PumpUntil([&] { return Count(MPETypes::GETGANGDATA) == 1; })) << peer.Output();
    EXPECT_EQ(Count(MPETypes::FRIENDCOUNT), 3u) << "the question, 280 and 278; not the refused 276";
    EXPECT_EQ(Count(MPETypes::RefreshGangList), 3u);
    EXPECT_EQ(Count(MPETypes::WARALLIANCE_DIPLOMACY_OPERATION), 1u);

    // The service replies: the skills with result 0 and with 1, the warehouse access, the
    // last departure.
    GameSession& s = *client.session;
    // The two callbacks add different amounts, so the total tells which of them ran: 1 is the
    // first alone, 10 the second alone, 11 both.
    int continued = 0;
    s.SendGetGuildSkillInfo([&] { ++continued; });
    s.SendGetGuildSkillInfo([&] { continued += 10; });
    s.SendRPCgetallWarehouse();
    gang().SendGetQuitGangInfo();
    // The departure is the last of the four replies, so once its cause is set the other three have
    // been read.
    ASSERT_TRUE(client.PumpUntil([] { return gang().m_lasetQuitGangCause == 1; })) << peer.Output();
    const FactionSkillInfo& skills = gang().m_GuildSkillLvInfo;
    EXPECT_EQ(continued, 1) << "the reply of result 1 is dropped";
    EXPECT_EQ(skills.guildSkillLv, 3u);
    EXPECT_EQ(skills.skillLv, (std::vector<uint32_t>{1, 2}));
    // Negative on purpose: the points must be read as a signed number.
    EXPECT_EQ(skills.guildSkillGloryPoint, -4);
    EXPECT_EQ(skills.guildSkillEndTime, 99);
    ASSERT_EQ(skills.playerInfoList.size(), 1u);
    EXPECT_EQ(skills.playerInfoList[0].name, "Boss");
    EXPECT_EQ(gang().m_selfGangInfo.m_allWarehouseMemberList, (std::vector<uint32_t>{9, 1}));
    client.Frame();
    EXPECT_EQ(Count(MPETypes::EVENT_REFASH_WAREHOUSE_INIT), 1u);
    EXPECT_EQ(gang().m_lastQuitGangTime, CTimeZoneMgr::GetDateTimeByStamp(1700000000));

    // Every guild request, in the order the peer checks them.
    s.SendCreateGang(ObjGUID(5), "New", {1, 2});
    s.SendGangRename("Renamed");
    s.SendInviteGang(44);
    s.SendGangApply(12);
    s.SendGangApplyResp(kOwnGuild, 12, 44, true);
    s.SendLeaveGang(kOwnGuild);
    s.SendKickFromGang(kOwnGuild, 44);
    s.SendGangRise(kOwnGuild, 44, -1);
    s.SendGangTransfer(44);
    s.SendDisBandGang(kOwnGuild);
    s.SendChangeGangNotice(kOwnGuild, "Hello");
    s.SendChangeJoinSettings(kOwnGuild, 20, true);
    s.SendCancelGangApply(12);
    s.SendSearchGang("Ow");
    s.SendGetGangList(0, 20);
    s.SendGetOneGangMember(kOwnGuild, 44);
    s.SendUnion(kOwnGuild, 12);
    s.SendHostile(kOwnGuild, 13);
    s.SendSocialRemove(kOwnGuild, 13);
    s.SendEnterHome(ObjGUID(5));
    // The condition never holds, so this pumps for its whole time limit. That gives the requests
    // time to leave before the session is shut down.
    client.PumpUntil([] { return false; }, 1.0);
    s.ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
    // The peer's verdict on the requests, reached only after the session has closed.
    EXPECT_TRUE(peer.Finish()) << peer.Output();
    // The manager is shared by the whole process, so the counts set by the peer are cleared for
    // later tests.
    SiegeWarMgr::Instance().Reset();
}

// ---- messages called directly

TEST_F(GuildModelTest, LeavingNamesTheGuildLeftAndMemberRepliesChangeOnlyTheirMember) {
    gang().m_selfGangTitle = 2;
    // Only 1 and 8 are members, which makes 30 and 9 strangers in the messages below.
    for (uint32_t id : {1u, 8u}) gang().m_factionMembers[id].m_PlayerId = id;
    Message stranger(Op::SMSG_GUILD_LEAVE_RESP);
    stranger.W(uint32_t{30}, std::string("Nobody"));
    Run(stranger);
    // Nobody is removed for an unknown id, yet the member list is still refreshed and no exit is
    // announced.
    EXPECT_EQ(gang().m_factionMembers.size(), 2u);
    EXPECT_EQ(Count(MPETypes::RefreshSelfGangMemberList), 1u);
    EXPECT_EQ(Count(MPETypes::EXITTOWARR), 0u);

    Message member(Op::SMSG_GUILD_GET_ONE_MEMBER_RESP);
    WriteShort(member, 8, "Eight", 44);
    // The guild record that follows the short form: player, guild, post 3 and join time. Nothing
    // may be left over afterwards.
    member.W(uint32_t{8}, kOwnGuild, int8_t{3}, int64_t{0});
    Run(member);
    EXPECT_EQ(member.Left(), 0);
    EXPECT_EQ(gang().m_factionMembers.at(8).m_level, 44u);
    EXPECT_EQ(gang().m_factionMembers.at(8).GetJobStr(), "novice");
    Message other(Op::SMSG_GUILD_GET_ONE_MEMBER_RESP);
    WriteShort(other, 9, "Nine");
    const int whole = other.Left();
    Run(other);
    // For an id that is not a member, only the four bytes of the id are read and the rest stays in
    // the message. No member is added.
    EXPECT_EQ(other.Left(), whole - 4);
    // One refresh each for the stranger's leave, member 8 and the unknown 9.
    EXPECT_EQ(Count(MPETypes::RefreshSelfGangMemberList), 3u);

    // The same message with the hero's own id means that the player has left, and it resets the
    // whole guild state.
    Message self(Op::SMSG_GUILD_LEAVE_RESP);
    self.W(kHero.UID(), std::string("Me"));
    Run(self);
    EXPECT_EQ(prompts, std::vector<std::string>{"you left"});
    const MPEventArgs* left = Last(MPETypes::EXITTOWARR);
    ASSERT_NE(left, nullptr);
    ASSERT_EQ(left->m_Params.size(), 1u);
    // The event still carries the old name although the model's own is already empty, so the name
    // has to be taken before the reset.
    EXPECT_EQ(left->Param<std::string>(0), "Five Guild");
    EXPECT_EQ(gang().m_selfGangId(), 0u);
    EXPECT_EQ(gang().m_selfGangName(), "");
    EXPECT_EQ(gang().m_selfGangTitle, 0);
    EXPECT_TRUE(gang().m_factionMembers.empty());
    EXPECT_EQ(Count(MPETypes::SelfLeaveGang), 1u);
}

TEST_F(GuildModelTest, AnEmptyListEmptiesBothAndACutListChangesNothing) {
    // One guild and one application are put in first, so that both "unchanged" and "emptied" can
    // be told apart below.
    Gang::m_GangDic[3] = std::make_shared<GangInformation>();
    gang().m_selfApplyList = {3};
    Message cut(Op::SMSG_GUILD_GET_LIST_RESP);
    cut.W(uint32_t{0}, false, uint32_t{9});  // a guild record cut inside its name
    // Run lets the exception through. The reader must get to the end of the message before it
    // replaces anything, or the old list would be lost here.
    EXPECT_THROW(Run(cut), std::exception);
    EXPECT_EQ(Gang::m_GangDic.size(), 1u);
    EXPECT_EQ(gang().m_selfApplyList, std::vector<uint32_t>{3});

    Message empty(Op::SMSG_GUILD_GET_LIST_RESP);
    // A start index of 0 and a flag with no records behind them: a whole, valid reply for an empty
    // list.
    empty.W(uint32_t{0}, false);
    Run(empty);
    EXPECT_TRUE(Gang::m_GangDic.empty());
    EXPECT_TRUE(gang().m_selfApplyList.empty());
    EXPECT_EQ(Count(MPETypes::RefreshGangList), 1u);

    // A search without a hit has no bytes at all. The event is still raised, with an empty map, so
    // listeners can clear their old results.
    Message search(Op::SMSG_GUILD_SEARCH_RESP);
    Run(search);
    const MPEventArgs* found = Last(MPETypes::RefreshSearchGangList);
    ASSERT_NE(found, nullptr);
    EXPECT_TRUE(found->Param<Gang::GangMap>(0).empty());
}

TEST_F(GuildModelTest, ApplicantsAreListedOldestFirstAndACutListKeepsTheOldOne) {
    // Chosen to break narrower comparisons: cut to 32 bits, late would be 5 and sort before early
    // at 7, and middle would be negative as a signed 32-bit number.
    const uint64_t late = (uint64_t{1} << 33) + 5, early = 7, middle = (uint64_t{1} << 31) + 100;
    Message m(Op::SMSG_GUILD_GET_APPLY_RESP);
    for (auto [id, time] : {std::pair{1u, late}, std::pair{2u, early}, std::pair{3u, middle}}) {
        WriteShort(m, id, "A" + std::to_string(id));
        m.W(time);
    }
    Run(m);
    std::vector<uint32_t> order;
    for (const ApplyMemberNewData& a : gang().m_selfGangInfo.m_applyMemberList) order.push_back(a.m_PlayerId);
    EXPECT_EQ(order, (std::vector<uint32_t>{2, 3, 1}));
    EXPECT_EQ(Count(MPETypes::RefreshApplyMemberList), 1u);

    Message cut(Op::SMSG_GUILD_GET_APPLY_RESP);
    // Ends before the time that belongs to each applicant, so the record is incomplete.
    WriteShort(cut, 4, "Cut");
    EXPECT_THROW(Run(cut), std::exception);
    EXPECT_EQ(gang().m_selfGangInfo.m_applyMemberList.size(), 3u);

    // Warehouse applicants have a record of their own, read until the buffer ends, and are sorted
    // oldest first as well: 6 comes before 5.
    NetBuffer warehouse;
    for (auto [id, time] : {std::pair{5u, late}, std::pair{6u, early}})
        Put(warehouse, id, std::string("W"), uint32_t{30}, int8_t{1}, int8_t{0}, uint32_t{2}, time);
    gang().HandleGetGangApplyWarehouseMember(warehouse);
    // The reader was called directly, so a step is needed to deliver its events.
    Step();
    ASSERT_EQ(gang().m_selfGangInfo.m_applyWarehouseMemberList.size(), 2u);
    EXPECT_EQ(gang().m_selfGangInfo.m_applyWarehouseMemberList[0].playerId, 6u);
    EXPECT_EQ(gang().m_selfGangInfo.m_applyWarehouseMemberList[1].applyTime, late);
    EXPECT_EQ(Count(MPETypes::EVENT_REFASH_WAREHOUSE_INIT), 1u);
    EXPECT_EQ(Count(MPETypes::RefreshApplyMemberWarehouseList), 1u);
}

// ---- records and queries

TEST_F(GuildModelTest, ThePostTablesGiveExactMatchesOnly) {
    // The checks through AskHook go by way of the ports, so the module stays installed until they
    // are done.
    GuildRecordsModule::Install();
    // The match must be on the whole number: 262144 has the rights 7, while 262144 + 256 falls
    // back to 1.
    const std::pair<uint32_t, uint32_t> authority[] = {{262144, 7}, {327680, 7}, {393216, 1031}, {458752, 5151},
                                                       {524288, 8191}, {65536, 1},  {0, 1},       {262144 + 256, 1},
                                                       {131072, 1},    {196608, 1}};
    for (auto [title, rights] : authority) {
        EXPECT_EQ(Gang::GetAuthority(title), rights) << title;
        // None of the expected rights is 99, so an answer that merely handed this argument back
        // would fail.
        EXPECT_EQ(AskHook<uint32_t>(GangPort::Get().GetAuthority, 99u, title), rights) << title;
    }
    // A title without an entry has no real limit and gives 2147483647, the largest signed 32-bit
    // number. 196608 allows 20, but 196608 + 256 is not listed and gets that number.
    const std::pair<uint32_t, uint32_t> holders[] = {{196608, 20},  {196608 + 256, 2147483647}, {262400, 1}, {263168, 1},
                                                     {262144, 2147483647}, {327936, 1},          {328704, 1}, {393216, 3},
                                                     {458752, 1},  {524288, 1},                 {0, 2147483647}};
    for (auto [title, most] : holders) EXPECT_EQ(Gang::GetTitleMaxNum(title, 9), most) << title;
    // The level comes from this fixture's row 10324.
    EXPECT_EQ(AskHook<uint32_t>(TeamGuildPort::Get().m_GangCreateOpenFunctionLV, 0u), 22u);
    GuildRecordsModule::Uninstall();

    FactionMemberInfo member;
    // Posts outside 0 to 3 are named like post 2, including the negative one.
    const std::pair<int8_t, const char*> jobs[] = {{0, "leader"}, {1, "deputy"}, {2, "member"}, {3, "novice"}, {-1, "member"}, {9, "member"}};
    for (auto [post, text] : jobs) {
        member.m_guildMemberInfo.guildTitle = post;
        EXPECT_EQ(member.GetJobStr(), text) << int(post);
    }
    EXPECT_EQ(member.GetPost(0xFFFF), 0u);

    // A member is a social player record: read through the base, it takes its full form.
    EXPECT_FALSE(FactionMemberInfo().m_bIsOnline) << "offline until a message says otherwise";
    // The short form's fields in the same order, then the guild record with post 1 and a join
    // time.
    NetBuffer full;
    Put(full, uint32_t{8}, std::string("Eight"), uint32_t{44}, uint8_t{2}, uint8_t{1}, uint64_t{900}, true, uint64_t{5},
        kOwnGuild, std::string("Five Guild"), uint32_t{8}, kOwnGuild, int8_t{1}, int64_t{0});
    SocialCharacterInfo& asPlayer = member;
    // Called through a base reference, so only an override in the member class can read the guild
    // record behind the social fields.
    asPlayer.LoadInfo(full);
    EXPECT_EQ(full.ReadableSize(), 0) << "the guild record too";
    EXPECT_EQ(asPlayer.m_CharacterName, "Eight");
    EXPECT_EQ(asPlayer.m_level, 44u);
    EXPECT_TRUE(asPlayer.m_bIsOnline);
    // The guid is not in the buffer but is made from the player id 8.
    EXPECT_EQ(asPlayer.m_guid, ObjGUID::GetGuidFromLowGuid4Player(8));
    EXPECT_EQ(member.m_fightValue, 900u);
    EXPECT_EQ(member.GetJobStr(), "deputy");
}

TEST_F(GuildModelTest, TheGuildRulesComeFromTheGlobalValuesOnceWithOneWarningForTheMissing) {
    // Must exist before the first instance() call, since that call reads the rules and gives the
    // warning.
    plaf::LogCapture log;
    const GangConfig& config = GangConfig::instance();
    EXPECT_EQ(config.m_CreateGuildTeamLvl, 35u);
    EXPECT_EQ(config.m_GangCreateOpenFunctionLV, 22u);
    EXPECT_EQ(config.m_CreateGuildCost, (GangConfig::Pair{11, 5000}));
    EXPECT_EQ(config.m_CreateGuildFlag, (std::vector<uint32_t>{4, 5, 6}));
    EXPECT_EQ(config.m_TotalFreightChooseCount, 60u);
    // A missing number stays 0 and a missing list stays empty. The missing ids share one warning
    // that names them.
    EXPECT_EQ(config.m_CreateGuildTeamNum, 0u) << "missing";
    EXPECT_TRUE(config.m_CreateGuildTotem.empty());
    EXPECT_EQ(log.Count(plaf::LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains("10024"));
    GangConfig::instance();
    EXPECT_EQ(log.Count(plaf::LogLevel::Warning), 1u) << "never read again";

    GangInformation guild;
    EXPECT_EQ(guild.m_factionMember.maxMemberCount(), 50u) << "the low 16 bits";
    // Full begins at the capacity itself: 49 of 50 still has room, 50 does not.
    guild.m_factionMember.mainMember = 49;
    EXPECT_FALSE(guild.m_factionMember.isFull());
    guild.m_factionMember.mainMember = 50;
    EXPECT_TRUE(guild.m_factionMember.isFull());
    // The two parts point back at the guild that holds them. A copy must point at itself, or it
    // would read the source's data and be left dangling once the source is gone.
    GangInformation copy = guild;
    EXPECT_EQ(copy.m_factionMember.m_gangInfo, &copy);
    EXPECT_EQ(copy.mFlag.m_gangInfo, &copy);
    EXPECT_EQ(copy.autoJoinRichLvReq(), 0u);
}

TEST_F(GuildModelTest, TheQueriesReadTheMembersRulesAndServices) {
    Gang& g = gang();
    EXPECT_EQ(g.GetMaxLevel(), 0u);
    // Without members the answer is the last tick of the year 9999, the largest date there is, so
    // any comparison with the present says "not yet".
    EXPECT_EQ(g.GetCanBeMainMemberTime(), DateTime::FromTicks(DateTime(9999, 12, 31).Ticks() + DateTime::kTicksPerDay - 1));
    // 2^40 does not fit into 32 bits, so a narrower sum would show.
    const uint64_t big = uint64_t{1} << 40;
    for (auto [id, level, fight] : {std::tuple{9u, 40u, big + 1}, std::tuple{1u, 30u, uint64_t{5}}, std::tuple{4u, 50u, big}}) {
        FactionMemberInfo& m = g.m_factionMembers[id];
        m.m_PlayerId = id;
        m.m_level = level;
        m.m_fightValue = fight;
        m.m_bIsOnline = id != 4;
    }
    g.m_factionMembers[1].m_guildMemberInfo.joinTime = 1000;
    std::vector<uint32_t> order;
    for (const FactionMemberInfo& m : g.membersSortedList()) order.push_back(m.m_PlayerId);
    EXPECT_EQ(order, (std::vector<uint32_t>{1, 4, 9})) << "map order";
    EXPECT_EQ(g.GetMaxLevel(), 50u);
    EXPECT_EQ(g.GetOnlineMemberInGang(), 2u);
    // Members 9 and 4 count: (2^40 + 1) + 2^40. Member 1 with its 5 is left out.
    EXPECT_EQ(g.GetSuperMemberFightingAndRichValue(), 2 * big + 1) << "the two best of 64-bit values";
    // The waiting time of 3600 seconds is rule 10030, added to the join time of 1000.
    EXPECT_EQ(g.GetCanBeMainMemberTime(), CTimeZoneMgr::GetDateTimeByStamp(1000) + TimeSpanFromSeconds(3600));
    EXPECT_FALSE(g.IsHaveAuthority(-1));
    EXPECT_EQ(g.SelfMember(), nullptr);
    // The list starts with two entries, so an empty result shows that the query clears it instead
    // of appending.
    std::vector<FactionMemberInfo> byPost(2);
    g.GetMemberByPost(0, byPost);
    EXPECT_TRUE(byPost.empty());

    // Without a recorded departure the time lies at stamp 0, so joining is not held back. With
    // cause 1 it is the departure plus the 86400 seconds of rule 10035.
    EXPECT_EQ(g.GetNextCanJoinTime(), CTimeZoneMgr::GetDateTimeByStamp(0));
    g.m_lasetQuitGangCause = 1;
    g.m_lastQuitGangTime = CTimeZoneMgr::GetDateTimeByStamp(5000);
    EXPECT_EQ(g.GetNextCanJoinTime(), CTimeZoneMgr::GetDateTimeByStamp(5000) + TimeSpanFromSeconds(86400));
    EXPECT_TRUE(g.CanFreight());
    // The check goes by calendar day, not by hours passed: a freight one second after today's
    // start uses up today.
    g.m_lastFreightTime = CTimeZoneMgr::todayStart() + TimeSpanFromSeconds(1);
    EXPECT_FALSE(g.CanFreight());
    g.m_donateCount = 1;
    g.m_exchangeCount = 3;
    EXPECT_EQ(g.GetLeftDonateCount(), 2u);
    // What is left is the limit minus the use, without a floor at 0. For donations that is 3 - 1 =
    // 2. For exchanges 2 - 3 wraps to the largest 32-bit number, so callers must not take a large
    // value for a real count.
    EXPECT_EQ(g.GetLeftExchangeCount(), std::numeric_limits<uint32_t>::max()) << "unsigned";

    g.m_gangStoreDic[2] = {GangStoreItem{}, GangStoreItem{}};
    g.m_gangStoreDic[2][0].m_ShopType = 8;
    g.m_gangStoreDic[2][1].m_ShopType = 3;
    g.m_gangStoreDic[1] = {GangStoreItem{}};
    g.m_gangStoreDic[1][0].m_ShopType = 3;
    // Shop type 3 occurs in two tabs but is listed once, and the types come out in rising order.
    EXPECT_EQ(g.GetStoreShopTypeList(), (std::vector<uint32_t>{3, 8}));
    g.m_gangStoreDic[1][0].m_TotalSellNum = 5;
    g.m_gangStoreDic[1][0].m_alreadyBuyNum = 2;
    EXPECT_EQ(g.m_gangStoreDic[1][0].GetLeftBuyCount(), 3u);
    // An item with no total set is not sold out but unlimited, reported as the largest 32-bit
    // number. With a total of 5 and 2 bought, 3 are left.
    EXPECT_EQ(g.m_gangStoreDic[2][0].GetLeftBuyCount(), 4294967295u);
    g.m_floorCount[6] = 4;
    EXPECT_EQ(g.GetForgeFloorCount(6), 4u);
    EXPECT_EQ(g.GetForgeFloorCount(7), 0u);

    EXPECT_FALSE(g.IsProtectedDemise());
    g.mDemiseRecords.push_back({1, kOwnGuild, {}, {}, 0});
    EXPECT_FALSE(g.IsProtectedDemise());
    // 4000000000 is above the largest signed 32-bit number, so the time must be compared unsigned
    // to lie in the future.
    g.mDemiseRecords.push_back({2, kOwnGuild, {}, {}, 4000000000u});
    EXPECT_TRUE(g.IsProtectedDemise()) << "the last record counts";

    for (uint32_t id : {11u, 12u, 13u}) {
        auto entry = std::make_shared<GangInformation>();
        entry->m_GangId(id);
        Gang::m_GangDic[id - 11] = entry;
    }
    // Without relations no guild is returned, although three are listed. With them, guild 12 is
    // left out because it has none.
    EXPECT_TRUE(g.GetGangRelatedData().empty());
    g.m_selfGangInfo.m_info.socialRelations = {{13, 1}, {11, 2}};
    std::vector<uint32_t> related;
    for (const auto& entry : g.GetGangRelatedData()) related.push_back(entry->m_GangId());
    EXPECT_EQ(related, (std::vector<uint32_t>{11, 13}));
}

TEST_F(GuildModelTest, TheAuctionAndStorageListsKeepLotsAndItemsApart) {
    Gang& g = gang();
    const auto lot = [](uint32_t guid, uint32_t expires) {
        auto l = std::make_shared<GangAuction>();
        l->mItemGuid = guid;
        l->mExpireTs = expires;
        return l;
    };
    // Needs the sword's prototype from the fixture's item table.
    auto sword = Item::FakeFromItemTypeID(kSword, 1);
    ASSERT_TRUE(sword);
    // The first entry is a plain cell and not an Item, as in an empty slot. The queries have to
    // pass over it.
    g.mItems = {std::make_shared<CodeShare::UIItemData>(), sword};
    const uint32_t guid = sword->GetItemGuid();
    EXPECT_EQ(g.GetItem(guid), sword);
    EXPECT_EQ(g.GetItem(guid + 1), nullptr);
    EXPECT_EQ(g.GetStorageItems().size(), 1u);

    g.UpdateGangAuction(lot(guid, 4000000000u));
    g.UpdateGangAuction(lot(50, 10));
    // A plain cell among the lots too, so replacing, sorting and removing must each cope with an
    // entry that is not a GangAuction.
    g.mGangAuction.push_back(std::make_shared<CodeShare::UIItemData>());
    g.UpdateGangAuction(lot(guid, 3000000000u));
    EXPECT_EQ(g.mGangAuction.size(), 3u) << "the same item replaces its lot";
    EXPECT_TRUE(g.HasInAuction(guid));
    EXPECT_FALSE(g.HasInAuction(50)) << "expired";
    // The sword is still in mItems, but while its lot runs it is not offered as a storage item.
    EXPECT_TRUE(g.GetStorageItems().empty());
    g.SortAuctionItem();
    ASSERT_TRUE(std::dynamic_pointer_cast<GangAuction>(g.mGangAuction[0]));
    // The earliest expiry comes first: 10 before 3000000000.
    EXPECT_EQ(std::dynamic_pointer_cast<GangAuction>(g.mGangAuction[0])->mItemGuid, 50u);
    // The result 1 means that the first lot ends later. Read as signed, 4000000000 would be
    // negative and the answer would turn around.
    EXPECT_EQ(Gang::SortByTime(*lot(1, 4000000000u), *lot(2, 5)), 1) << "unsigned times";
    g.RemoveGangAuction(guid);
    EXPECT_FALSE(g.HasInAuction(guid));
    // The expired lot and the plain cell remain.
    EXPECT_EQ(g.mGangAuction.size(), 2u);
}

TEST_F(GuildModelTest, TheServiceReadersReplaceTheirStateOnlyWhenWhole) {
    NetBuffer bank;
    Put(bank, uint32_t{3});
    // The bank form is a count and then pairs of type and amount. The pair with amount 0 is
    // dropped, so two of three stay.
    for (auto [type, count] : {std::pair{kSword, 2u}, std::pair{kSword, 0u}, std::pair{kSword, 5u}}) Put(bank, type, count);
    FactionWarehouseInfo& warehouse = FactionWarehouseInfo::Of(gang());
    warehouse.LoadBankData(bank);
    EXPECT_EQ(warehouse.wareHouseItemList.size(), 2u);
    EXPECT_EQ(warehouse.bankSize, 60u);
    NetBuffer data;
    // This form begins with the size and a 16-bit count. Unlike the bank form it keeps an amount
    // of 0, while 7999 is skipped because it has no prototype. Its amount must still be read.
    Put(data, uint32_t{80}, uint16_t{2}, kSword, uint32_t{0}, uint32_t{7999}, uint32_t{1});
    warehouse.LoadData(data);
    ASSERT_EQ(warehouse.wareHouseItemList.size(), 1u) << "count 0 kept, no prototype left out";
    EXPECT_EQ(warehouse.wareHouseItemList[0].itemCount, 0u);
    EXPECT_EQ(warehouse.bankSize, 80u);
    NetBuffer cut;
    // Promises one item but ends before its amount. The 90 was already read by then, so the size
    // may be stored only after the items.
    Put(cut, uint32_t{90}, uint16_t{1}, kSword);
    EXPECT_THROW(warehouse.LoadData(cut), std::exception);
    EXPECT_EQ(warehouse.bankSize, 80u);

    GangPlantSingleSeedInfo& seed = gang().m_GuildPlantInfo;
    NetBuffer none;
    // An empty buffer means that nothing is planted: the reader returns without an event.
    seed.LoadData(none);
    Step();
    EXPECT_EQ(Count(MPETypes::FACTION_PLANT_UPDATE_INFO), 0u);
    NetBuffer planted;
    Put(planted, uint32_t{1}, uint32_t{2}, uint32_t{3}, uint8_t{4}, uint64_t{5}, uint32_t{6}, uint32_t{7}, int16_t{2});
    Put(planted, uint32_t{8}, std::string("Thief"), uint32_t{3});
    Put(planted, uint32_t{9}, std::string("Other"), uint32_t{4});
    seed.LoadData(planted);
    Step();
    EXPECT_EQ(seed.totalStealCount, 7u);
    EXPECT_EQ(seed.stealPlayerList.size(), 2u);
    EXPECT_EQ(seed.Lv, 4);
    EXPECT_EQ(Count(MPETypes::FACTION_PLANT_UPDATE_INFO), 1u);

    NetBuffer quests;
    // A count in one byte, then that many quest ids.
    Put(quests, uint8_t{2}, uint32_t{31}, uint32_t{32});
    gang().m_GuildPlantOrderInfo.LoadData(quests);
    EXPECT_EQ(gang().m_GuildPlantOrderInfo.questIDList, (std::vector<uint32_t>{31, 32}));

    NetBuffer maintained;
    // The result 0 is what marks the guild as maintained.
    Put(maintained, int32_t{0});
    gang().HandleMaintainGang(maintained);
    EXPECT_TRUE(gang().m_selfGangInfo.isMaintained);
}

TEST_F(GuildModelTest, AStoreTabNamesItsCurrencyAndASelectedTabIgnoresItsClick) {
    plaf::GameObject* list = plaf::GameObject::Create("tabs");
    auto* grid = list->AddComponent<CodeShare::UIItemGrid>();
    int selections = 0;
    grid->_OnSelect = [&](CodeShare::UIItemSlot*) { ++selections; };
    // The tab is made under the grid's object, and its click is expected to end in the grid's
    // _OnSelect.
    plaf::GameObject* go = plaf::GameObject::Create("tab", list);
    auto* cell = go->AddComponent<wupa_FactionStoreTitleSlot>();
    auto* on = plaf::GameObject::Create("on", go)->AddComponent<plaf::Label>();
    auto* off = plaf::GameObject::Create("off", go)->AddComponent<plaf::Label>();
    cell->m_nameArr = {plaf::Ref<plaf::Label>(on), plaf::Ref<plaf::Label>(off)};
    off->SetText("kept");
    // A cell can be reset before it has any data. The labels must then keep their text.
    cell->OnReset();
    EXPECT_EQ(off->Text(), "kept") << "no record";
    cell->SetItemData(std::make_shared<StoreTypeData>(ChequeType::Diamond));
    cell->OnReset();
    EXPECT_EQ(on->Text(), "Diamonds");
    // Both labels get the name, so it reads the same whichever of the two is shown.
    EXPECT_EQ(off->Text(), "Diamonds");
    cell->OnClickItem();
    EXPECT_EQ(selections, 1);
    ASSERT_TRUE(cell->IsSelected());
    cell->OnClickItem();
    // A second click on the open tab must not raise the selection again, or the listener would
    // repeat its work for nothing.
    EXPECT_EQ(selections, 1) << "already selected";
    plaf::GameObject::Destroy(list);
}

} // namespace

} // namespace guildmodeltest
