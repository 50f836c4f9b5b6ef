// The siege war's sign-up window on its built-in template, against the scripted game server
// on 127.0.0.1 and a stepped server clock, clicked by UI scripts and read from the window
// dump: the sign-up's refusals in their order and the sign-up itself, the period's dates and
// the count-down, the held count-down's queries, the hand-in's cut at 05:00 with the bag's
// logo count, and the give-up.
#include <gtest/gtest.h>

#include "app/AppTime.h"
#include "buffer/NetBuffer.h"
#include "data/ObjectDef.h"
#include "features/guild/GuildModule.h"
#include "features/guild/SiegeWarMgr.h"
#include "features/guild/records/Gang.h"
#include "features/guild/siege/SiegeWarJoinForm.h"
#include "features/items/ItemStorage.h"
#include "features/items/ItemsModule.h"
#include "features/items/records/ItemRecordWriter.h"
#include "handlers/GameSessionHandler.h"
#include "handlers/SocialHandlersFixture.h"
#include "net/GameSession.h"
#include "net/PeerHarness.h"
#include "platform/Clock.h"
#include "ui/DumpReader.h"

namespace siegejoinformtest {

namespace {

using Status = SiegeWarMgr::ActvtStatus;

// The GlobalValue row built in AddTables takes the logo item type and the member count from these
// constants, and SetUp signs up exactly kMembersNeeded members, so changing either number keeps
// tables and hero in step. The refusal text "needs 3 members" is spelled out in the sign-up test
// and has to follow by hand.
constexpr uint32_t kOwnGuild = 500, kLogo = 7001, kMembersNeeded = 3;
constexpr int64_t kTuesdayNoon = 1798545600;          // 2026-12-29 12:00
constexpr int64_t kFridayBeforePublish = 1798797416;  // 2027-01-01 09:56:56, 26:03:04 before Saturday 12:00
constexpr int64_t kSaturdayPastPublish = 1798891201;  // 2027-01-02 12:00:01
// One minute on either side of the 05:00 cut, 04:59:00 and 05:01:00, so the hand-in is tried once
// inside the limit and once past it.
constexpr int64_t kFriday0459 = 1798779540, kFriday0501 = 1798779660;

// Starts from a hero who passes the sign-up's checks: level 200, a guild of his own, just enough
// members and no occupier. A test then breaks one condition at a time, or sets the manager's stage
// and records directly instead of having the server send them.
class SiegeJoinFormTest : public socialtest::SocialHandlersTest {
protected:
    // The items module has to be installed before the hero is made again, or he would lack the
    // item storage that GiveLogos fills. The guild and its members are added last, because the
    // reset hero starts without them.
    void SetUp() override {
        ItemsModule::Install();
        Hero::ResetInstanceForTests();  // made again, with its item storage
        SocialHandlersTest::SetUp();
        GuildModule::Install();
        SiegeWarMgr::Instance().Reset();
        Hero& hero = Hero::Instance();
        hero.m_gang = std::make_unique<Gang>();
        hero.m_gang->m_selfGangId(kOwnGuild);
        // The members' records stay empty since their number is what the sign-up test depends on:
        // ids 1 to 3 meet the minimum of 3, and erasing id 1 leaves two, one too few.
        for (uint32_t id = 1; id <= kMembersNeeded; ++id) hero.m_gang->m_factionMembers[id] = {};
        SetLevel(200);
    }
    // The hero is dropped last, and with him the guild, the level and the bag this test gave him,
    // so none of them reaches the next test.
    void TearDown() override {
        SiegeWarMgr::Instance().Reset();
        GuildModule::Uninstall();
        SocialHandlersTest::TearDown();
        ItemsModule::Uninstall();
        Hero::ResetInstanceForTests();
    }
    // The prompts and labels are compared with these strings. In 16037 the {0} is filled from the
    // GlobalValue row, which gives "needs 3 members".
    std::map<uint32_t, std::string> Texts() const override {
        return {{867, "none"},          {16036, "level too low"}, {16056, "no guild"},  {16037, "needs {0} members"},
                {16072, "you hold it"}, {16039, "signed up"},     {16054, "published"}, {16074, "too late"},
                {16041, "handed in"},   {16055, "no logo"},       {16042, "gave up"}};
    }
    void AddTables(std::vector<std::string>& layouts, std::vector<fixtures::TableValues>& tables,
                   nlohmann::json& texts) override {
        SocialHandlersTest::AddTables(layouts, tables, texts);
        layouts.push_back("siege.layout");
        layouts.push_back("items.layout");
        auto stage = [](uint32_t id, uint32_t weekday, const char* time) {
            return nlohmann::json{{"stageid", id}, {"weekday", weekday}, {"stagetime", time}};
        };
        // Weekdays count from 0 for Sunday. Row 1 is therefore Sunday 10:00, row 2 Thursday 22:00,
        // row 3 Saturday 12:00 and row 5 Sunday 20:00; the dates expected in the period and
        // count-down tests are worked out from these rows.
        tables.push_back({"GuildWar", nlohmann::json::array({stage(1, 0, "10:00"), stage(2, 4, "22:00"), stage(3, 6, "12:00"),
                                                             stage(4, 0, "19:00"), stage(5, 0, "20:00"), stage(6, 0, "21:00")})});
        tables.push_back({"ItemPrototype", nlohmann::json::array({{{"itemTypeID", kLogo}, {"itemClass", 2}, {"itemQuality", 1}}})});
        const nlohmann::json warInfo = {{"Id", 136}, {"key", 39}, {"u32Vals", {120, 0, kLogo, 0, kMembersNeeded, 1800, 300}}};
        // The base fixture may already have filled a GlobalValue table. The row then joins that
        // table and the method returns; a table of its own is pushed when there is none, so the
        // class is not listed twice.
        for (auto& t : tables)
            if (t.cls == "GlobalValue") {
                t.rows.push_back(warInfo);
                return;
            }
        tables.push_back({"GlobalValue", nlohmann::json::array({warInfo})});
    }

