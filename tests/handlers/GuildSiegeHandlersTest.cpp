// The guild and siege-war handlers: the invitation and alliance questions answered through
// the scripted game server on 127.0.0.1 (237 with the hero's UID, one question per proposing
// guild, a refused alliance answer that sends nothing, a question-only removal's empty chat line, the
// slogan answer's notice text), and the readers called directly: list pages, single members,
// the guild sync of a player, leaving, and the siege sign-up names, gate and stone levels and
// battle states.
#include <gtest/gtest.h>

#include <algorithm>

#include "buffer/NetBuffer.h"
#include "data/BinaryHelper.h"
#include "features/guild/SiegeWarMgr.h"
#include "features/guild/records/Gang.h"
#include "handlers/GuildSiegeHandlers.h"
#include "handlers/GameSessionHandler.h"
#include "handlers/SocialHandlersFixture.h"
#include "net/GameSession.h"
#include "net/PeerHarness.h"

namespace guildsiegehandlerstest {

namespace {

using handlertest::Message;
using Op = GAME_OPCODE;

// Each test starts as a member of guild 500, "Us", with an empty guild list and a reset siege
// model. Messages either come from a scripted peer over a real session or are built by hand and
// passed to Run, and the tests then check the models, the message boxes, the prompts and the
// events gathered in seen.
class GuildSiegeHandlersTest : public socialtest::SocialHandlersTest {
protected:
    void SetUp() override {
        SocialHandlersTest::SetUp();
        GuildSiegeHandlers::Register(table);
        Hero::Instance().m_gang = std::make_unique<Gang>();
        gang().m_selfGangId(500);
        gang().m_selfGangName("Us");
        // The guild list is static and the siege manager is a singleton, so both outlive a test.
        // They are cleared here and again in TearDown so that no entry carries over into the next
        // test.
        Gang::m_GangDic.clear();
        SiegeWarMgr::Instance().Reset();
        bus.AddEventHandlerOfObj(this, [this](const MPEventArgs& e) { seen.push_back(e); });
    }
    void TearDown() override {
        Hero::Instance().m_gang.reset();
        Gang::m_GangDic.clear();
        SiegeWarMgr::Instance().Reset();
        SocialHandlersTest::TearDown();
    }
    // The texts the handlers look up by id. {0} and {1} are filled in, giving "Cat invites you to
    // Wolves", while the alliance question is joined from pieces: the coloured guild name, "
    // asks", " for an alliance", a line break and "Agree?". Changing a text here means changing
    // the expected strings in the tests.
    std::map<uint32_t, std::string> Texts() const override {
        return {{5638, "{0} invites you to {1}"}, {6281, "Yes"}, {6282, "No"}, {10631, "Agree"}, {10632, "Refuse"},
                {12630, " asks"}, {17200, " for an alliance"}, {12687, "Agree?"}, {1634, "notice changed"},
                {1643, "you left"}, {867, "none"}};
    }
    void AddTables(std::vector<std::string>& layouts, std::vector<fixtures::TableValues>& tables,
                   nlohmann::json& texts) override {
        // The base fixture's tables go in first and stay; the siege table is added behind them.
        SocialHandlersTest::AddTables(layouts, tables, texts);
        layouts.push_back("siege.layout");
        nlohmann::json rows = nlohmann::json::array();
        // Row 1 becomes type 101 with exampleid 10, and row 7 type 107 with exampleid 70. The
        // exampleid is the key under which the gate and stone test finds its buildings, and the
        // ten rows there give six gates and four stones.
        for (uint32_t id = 1; id <= 10; ++id) rows.push_back({{"Id", id}, {"type", 100 + id}, {"exampleid", 10 * id}});
        tables.push_back({"UpExample", rows});
    }
    static Gang& gang() { return *Hero::Instance().m_gang; }
    // Counts from the start of the test, since seen is not emptied between messages. An expected 2
    // after a second message therefore means one more post, not two new ones.
    size_t Count(MPETypes type) const {
        return static_cast<size_t>(std::count_if(seen.begin(), seen.end(), [type](const MPEventArgs& e) { return e.Type == type; }));
    }
    // A guild list entry: the guild record (row codec), the master's short form, u16 members, bool applying.
    static void WriteEntry(Message& m, uint32_t guildId, const std::string& name, bool applying) {
        // The record is written by GuildInformation's own codec instead of field by field, so the
        // bytes follow the row layout. Fields not set here keep their defaults. The master is
        // player 9 in every entry.
        GuildInformation info;
        info.Id = guildId;
        info.name = name;
        NetBuffer record;
        info.SaveToBuffer(record);
        m.Packet()->Append(record.ReadableBytes());
        WriteMember(m, 9, "Master");
        m.W(uint16_t{12}, applying);
    }
    // The member's short form in wire order. The player id comes first, four bytes wide, which
    // lets a reader decide whether it knows the member before it reads the rest. The order and the
    // integer widths must match the reader, or each later field shifts.
    static void WriteMember(Message& m, uint32_t playerId, const std::string& name) {
        m.W(playerId, name, uint32_t{30}, uint8_t{1}, uint8_t{0}, uint64_t{1000}, true, uint64_t{0}, uint32_t{500},
            std::string("Us"));
    }

