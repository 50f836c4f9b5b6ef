// The siege war manager against the scripted game server on 127.0.0.1: the name requests of
// an info message in message order and the replies matched by order, the participants with
// and without an occupier, the side switch's view and the building reset, and the devil
// land's entry confirmation with its toll.
#include <gtest/gtest.h>

#include <algorithm>

#include "data/ChequeType.h"
#include "data/ObjectDef.h"
#include "features/guild/SiegeWarMgr.h"
#include "features/guild/records/Gang.h"
#include "handlers/GameSessionHandler.h"
#include "handlers/GuildSiegeHandlers.h"
#include "handlers/SocialHandlersFixture.h"
#include "net/GameSession.h"
#include "net/PeerHarness.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "features/guild/GuildModule.h"
#include "features/guild/siege/SiegeWarStatusViews.h"

namespace siegewarmgrtest {

namespace {

using handlertest::Message;
using Op = GAME_OPCODE;

constexpr uint32_t kOwnGuild = 500;

// Tests drive the manager in two ways: Run hands a built message straight to the registered
// handler, while Session lets a scripted peer send it over a real connection. The events of both
// paths end up in seen.
class SiegeWarMgrTest : public socialtest::SocialHandlersTest {
protected:
    void SetUp() override {
        SocialHandlersTest::SetUp();
        GuildSiegeHandlers::Register(table);
        GuildModule::Install();  // the battle notices' classes
        Hero::Instance().m_gang = std::make_unique<Gang>();
        Hero::Instance().m_gang->m_selfGangId(kOwnGuild);
        SiegeWarMgr::Instance().Reset();
        // Collects the events of the fixture's bus from here on. A Session adds the client's own
        // bus to the same list, so Count covers both.
        bus.AddEventHandlerOfObj(this, [this](const MPEventArgs& e) { seen.push_back(e); });
    }
    void TearDown() override {
        Hero::Instance().m_gang.reset();
        SiegeWarMgr::Instance().Reset();
        GuildModule::Uninstall();
        SocialHandlersTest::TearDown();
    }
    std::map<uint32_t, std::string> Texts() const override {
        return {{867, "none"}, {802, "OK"}, {800, "Cancel"}, {15807, "gold short"}, {16058, "enter for {0}"}, {16057, "barred"},
                {16070, "attack now"}, {16071, "defend now"}};
    }
    // Counts over the whole test, as seen is not emptied between steps; an expected 1 therefore
    // also means that the event did not come a second time.
    size_t Count(MPETypes type) const {
        return static_cast<size_t>(std::count_if(seen.begin(), seen.end(), [type](const MPEventArgs& e) { return e.Type == type; }));
    }
    static void SetGold(int64_t gold) {
        Hero::Instance().SetS64Value(ObjectDef::S64CURRENCY(ObjectDef::CHEQUE2CURRENCY(ChequeType::Gold)), gold);
    }
    // The participants' guilds and sides in their order.
    static std::vector<std::pair<uint32_t, uint32_t>> Participants() {
        // The order is part of what is checked: guilds come out as they were put in, for example
        // 15, 12, 14, not sorted by id. The second number is 0 for the defender and 1 for an
        // attacker.
        std::vector<std::pair<uint32_t, uint32_t>> out;
        for (const auto& [guild, record] : SiegeWarMgr::Instance().winDataList) out.emplace_back(guild, record->attacker);
        return out;
    }
    // Gives an empty string when no box is open or it has no description, so a comparison fails
    // with a readable text instead of a null access.
    static std::string BoxText() { return Box() && Box()->Description.Get() ? Box()->Description.Get()->Text() : ""; }