    static void SetLevel(int32_t level) {
        Hero::Instance().SetS32Value(static_cast<uint32_t>(ObjectDef::UNIT_PROPERTIES::UNIT_FIELD_LEVEL), level);
    }
    // Sets the wall clock in milliseconds and then resets AppTime, so that the server time starts
    // again from the new moment. The ms part shifts it by less than a second and may be negative.
    static void At(int64_t unixSeconds, int64_t ms = 0) {
        plaf::Clock::SetFakeWallClockMs(unixSeconds * 1000 + ms);
        AppTime::Reset();
    }
    // Opens the window in that stage.
    SiegeWarJoinForm* Open(Status stage) {
        // The stage has to be set before the push, since the window draws itself from the manager
        // as it opens. With a session connected, opening also sends a 788, which the peers'
        // scripts count.
        SiegeWarMgr::Instance().m_status = stage;
        auto* form = dynamic_cast<SiegeWarJoinForm*>(Main().PushForm("SiegeWarJoinForm", nullptr));
        EXPECT_NE(form, nullptr) << Dump();
        Step();
        return form;
    }
    // A stack of logo items in a bag cell.
    static void GiveLogos(uint32_t slot, uint32_t count) {
        // Goes through the storage's own packet handler, as a server's create message would. The
        // bytes are read in the order written: the leading 1, the cell, then the item's binary
        // record.
        NetBuffer create;
        create.Write(int32_t{1});
        create.Write(slot);
        create.Append(itemwire::Binary(itemwire::Plain(kLogo, count)));
        Hero::Instance().GetItemStorage()->HandleCreateItemPacket(create);
    }
    // The window's entry in the dump the script writes (it ends with "dump").
    static std::string Shown(const std::string& script = "dump\n") {
        return dumpreader::Window(dumpreader::RunScript(script), "SiegeWarJoinForm");
    }
    // Connects to the scripted game server.
    void Connect(nettest::Client& client, nettest::ScriptedPeer& peer) {
        // The opcode table must be filled before the connection is made. The pump then waits for
        // the connect callback, so a window opened afterwards has a session for its opening query.
        handler.InitPacketHandlerTable();
        client.session->ConnectServer("127.0.0.1", peer.Port());
        ASSERT_TRUE(client.PumpUntil([&] { return client.connects > 0; })) << peer.Output();
    }
    void Finish(nettest::Client& client, nettest::ScriptedPeer& peer) {
        SiegeWarMgr::Instance().SendGetIntensifyInfo();  // the end marker
        // The condition never holds, so this pumps for the full 0.3 s and gives the marker time to
        // leave before the shutdown. The scripts expect 793 last: a surplus query would arrive in
        // its place and fail the peer's check.
        client.PumpUntil([] { return false; }, 0.3);
        client.session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
        EXPECT_TRUE(peer.Finish()) << peer.Output();
    }