    // The events in the order they were posted, so a search from the front finds the earliest of a
    // type.
    std::vector<MPEventArgs> seen;
};

// Runs against the peer's script, so each wait pumps the client until the effect of a message
// shows. The script and the steps below must keep the same order.
TEST_F(GuildSiegeHandlersTest, QuestionsAreAnsweredOnceAndAQuestionOnlyRemovalSendsAnEmptyLine) {
    PeerSession session("guild_questions.json");
    nettest::ScriptedPeer& peer = session.peer;
    nettest::Client& client = session.client;

    ASSERT_TRUE(client.PumpUntil(BoxShown)) << peer.Output();
    EXPECT_NE(Dump().find("Cat invites you to Wolves"), std::string::npos) << Dump();
    // The invitation has no way out except its buttons, so it has to be answered.
    EXPECT_FALSE(Box()->CanClose);
    ASSERT_TRUE(Press("btn_confirm"));

    // Two proposals of the same guild, then a marker: one question is open.
    ASSERT_TRUE(client.PumpUntil([] { return SiegeWarMgr::Instance().m_playerDieCount == 5; })) << peer.Output();
    // The marker arrives after both proposals, so by now the second one has been handled too.
    // Without it the test could look at the box before the duplicate came in.
    ASSERT_TRUE(BoxShown());
    EXPECT_EQ(Box()->Description.Get()->Text(), "[F3A059]Foxes[-] asks for an alliance\nAgree?");
    // Open questions are held per proposing guild, which is how the second proposal is recognised
    // as a repeat.
    EXPECT_EQ(gang().Dic_UnionMsgBox.size(), 1u);
    ASSERT_TRUE(Press("btn_cancel"));
    // Answering takes the guild out of the map at once, without waiting for the peer.
    EXPECT_TRUE(gang().Dic_UnionMsgBox.empty());

    ASSERT_TRUE(client.PumpUntil([&] { return std::count(prompts.begin(), prompts.end(), "notice changed") == 1; }))
        << peer.Output();
    client.session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
    EXPECT_TRUE(peer.Finish()) << peer.Output();
}

// Keys 0 and 1 stand for an earlier page and must be gone afterwards. The applied list is replaced
// in the same way: 3 is dropped, and 72 is noted because its entry has the applying flag set.
TEST_F(GuildSiegeHandlersTest, AListPageReplacesEarlierPagesAndNotesTheGuildsAppliedTo) {
    Gang::m_GangDic[0] = std::make_shared<GangInformation>();
    Gang::m_GangDic[1] = std::make_shared<GangInformation>();
    gang().m_selfApplyList = {3};
    Message m(Op::SMSG_GUILD_GET_LIST_RESP);
    // The 20 is the key of the page's first entry and the following ones count up from it, so Owls
    // lands at 20 and Bats at 21. No entry count is written; the entries run to the end of the
    // message.
    m.W(uint32_t{20}, false);
    WriteEntry(m, 71, "Owls", false);
    WriteEntry(m, 72, "Bats", true);
    Run(m);
    EXPECT_EQ(m.Left(), 0);
    ASSERT_EQ(Gang::m_GangDic.size(), 2u);
    EXPECT_EQ(Gang::m_GangDic.at(20)->mName(), "Owls");
    EXPECT_EQ(Gang::m_GangDic.at(21)->m_GangId(), 72u);
    EXPECT_EQ(Gang::m_GangDic.at(21)->masterInfo.m_CharacterName, "Master");
    EXPECT_EQ(gang().m_selfApplyList, std::vector<uint32_t>{72});
    EXPECT_EQ(Count(MPETypes::RefreshGangList), 1u);
}

TEST_F(GuildSiegeHandlersTest, OneMemberIsReadWholeOnlyForAKnownMember) {
    // Indexing creates member 8, which makes it the one known member. The stranger below has id 9.
    gang().m_factionMembers[8].m_CharacterName = "Old";
    Message stranger(Op::SMSG_GUILD_GET_ONE_MEMBER_RESP);
    WriteMember(stranger, 9, "Stranger");
    // Taken before Run, because reading uses the message up. The handler stops after the four-byte
    // id of a stranger and leaves the rest unread, yet still posts the refresh.
    const int whole = stranger.Left();
    Run(stranger);
    EXPECT_EQ(stranger.Left(), whole - 4) << "only the player id is read";
    EXPECT_EQ(gang().m_factionMembers.size(), 1u);
    EXPECT_EQ(Count(MPETypes::RefreshSelfGangMemberList), 1u);

    Message member(Op::SMSG_GUILD_GET_ONE_MEMBER_RESP);
    WriteMember(member, 8, "New");
    // Follows the short form and is read for a known member only. The int8_t 1 is the title
    // checked below, and Left() at 0 shows that both parts were consumed.
    member.W(uint32_t{8}, uint32_t{500}, int8_t{1}, int64_t{0});  // the guild record (row codec: fixed widths)
    Run(member);
    EXPECT_EQ(member.Left(), 0);
    EXPECT_EQ(gang().m_factionMembers.at(8).m_CharacterName, "New");
    EXPECT_EQ(gang().m_factionMembers.at(8).m_guildMemberInfo.guildTitle, 1);
    EXPECT_EQ(Count(MPETypes::RefreshSelfGangMemberList), 2u);
}

// Player 9 is not shown, so reading ends after the eight-byte id and nothing is updated, but the
// event is posted all the same. Player 2 is shown and gets the guild id, title and name.
TEST_F(GuildSiegeHandlersTest, AGuildSyncUpdatesAShownPlayerAndAlwaysPosts) {
    playertest::CastingPlayer* ann = Other(2);
    Message unknown(Op::SMSG_GUILD_SYNC_PLAYER_INFO);
    unknown.W(Id(10, 9), uint32_t{40}, int8_t{2}, std::string("Owls"));
    const int whole = unknown.Left();
    Run(unknown);
    EXPECT_EQ(unknown.Left(), whole - 8);
    EXPECT_EQ(Count(MPETypes::PlayerRefreshGanginfo), 1u);

    Message shown(Op::SMSG_GUILD_SYNC_PLAYER_INFO);
    shown.W(Id(10, 2), uint32_t{40}, int8_t{2}, std::string("Owls"));
    Run(shown);
    // An assertion rather than an expectation, because the next lines dereference the player's
    // guild model.
    ASSERT_TRUE(ann->player()->m_gang);
    EXPECT_EQ(ann->player()->m_gang->m_selfGangId(), 40u);
    EXPECT_EQ(ann->player()->m_gang->m_selfGangTitle, 2);
    EXPECT_EQ(ann->player()->GangName(), "Owls");
    EXPECT_EQ(Count(MPETypes::PlayerRefreshGanginfo), 2u);
}

// The same message serves for anyone who leaves. Another player's id just removes that member,
// with no prompt and with guild 500 kept; the hero's own UID clears the guild id, the name and the
// whole member list.
TEST_F(GuildSiegeHandlersTest, LeavingComparesTheLocalPlayersUid) {
    gang().m_factionMembers[7].m_PlayerId = 7;
    gang().m_factionMembers[1].m_PlayerId = 1;
    Message other(Op::SMSG_GUILD_LEAVE_RESP);
    other.W(uint32_t{7}, std::string("Ann"));
    Run(other);
    EXPECT_EQ(gang().m_factionMembers.count(7), 0u);
    EXPECT_EQ(gang().m_selfGangId(), 500u);

    Message self(Op::SMSG_GUILD_LEAVE_RESP);
    self.W(kHero.UID(), std::string("Me"));
    Run(self);
    EXPECT_EQ(prompts, std::vector<std::string>{"you left"});
    EXPECT_EQ(gang().m_selfGangId(), 0u);
    EXPECT_TRUE(gang().m_selfGangName().empty());
    EXPECT_TRUE(gang().m_factionMembers.empty());
    EXPECT_EQ(Count(MPETypes::SelfLeaveGang), 1u);
    EXPECT_EQ(Count(MPETypes::EXITTOWARR), 1u);
    auto left = std::find_if(seen.begin(), seen.end(), [](const MPEventArgs& e) { return e.Type == MPETypes::EXITTOWARR; });
    ASSERT_NE(left, seen.end());
    // The event carries the old name, so the handler has to take it before it clears the model.
    // Read afterwards it would be empty.
    EXPECT_EQ(left->Param<std::string>(0), "Us") << "the guild left, named before it is forgotten";
}

// One running story, in which each message depends on the state the last one left. The applied
// list goes from {61, 62} to {62} on the refusal, to empty on the cancellation, to {63} on the new
// application, and to empty again on acceptance.
TEST_F(GuildSiegeHandlersTest, MembershipAnswersChangeTheOwnGuildAndTheAppliedList) {
    gang().m_selfApplyList = {61, 62};
    Message refused(Op::SMSG_GUILD_APPLY_RESP);
    // The last field says whether the application was accepted. False removes guild 61 from the
    // list and leaves the own guild at 500.
    refused.W(kHero.UID(), std::string("Me"), uint32_t{61}, std::string("Owls"), false);
    Run(refused);
    EXPECT_EQ(gang().m_selfApplyList, std::vector<uint32_t>{62});
    EXPECT_EQ(gang().m_selfGangId(), 500u);

    Message cancelled(Op::SMSG_GUILD_APPLY_CANCEL_RESP);
    cancelled.W(uint32_t{62});
    Run(cancelled);
    EXPECT_TRUE(gang().m_selfApplyList.empty());

    Message applied(Op::SMSG_GUILD_APPLY);
    applied.W(uint32_t{63}, std::string("Bats"), kHero.UID(), std::string("Me"));
    Run(applied);
    EXPECT_EQ(gang().m_selfApplyList, std::vector<uint32_t>{63});
    EXPECT_EQ(Count(MPETypes::RefreshGangApply), 2u);

    Message accepted(Op::SMSG_GUILD_APPLY_RESP);
    accepted.W(kHero.UID(), std::string("Me"), uint32_t{63}, std::string("Bats"), true);
    Run(accepted);
    EXPECT_EQ(gang().m_selfGangId(), 63u);
    EXPECT_TRUE(gang().m_selfApplyList.empty());
    // Two posts with a single acceptance among the messages, so this event does not count guilds
    // joined.
    EXPECT_EQ(Count(MPETypes::JoinGangSuccess), 2u);

    gang().m_factionMembers[7].m_PlayerId = 7;
    Message kicked(Op::SMSG_GUILD_KICK_RESP);
    // The kicker's id and name come first, then those of the member kicked. It is the second pair
    // that decides: member 7 is removed and the hero stays in guild 63.
    kicked.W(uint32_t{1}, std::string("Boss"), uint32_t{7}, std::string("Ann"));
    Run(kicked);
    EXPECT_TRUE(gang().m_factionMembers.empty());
    EXPECT_EQ(gang().m_selfGangId(), 63u);
    Message selfKicked(Op::SMSG_GUILD_KICK_RESP);
    selfKicked.W(uint32_t{9}, std::string("Boss"), kHero.UID(), std::string("Me"));
    Run(selfKicked);
    EXPECT_EQ(gang().m_selfGangId(), 0u);
    // Still one after two kicks, so removing another member does not post it.
    EXPECT_EQ(Count(MPETypes::SelfLeaveGang), 1u);

    Message created(Op::SMSG_GUILD_CREATE_RESP);
    // The answer brings the new guild's id and nothing else. GETGANGDATA is posted along with the
    // success event.
    created.W(uint32_t{64});
    Run(created);
    EXPECT_EQ(gang().m_selfGangId(), 64u);
    EXPECT_EQ(Count(MPETypes::CreateGangSuccess), 1u);
    EXPECT_EQ(Count(MPETypes::GETGANGDATA), 1u);
}

// Unlike a list page, a search result travels inside its event, keyed from 0 by position, and
// m_GangDic stays empty. Guild 72 is already in the applied list and must not be added a second
// time.
TEST_F(GuildSiegeHandlersTest, ASearchPostsItsOwnMapAndNotesEachAppliedGuildOnce) {
    gang().m_selfApplyList = {72};
    Message m(Op::SMSG_GUILD_SEARCH_RESP);
    WriteEntry(m, 71, "Owls", false);
    // In a search each entry is followed by a further bool, besides the applying flag inside the
    // entry, which is false for both here. Leaving one out would shift every entry after it.
    m.W(false);
    WriteEntry(m, 72, "Bats", false);
    m.W(true);
    Run(m);
    EXPECT_EQ(m.Left(), 0);
    EXPECT_EQ(gang().m_selfApplyList, std::vector<uint32_t>{72});
    EXPECT_TRUE(Gang::m_GangDic.empty()) << "the shared list is left alone";
    auto it = std::find_if(seen.begin(), seen.end(), [](const MPEventArgs& e) { return e.Type == MPETypes::RefreshSearchGangList; });
    ASSERT_NE(it, seen.end());
    const auto& found = it->Param<Gang::GangMap>(0);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found.at(0)->mName(), "Owls");
    EXPECT_EQ(found.at(1)->m_GangId(), 72u);
}

TEST_F(GuildSiegeHandlersTest, AQuestionOnlyRemovalClosesTheOpenAllianceQuestion) {
    Message proposal(Op::SMSG_GUILD_UNION);
    proposal.W(uint32_t{500}, uint32_t{88}, std::string("Foxes"));
    Run(proposal);
    ASSERT_NE(Box(), nullptr);
    ASSERT_EQ(gang().Dic_UnionMsgBox.count(88), 1u);
    Message removal(Op::SMSG_GUILD_SOCIAL_REMOVE_RESP);
    // The proposing guild's id, 88, comes first and picks the open question to close.
    removal.W(uint32_t{88}, std::string("Us"), uint32_t{0}, std::string("Foxes"), uint32_t{0});
    Run(removal);
    // Either outcome will do: the box may be gone already or still be there in a closed state.
    EXPECT_TRUE(Box() == nullptr || Box()->IsClosed());
    EXPECT_TRUE(gang().Dic_UnionMsgBox.empty());
    EXPECT_EQ(Count(MPETypes::WARALLIANCE_DIPLOMACY_OPERATION), 1u);
    EXPECT_EQ(Count(MPETypes::RefreshGangList), 1u);
    EXPECT_EQ(Count(MPETypes::FRIENDCOUNT), 1u);
}

// The hero cleared (its guild model with it) while an alliance question is open: answering
// and closing the box afterwards reach no model.
TEST_F(GuildSiegeHandlersTest, AnAllianceQuestionOutlivingTheGuildModelTouchesNothing) {
    Message proposal(Op::SMSG_GUILD_UNION);
    proposal.W(uint32_t{500}, uint32_t{88}, std::string("Foxes"));
    Run(proposal);
    ASSERT_TRUE(BoxShown());
    // The box stays open while its guild model goes away, so its callbacks run with m_gang null.
    // They must not rely on the model that existed when the question was asked.
    Hero::Instance().m_gang.reset();
    ASSERT_TRUE(Press("btn_confirm"));
    EXPECT_FALSE(BoxShown());
    EXPECT_EQ(Count(MPETypes::RefreshGangList), 0u) << "no model to refresh";
}

TEST_F(GuildSiegeHandlersTest, GuildInformationGoesToTheOwnRecordAListedEntryOrANewEntry) {
    Gang::m_GangDic[4] = std::make_shared<GangInformation>();
    // Listed under key 4 but with guild id 71, so the entry has to be found by its id and not by
    // its key. A lookup by key would miss it and add a second entry at 71.
    Gang::m_GangDic[4]->m_GangId(71);
    for (auto [guildId, name] : {std::pair{500u, "Us again"}, std::pair{71u, "Owls"}, std::pair{72u, "Bats"}}) {
        Message m(Op::SMSG_GUILD_GET_INFO_RESP);
        WriteEntry(m, guildId, name, false);
        Run(m);
        EXPECT_EQ(m.Left(), 0);
    }
    EXPECT_EQ(gang().m_selfGangName(), "Us again");
    EXPECT_EQ(Gang::m_GangDic.at(4)->mName(), "Owls");
    ASSERT_EQ(Gang::m_GangDic.count(72), 1u) << "a guild not listed goes under its id";
    EXPECT_EQ(Gang::m_GangDic.at(72)->mName(), "Bats");
    std::vector<uint32_t> posted;
    for (const MPEventArgs& e : seen)
        if (e.Type == MPETypes::REFRESHGANGDATA) posted.push_back(e.Param<uint32_t>(0));
    // One event per message, each with the id of the guild it was about, whichever of the three
    // places took the data.
    EXPECT_EQ(posted, (std::vector<uint32_t>{500, 71, 72}));
}

// A name answer can belong to the owner or to a signed-up guild, and which one depends on the
// sign-up list before it. Without an owner the first answer already names guild 61; with owner 60
// the first answer is the owner's and 61 follows.
TEST_F(GuildSiegeHandlersTest, TheSignUpListTakesTheOwnersNameFirst) {
    SiegeWarMgr& siege = SiegeWarMgr::Instance();
    Message noOwner(Op::SMSG_SIEGEWAR_INFO);
    // The leading 0 means no owner, so the owner's guild and master both show the text "none". The
    // closing pair gives guild 61 its count of 30.
    noOwner.W(uint32_t{0}, uint32_t{1}, uint8_t{1}, uint32_t{0}, uint32_t{61}, uint8_t{1}, uint32_t{61}, uint32_t{30});
    Run(noOwner);
    EXPECT_EQ(siege.m_oldGuildName, "none");
    EXPECT_EQ(siege.m_masterInfo.m_CharacterName, "none");
    EXPECT_EQ((*siege.dataList.Find(61))->ranking, 1u);
    EXPECT_EQ((*siege.dataList.Find(61))->count, 30u);
    Message name(Op::SMSG_SIEGEWAR_GUILD_GET_NAME_RESP);
    name.W(uint32_t{61}, std::string("Owls"));
    Run(name);
    EXPECT_EQ((*siege.dataList.Find(61))->name, "Owls");
    EXPECT_EQ(siege.m_oldGuildName, "none");

    Message withOwner(Op::SMSG_SIEGEWAR_INFO);
    withOwner.W(uint32_t{60}, uint32_t{5}, uint8_t{1}, uint32_t{1}, uint32_t{61}, uint8_t{0});
    Run(withOwner);
    EXPECT_EQ(siege.m_status, SiegeWarMgr::ActvtStatus::Playing);
    Message owner(Op::SMSG_SIEGEWAR_GUILD_GET_NAME_RESP);
    // The owner's answer is longer than a slot's: the master's id and name follow the guild's.
    // Left() at 0 checks that this second half is read too.
    owner.W(uint32_t{60}, std::string("Lions"), uint32_t{4}, std::string("Rex"));
    Run(owner);
    EXPECT_EQ(owner.Left(), 0);
    EXPECT_EQ(siege.m_oldGuildName, "Lions");
    EXPECT_EQ(siege.m_masterInfo.m_PlayerId, 4u);
    EXPECT_EQ(siege.m_masterInfo.m_CharacterName, "Rex");
    Message slot(Op::SMSG_SIEGEWAR_GUILD_GET_NAME_RESP);
    slot.W(uint32_t{61}, std::string("Owls2"));
    Run(slot);
    EXPECT_EQ((*siege.dataList.Find(61))->name, "Owls2");
    EXPECT_EQ((*siege.dataList.Find(61))->ranking, 2u);
    EXPECT_EQ(Count(MPETypes::SiegeRefreshOldName), 1u);
    EXPECT_EQ(Count(MPETypes::SiegeRefreshName), 2u);
}

// Both maps are filled from the whole table, so there are six gates and four stones although the
// message names just one of each. Buildings without levels in the message are still present.
TEST_F(GuildSiegeHandlersTest, GatesAndStonesAreRebuiltAndOnlyStonesTakeRecovery) {
    SiegeWarMgr& siege = SiegeWarMgr::Instance();
    Message m(Op::SMSG_SIEGEWAR_INTENSIFY_INFO);
    // Three buildings follow, each with its key, a number of pairs, and then the pairs of kind and
    // level. Kind 1 is hit points, 2 defense and 3 recovery.
    m.W(uint8_t{3});
    m.W(int32_t{10}, uint8_t{3}, int32_t{1}, int32_t{4}, int32_t{2}, int32_t{5}, int32_t{3}, int32_t{6});  // gate 1
    // The recovery pair gives 7. Kind 9 is unknown and its 8 changes no level checked here, but it
    // must still be read, as must all of building 99, to keep the next fields in place.
    m.W(int32_t{70}, uint8_t{2}, int32_t{3}, int32_t{7}, int32_t{9}, int32_t{8});                       // stone 7
    m.W(int32_t{99}, uint8_t{1}, int32_t{1}, int32_t{1});                                                // neither
    Run(m);
    EXPECT_EQ(m.Left(), 0);
    EXPECT_EQ(siege.doorDicDatas.size(), 6u);
    EXPECT_EQ(siege.stoneDicDatas.size(), 4u);
    const auto& gate = *siege.doorDicDatas.at(10);
    EXPECT_EQ(gate.type, 101);
    EXPECT_EQ(gate.hpLv, 4);
    EXPECT_EQ(gate.defenseLv, 5);
    const auto& stone = *siege.stoneDicDatas.at(70);
    EXPECT_EQ(stone.recoversLv, 7);
    EXPECT_EQ(stone.hpLv, 0);
    EXPECT_EQ(Count(MPETypes::SiegeRefreshDefenseDic), 1u);
    EXPECT_EQ(Count(MPETypes::SiegeRefreshDefenseDicOneData), 3u);
}

TEST_F(GuildSiegeHandlersTest, ABattleStateWithStandingBuildingsChangesNothingButPostsPerPair) {
    SiegeWarMgr& siege = SiegeWarMgr::Instance();
    // Only buildings with an entry here are tracked. The message also names 33, which is left out
    // of siegeWarEntitys but still gets its event, hence three posts for two stored states.
    siege.siegeWarBuildingIcon[31] = {};
    siege.siegeWarBuildingIcon[32] = {};
    siege.m_oldGuild = 500;
    siege.m_oldGuildName = "Us";
    // The battle list is made up of the owner, 500, and the guild signed up here, 600, which gives
    // it two entries.
    auto signedUp = std::make_shared<SiegeWarJoinFormSlotData>();
    signedUp->guild = 600;
    siege.dataList.Set(600, signedUp);
    Message m(Op::SMSG_SIEGEWAR_BATTLE_INFO);
    m.W(false, uint32_t{600}, uint32_t{500}, uint32_t{90}, true, uint32_t{31}, uint32_t{1}, uint32_t{32}, uint32_t{1},
        uint32_t{33}, uint32_t{1});
    Run(m);
    EXPECT_EQ((siege.siegeWarEntitys), (std::map<uint32_t, uint32_t>{{31, 1}, {32, 1}}));
    EXPECT_EQ(Count(MPETypes::SiegeRefreshEntitysData), 3u);
    EXPECT_EQ(siege.curOccTime, 90u) << "the own guild occupies";
    EXPECT_TRUE(siege.OccView);
    ASSERT_EQ(siege.playingDataList.size(), 2u);
    EXPECT_EQ((*siege.playingDataList.Find(500))->attacker, 1u);
    EXPECT_EQ((*siege.playingDataList.Find(600))->attacker, 0u);
    EXPECT_EQ(siege.LeftView, 1u) << "held open: the battle goes on";

    Message destroyed(Op::SMSG_SIEGEWAR_BATTLE_INFO);
    // The building state of 32 drops from 1 to 0. The occupying guild is now 600 and not the
    // hero's, so although 90 is sent again, curOccTime goes back to 0 and the view closes.
    destroyed.W(false, uint32_t{600}, uint32_t{600}, uint32_t{90}, false, uint32_t{32}, uint32_t{0});
    Run(destroyed);
    EXPECT_EQ(siege.siegeWarEntitys.at(32), 0u);
    EXPECT_EQ(siege.curOccTime, 0u);
    EXPECT_FALSE(siege.OccView);
    EXPECT_EQ(siege.LeftView, 1u) << "the battle's end leaves it at 1";
}

} // namespace

} // namespace guildsiegehandlerstest