    struct Session {
        // The peer is built first because its port is needed to connect. The constructor merely
        // starts the connection; the test's own PumpUntil completes it and carries the script on.
        // The test is held by reference and must outlive the session, as it does for a local in
        // its body.
        Session(SiegeWarMgrTest& test, const std::string& script) : peer(script) {
            handler.InitPacketHandlerTable();
            client.bus->AddEventHandlerOfObj(&test, [&test](const MPEventArgs& e) { test.seen.push_back(e); });
            client.session->ConnectServer("127.0.0.1", peer.Port());
        }
        nettest::ScriptedPeer peer;
        nettest::Client client;
        GameSessionHandler handler;
    };

public:
    std::vector<MPEventArgs> seen;
};

// A 798 request naming the guild.
std::string ExpectName(uint32_t guild) {
    // The fragment ends in a comma, so another step has to follow it in the script.
    return R"({"step": "expect", "opcode": 798, "layout": [["guild", "u32"]], "checks": {"guild": )" +
           std::to_string(guild) + "}},";
}

TEST_F(SiegeWarMgrTest, NamesAreAskedInMessageOrderAndTheFirstReplyIsTheOccupiers) {
    // The info holds the occupier (7), the stage, a count of 5 and then pairs of place and guild.
    // The requests are expected for 7 first and then for 15, 12, 14, 11, 13, the order of the
    // pairs, not of the ids.
    std::string script = R"({"steps": [
      {"step": "expect", "opcode": 9},
      {"step": "send", "opcode": 796, "fields": [["u32", 7], ["u32", 1], ["u8", 5],
        ["u32", 0], ["u32", 15], ["u32", 1], ["u32", 12], ["u32", 2], ["u32", 14], ["u32", 3], ["u32", 11],
        ["u32", 4], ["u32", 13], ["u8", 1], ["u32", 12], ["u32", 40]]},)";
    for (uint32_t guild : {7u, 15u, 12u, 14u, 11u, 13u}) script += ExpectName(guild);
    script += R"(
      {"step": "send", "opcode": 799, "fields": [["u32", 7], ["string", "Lions"], ["u32", 4], ["string", "Rex"]]},
      {"step": "send", "opcode": 799, "fields": [["u32", 12], ["string", "Owls"]]},
      {"step": "send", "opcode": 795, "fields": [["bool", false], ["u32", 7], ["u32", 0], ["u32", 0], ["bool", true]]},
      {"step": "expect", "opcode": 788, "checks": {"payload_len": 0}},
      {"step": "send", "opcode": 796, "fields": [["u32", 0], ["u32", 4], ["u8", 5],
        ["u32", 0], ["u32", 21], ["u32", 1], ["u32", 22], ["u32", 2], ["u32", 23], ["u32", 3], ["u32", 24],
        ["u32", 4], ["u32", 25], ["u8", 0]]},)";
    // The second info has occupier 0, for which no name is asked: five requests follow here
    // against six after the first.
    for (uint32_t guild : {21u, 22u, 23u, 24u, 25u}) script += ExpectName(guild);
    script += R"(
      {"step": "send", "opcode": 797, "fields": [["u32", 5]]}
    ]})";
    Session session(*this, script);
    // The 797 is the script's last step and sets the count to 5. Messages are handled in order, so
    // seeing 5 means that everything sent before it has been dealt with.
    ASSERT_TRUE(session.client.PumpUntil([] { return SiegeWarMgr::Instance().m_playerDieCount == 5; })) << session.peer.Output();
    session.client.session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
    EXPECT_TRUE(session.peer.Finish()) << session.peer.Output();
    Step();

    SiegeWarMgr& siege = SiegeWarMgr::Instance();
    EXPECT_EQ(Count(MPETypes::SiegeRefreshOldName), 1u);
    EXPECT_EQ(Count(MPETypes::SiegeRefreshName), 1u);
    // The id from the first reply stays although the last info has no occupier; the two names
    // below are what turn to "none".
    EXPECT_EQ(siege.m_masterInfo.m_PlayerId, 4u);
    EXPECT_EQ(siege.m_status, SiegeWarMgr::ActvtStatus::Prepare);
    EXPECT_EQ(siege.m_oldGuildName, "none") << "no occupier in the last info";
    EXPECT_EQ(siege.m_masterInfo.m_CharacterName, "none");
    ASSERT_EQ(siege.dataList.size(), 5u);
    // Places travel from 0 and are kept from 1: guild 21 was sent with 0.
    EXPECT_EQ((*siege.dataList.Find(21))->ranking, 1u);
    // The battle info after the first message: the occupier defends, the first three attack.
    siege.m_oldGuildName = "Lions";
    siege.m_oldGuild = 7;
    siege.InitPrepareData();
    EXPECT_EQ(Participants(), (std::vector<std::pair<uint32_t, uint32_t>>{{7, 0}, {21, 1}, {22, 1}, {23, 1}}));
    // The name decides whether there is an occupier, as m_oldGuild is still 7 here. Without one,
    // the first signed-up guild, 21, defends and the next three attack, so four take part either
    // way and 25 stays out.
    siege.m_oldGuildName = "none";
    siege.InitPrepareData();
    EXPECT_EQ(Participants(), (std::vector<std::pair<uint32_t, uint32_t>>{{21, 0}, {22, 1}, {23, 1}, {24, 1}}));
}