    plaf::FakeClockScope clock;  // the server clock and the real-time throttle move when told
    GameSessionHandler handler;
};

// The refusals run with no peer, as they send nothing the test looks for. The window is opened
// before connecting too, so the 788 in the script below is the one that follows the sign-up, not
// the opening's.
TEST_F(SiegeJoinFormTest, TheSignUpRefusesInItsOrderThenSignsUp) {
    At(kTuesdayNoon);
    ASSERT_NE(Open(Status::SignTime), nullptr);
    SiegeWarMgr& siege = SiegeWarMgr::Instance();
    Hero& hero = Hero::Instance();
    ASSERT_TRUE(dumpreader::Listed(Shown("click SiegeWarJoinForm/tabs/applyTab\nwait 0.1\ndump\n"), "btnEnrollFor"));
    const std::string enroll = "click SiegeWarJoinForm/apply/notApply/btnEnrollFor\nwait 0.1\ndump\n";
    struct Case {
        const char* what;
        std::function<void()> arrange;
        std::string refusal;
    };
    // The cases build on each other and must keep their order: each arrange first mends what the
    // case before it broke, then breaks one thing of its own. The third, for example, gives the
    // guild id back before it erases a member.
    const std::vector<Case> cases = {
        {"level 199", [] { SetLevel(199); }, "level too low"},
        {"no guild", [&] { SetLevel(200); hero.m_gang->m_selfGangId(0); }, "no guild"},
        {"two members", [&] { hero.m_gang->m_selfGangId(kOwnGuild); hero.m_gang->m_factionMembers.erase(1); }, "needs 3 members"},
        {"the occupier", [&] { hero.m_gang->m_factionMembers[1] = {}; siege.m_oldGuild = kOwnGuild; }, "you hold it"},
    };
    for (const Case& c : cases) {
        prompts.clear();
        c.arrange();
        const std::string shown = Shown(enroll);
        EXPECT_EQ(prompts, std::vector<std::string>{c.refusal}) << c.what;
        EXPECT_EQ(dumpreader::LabelText(shown, "bottomHint"), c.refusal) << c.what << "\n" << shown;
    }
    // Another guild now holds the land, which lifts the last refusal; level, guild and members
    // were already mended by the cases above.
    siege.m_oldGuild = 7;

    nettest::ScriptedPeer peer(R"({"steps": [{"step": "expect", "opcode": 9},
      {"step": "expect", "opcode": 791, "checks": {"payload_len": 0}},
      {"step": "expect", "opcode": 788},
      {"step": "expect", "opcode": 793}]})");
    nettest::Client client;
    Connect(client, peer);
    prompts.clear();
    const std::string signedUp = Shown(enroll);
    EXPECT_EQ(prompts, std::vector<std::string>{"signed up"});
    EXPECT_EQ(dumpreader::LabelText(signedUp, "bottomHint"), "you hold it") << "left as it was";
    EXPECT_FALSE(dumpreader::Listed(signedUp, "btnEnrollFor")) << signedUp;
    Finish(client, peer);