TEST_F(SiegeWarMgrTest, TheFirstReplyFillsTheOccupierAndTheNextTheSignedUpGuilds) {
    SiegeWarMgr& siege = SiegeWarMgr::Instance();
    Message info(Op::SMSG_SIEGEWAR_INFO);
    info.W(uint32_t{7}, uint32_t{5}, uint8_t{4}, uint32_t{0}, uint32_t{15}, uint32_t{1}, uint32_t{12}, uint32_t{2},
           uint32_t{14}, uint32_t{3}, uint32_t{11}, uint8_t{0});
    Run(info);
    Message owner(Op::SMSG_SIEGEWAR_GUILD_GET_NAME_RESP);
    owner.W(uint32_t{7}, std::string("Lions"), uint32_t{4}, std::string("Rex"));
    Run(owner);
    // The first reply carried the master's id and name as well; this one has just guild and name.
    // It fills the entry of the guild it names, 12, though 15 stands first in the list.
    Message slot(Op::SMSG_SIEGEWAR_GUILD_GET_NAME_RESP);
    slot.W(uint32_t{12}, std::string("Owls"));
    Run(slot);
    EXPECT_EQ(siege.m_oldGuildName, "Lions");
    EXPECT_EQ(siege.m_masterInfo.m_CharacterName, "Rex");
    EXPECT_EQ((*siege.dataList.Find(12))->name, "Owls");
    Message battle(Op::SMSG_SIEGEWAR_BATTLE_INFO);
    battle.W(false, uint32_t{7}, uint32_t{0}, uint32_t{0}, true);
    Run(battle);
    // Four guilds signed up, but with the occupier defending there is room for three attackers, so
    // 11, the last in the list, is left out.
    EXPECT_EQ(Participants(), (std::vector<std::pair<uint32_t, uint32_t>>{{7, 0}, {15, 1}, {12, 1}, {14, 1}}));
    EXPECT_EQ(siege.playingDataList.size(), 4u);
}