    // The stage is changed behind the window's back, and the sign-up has taken the button away, so
    // the tab is clicked first to draw the page again before the button can be pressed.
    prompts.clear();
    siege.m_status = Status::Publish;
    const std::string published = Shown("click SiegeWarJoinForm/tabs/applyTab\nwait 0.1\n" + enroll);  // the tab redraws it
    EXPECT_EQ(prompts, std::vector<std::string>{"published"});
    EXPECT_EQ(dumpreader::LabelText(published, "bottomHint"), "published");
}

TEST_F(SiegeJoinFormTest, ThePeriodShowsItsDaysAndTheCountDownItsHours) {
    At(kTuesdayNoon);
    ASSERT_NE(Open(Status::SignTime), nullptr);
    const std::string period = dumpreader::Block(Shown(), "notTruce");
    EXPECT_TRUE(dumpreader::Listed(period, "p1")) << period;
    EXPECT_EQ(dumpreader::LabelText(period, "startTime"), "2027-01-03 10:00:00") << "the coming Sunday at row 1";
    // Thursday 2026-12-31 is nearer but lies before the Sunday start, so the end falls on the
    // Thursday after it, 2027-01-07.
    EXPECT_EQ(dumpreader::LabelText(period, "endTime"), "2027-01-07 22:00:00") << "the next week's Thursday at row 2";
    EXPECT_EQ(dumpreader::LabelText(period, "startTimeLab"), "2027-01-03 20:00:00") << "the battle";

    // Half a second early leaves 26:03:04.5 to go. The frames of the click use up a few hundredths
    // of it, and the whole seconds still read 4.
    At(kFridayBeforePublish, -500);  // the click's frames take the clock a few hundredths on
    SiegeWarMgr::Instance().m_status = Status::Statistics;
    const std::string counted = Shown("click SiegeWarJoinForm/tabs/castellanTab\ndump\n");
    // A running count-down is written without leading zeros, 26:3:4, unlike the 00:00:00 it shows
    // when held at zero.
    EXPECT_EQ(dumpreader::LabelText(counted, "nextStageTimeLab"), "26:3:4") << counted;

    SiegeWarMgr::Instance().m_status = Status::Stop;
    const std::string truce = Shown("click SiegeWarJoinForm/tabs/castellanTab\ndump\n");
    EXPECT_TRUE(dumpreader::Listed(truce, "truce")) << truce;
    EXPECT_FALSE(dumpreader::Listed(truce, "notTruce"));
}

TEST_F(SiegeJoinFormTest, ACountDownHeldAtZeroAsksOnceEveryThreeSeconds) {
    // The opening's query, then one every 3 s of the 10 held: four in all.
    nettest::ScriptedPeer peer(R"({"steps": [{"step": "expect", "opcode": 9},
      {"step": "expect", "opcode": 788}, {"step": "expect", "opcode": 788},
      {"step": "expect", "opcode": 788}, {"step": "expect", "opcode": 788},
      {"step": "expect", "opcode": 793}]})");
    nettest::Client client;
    Connect(client, peer);
    // One second past row 3's Saturday 12:00 while the stage is still Statistics: the count-down
    // has nothing left and waits for the server to move on. The peer never does, so the queries go
    // on.
    At(kSaturdayPastPublish);
    ASSERT_NE(Open(Status::Statistics), nullptr);
    // 300 frames make the 10 s, with queries at about 3, 6 and 9 s after the opening's. Step moves
    // the clock and the window, Frame the session; both are needed for a query to reach the peer.
    for (int frame = 0; frame < 300; ++frame) {
        Step();  // a frame of the stepped clock
        client.Frame();
    }
    EXPECT_EQ(dumpreader::LabelText(Shown(), "nextStageTimeLab"), "00:00:00");
    Finish(client, peer);
}