TEST_F(SiegeWarMgrTest, SwitchedSidesOpenTheSwitchViewAndTheNextInfoStartsFromAllStanding) {
    SiegeWarMgr& siege = SiegeWarMgr::Instance();
    // The keys of this map are the buildings that the next ordinary battle info starts from;
    // without them it would have nothing to mark as standing.
    siege.siegeWarBuildingIcon[31] = {};
    siege.siegeWarBuildingIcon[32] = {};
    Message info(Op::SMSG_SIEGEWAR_INFO);
    // No occupier and two guilds: 600 comes first and defends, the own guild comes second and
    // attacks. That choice leads to "attack now" in the notice.
    info.W(uint32_t{0}, uint32_t{5}, uint8_t{2}, uint32_t{0}, uint32_t{600}, uint32_t{1}, kOwnGuild, uint8_t{0});
    Run(info);
    Message switched(Op::SMSG_SIEGEWAR_BATTLE_INFO);
    // The leading true announces the switch. The message also names building 31, yet the entity
    // map is expected empty afterwards.
    switched.W(true, uint32_t{600}, uint32_t{0}, uint32_t{0}, true, uint32_t{31}, uint32_t{0});
    Run(switched);
    Step();
    EXPECT_EQ(Count(MPETypes::SiegeRefreshEntitysData), 1u);
    EXPECT_TRUE(siege.siegeWarEntitys.empty()) << "emptied by the switch";
    auto* view = dynamic_cast<SiegeWarSwitchView*>(Main().GetFormFromStack(CodeShare::FormType::FORM_TYPE_SIEGEWADSWITCH));
    ASSERT_TRUE(view) << Dump();
    EXPECT_EQ(view->hint.Get()->Text(), "attack now") << "an attacking own guild";
    // A window opened over the notice: its three seconds pass while it is covered, and it
    // closes once it is the top again.
    CodeShare::Form* cover = Main().PushForm("WarAllianceApplyForm", nullptr);
    ASSERT_NE(cover, nullptr);
    // At the stepped clock's 30 frames a second this is about 3.3 s, just over the notice's three.
    for (int frame = 0; frame < 100; ++frame) Step();
    EXPECT_NE(Main().GetFormFromStack(CodeShare::FormType::FORM_TYPE_SIEGEWADSWITCH), nullptr) << "covered: still open";
    cover->SafeClose();
    Step();
    EXPECT_EQ(Main().GetFormFromStack(CodeShare::FormType::FORM_TYPE_SIEGEWADSWITCH), nullptr);

    Message next(Op::SMSG_SIEGEWAR_BATTLE_INFO);
    // With a leading false the map is filled again, all known buildings at 1, and then the
    // message's pair is applied: 32 goes to 0 and 31 stays at 1, with nothing left over from the
    // switch.
    next.W(false, uint32_t{600}, uint32_t{0}, uint32_t{0}, true, uint32_t{32}, uint32_t{0});
    Run(next);
    EXPECT_EQ((siege.siegeWarEntitys), (std::map<uint32_t, uint32_t>{{31, 1}, {32, 0}}));
    EXPECT_EQ(siege.LeftView, 2u) << "held open: never ended";
}

// Three rounds of the same 50 toll: with 40 gold the box says so, with 60 it offers the entry and
// confirming sends 805, and with status 2 and a foreign holder it is barred whatever the gold.
TEST_F(SiegeWarMgrTest, TheEntryAsksTheSettingsAndConfirmsByGoldAndHolder) {
    SetGold(40);
    const std::string reply = R"({"step": "reply_rpc", "fields": [["u8", 1], ["u64", 0], ["u64", 0], ["u32", 999]]},)";
    const std::string barred = R"({"step": "reply_rpc", "fields": [["u8", 2], ["u64", 0], ["u64", 0], ["u32", 999]]},)";
    const std::string entry = R"({"step": "send", "opcode": 806, "fields": [["u64", 50]]},
      {"step": "expect", "opcode": 803, "rpc": true, "checks": {"payload_len": 8}},)";
    // The test sends this 793 itself to let the peer go on. It holds the next entry back until the
    // current box has been read and closed, and shows that confirming "gold short" or "barred"
    // sends no 805 before it.
    const std::string signal = R"({"step": "expect", "opcode": 793},)";
    Session session(*this, R"({"steps": [{"step": "expect", "opcode": 9},)" + entry + reply + signal + entry + reply +
                    R"({"step": "expect", "opcode": 805, "checks": {"payload_len": 0}},)" + entry + barred + signal +
                    R"({"step": "send", "opcode": 797, "fields": [["u32", 5]]}]})");
    nettest::Client& client = session.client;

    ASSERT_TRUE(client.PumpUntil(BoxShown)) << session.peer.Output();
    EXPECT_EQ(BoxText(), "gold short");
    ASSERT_TRUE(Press("btn_confirm"));
    // The gold must be raised before the signal goes out, as the peer answers it with the next
    // entry at once.
    SetGold(60);
    SiegeWarMgr::Instance().SendGetIntensifyInfo();
    ASSERT_TRUE(client.PumpUntil(BoxShown)) << session.peer.Output();
    EXPECT_EQ(BoxText(), "enter for 50");
    // No signal is needed after this press: the 805 it sends is what the peer waits for before the
    // third round.
    ASSERT_TRUE(Press("btn_confirm"));
    ASSERT_TRUE(client.PumpUntil(BoxShown)) << session.peer.Output();
    EXPECT_EQ(BoxText(), "barred") << "barred, and the own guild does not hold it";
    ASSERT_TRUE(Press("btn_confirm"));
    SiegeWarMgr::Instance().SendGetIntensifyInfo();
    ASSERT_TRUE(client.PumpUntil([] { return SiegeWarMgr::Instance().m_playerDieCount == 5; })) << session.peer.Output();
    session.client.session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
    EXPECT_TRUE(session.peer.Finish()) << session.peer.Output();
    EXPECT_EQ(SiegeWarMgr::Instance().m_DevilLandStatus, 2u);
    EXPECT_EQ(SiegeWarMgr::Instance().m_DevilLandGuildId, 999u);
}

TEST_F(SiegeWarMgrTest, ADefenceInfoShorterThanItsCountsIsCaughtByTheDispatcher) {
    plaf::LogCapture log;
    // Three buildings announced, one sent: the read runs out inside the second.
    Session session(*this, R"({"steps": [{"step": "expect", "opcode": 9},
      {"step": "send", "opcode": 794, "fields": [["u8", 3], ["i32", 10], ["u8", 1], ["i32", 1], ["i32", 2], ["i32", 20]]},
      {"step": "send", "opcode": 797, "fields": [["u32", 5]]}]})");
    ASSERT_TRUE(session.client.PumpUntil([] { return SiegeWarMgr::Instance().m_playerDieCount == 5; })) << session.peer.Output();
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error, "Handle session opcode[794] exception occurred"), 1u);
    // Has to be checked before the shutdown below, which ends the session on purpose. The marker
    // arriving after the broken 794 already shows that later messages are still handled.
    EXPECT_TRUE(session.client.disconnects.empty()) << "the session goes on";
    session.client.session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
    EXPECT_TRUE(session.peer.Finish()) << session.peer.Output();
}

TEST_F(SiegeWarMgrTest, AnEntryWhoseSettingsNeverComeShowsNothing) {
    // Must stand before the session, so that the request is stamped with the still clock and
    // cannot run out while the pump waits for the marker.
    plaf::FakeClockScope clock;  // the requests' time-out sweep moves only when told
    SetGold(60);
    plaf::LogCapture log;
    Session session(*this, R"({"steps": [{"step": "expect", "opcode": 9},
      {"step": "send", "opcode": 806, "fields": [["u64", 50]]},
      {"step": "expect", "opcode": 803, "rpc": true},
      {"step": "send", "opcode": 797, "fields": [["u32", 5]]}]})");
    ASSERT_TRUE(session.client.PumpUntil([] { return SiegeWarMgr::Instance().m_playerDieCount == 5; })) << session.peer.Output();
    // By now the marker has shown that the 803 reached the peer and stays unanswered. Six seconds
    // take it past its time-out, and the frames after it let the sweep run.
    plaf::Clock::Advance(6.0);
    for (int i = 0; i < 3; ++i) session.client.Frame();
    Step();
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Warning, "RPC Invoke opcode[803] failed"), 1u);
    EXPECT_FALSE(BoxShown()) << Dump();
    EXPECT_EQ(Count(MPETypes::SiegeRefreshDevilLandData), 0u);
    session.client.session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
    EXPECT_TRUE(session.peer.Finish()) << session.peer.Output();
}

// Reading and writing are not mirror images: 0, 2 and 3 all read as barred, while the setter
// stores 2 for barred and 1 for open, never 0 or 3.
TEST_F(SiegeWarMgrTest, TheOutsiderSettingReadsOnlyOneAsOpen) {
    SiegeWarMgr& siege = SiegeWarMgr::Instance();
    for (auto [stored, barred] : {std::pair{0, true}, {1, false}, {2, true}, {3, true}}) {
        siege.m_DevilLandStatus = static_cast<uint8_t>(stored);
        EXPECT_EQ(siege.OutsiderNoEntry(), barred) << stored;
    }
    siege.OutsiderNoEntry(true);
    EXPECT_EQ(siege.m_DevilLandStatus, 2u);
    siege.OutsiderNoEntry(false);
    EXPECT_EQ(siege.m_DevilLandStatus, 1u);
}

} // namespace

} // namespace siegewarmgrtest