TEST_F(SiegeJoinFormTest, TheHandInStopsAtFiveAndSendsTheWholeBagThenTheGiveUp) {
    // Two stacks in separate cells, 3 and 4 logos: the label and the 789 must both carry the sum,
    // 7.
    GiveLogos(3, 3);
    GiveLogos(9, 4);
    SiegeWarMgr& siege = SiegeWarMgr::Instance();
    // A record under the own guild's id marks it as signed up, so the apply tab shows the
    // "applied" block with the hand-in instead of the sign-up button.
    auto own = std::make_shared<SiegeWarJoinFormSlotData>();
    own->guild = kOwnGuild;
    siege.dataList.Set(kOwnGuild, own);
    // The opening's query and one for each tab click and redraw.
    nettest::ScriptedPeer peer(R"({"steps": [{"step": "expect", "opcode": 9},
      {"step": "expect", "opcode": 788}, {"step": "expect", "opcode": 788},
      {"step": "expect", "opcode": 789, "checks": {"num": 7}},
      {"step": "expect", "opcode": 788}, {"step": "expect", "opcode": 788},
      {"step": "expect", "opcode": 790, "checks": {"payload_len": 0}},
      {"step": "expect", "opcode": 788},
      {"step": "expect", "opcode": 793}]})");
    nettest::Client client;
    Connect(client, peer);
    At(kFriday0459);
    ASSERT_NE(Open(Status::Statistics), nullptr);
    const std::string applied = dumpreader::Block(Shown("click SiegeWarJoinForm/tabs/applyTab\nwait 0.1\ndump\n"), "applied");
    EXPECT_EQ(dumpreader::LabelText(applied, "count"), "7") << applied;
    ASSERT_TRUE(dumpreader::Listed(applied, "btnMasterSubmit"));
    prompts.clear();
    const std::string submit = "click SiegeWarJoinForm/apply/applied/btnMasterSubmit\n";
    dumpreader::RunScript(submit);
    // The same click two minutes later gets "too late", and the script holds no second 789, so the
    // refused hand-in must not send one.
    At(kFriday0501);
    dumpreader::RunScript(submit);
    EXPECT_EQ(prompts, (std::vector<std::string>{"handed in", "too late"}));

    siege.m_status = Status::SignTime;
    prompts.clear();
    const std::string list = Shown("click SiegeWarJoinForm/tabs/applyInfoTab\nwait 0.1\nclick SiegeWarJoinForm/applyInfo/btnExit\n"
                                   "wait 0.1\ndump\n");
    EXPECT_EQ(prompts, std::vector<std::string>{"gave up"});
    // The peer sends no reply to the 790, so the record and the exit button go by the client's own
    // doing.
    EXPECT_FALSE(siege.dataList.Contains(kOwnGuild));
    EXPECT_FALSE(dumpreader::Listed(list, "btnExit")) << list;
    Finish(client, peer);
}

// No logos are given, so the count reads 0 and the click ends at the "no logo" prompt. The own
// record is still needed, as the hand-in button sits in the signed-up guild's block.
TEST_F(SiegeJoinFormTest, WithoutLogoItemsTheHandInOnlyPrompts) {
    At(kTuesdayNoon);
    auto own = std::make_shared<SiegeWarJoinFormSlotData>();
    own->guild = kOwnGuild;
    SiegeWarMgr::Instance().dataList.Set(kOwnGuild, own);
    ASSERT_NE(Open(Status::SignTime), nullptr);
    prompts.clear();
    const std::string applied = dumpreader::Block(
        Shown("click SiegeWarJoinForm/tabs/applyTab\nwait 0.1\nclick SiegeWarJoinForm/apply/applied/btnMasterSubmit\n"
              "wait 0.1\ndump\n"),
        "applied");
    EXPECT_EQ(prompts, std::vector<std::string>{"no logo"});
    EXPECT_EQ(dumpreader::LabelText(applied, "count"), "0") << applied;
}

} // namespace

} // namespace siegejoinformtest
