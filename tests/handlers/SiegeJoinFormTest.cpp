// The siege war's sign-up window on its built-in template, against the scripted game server
// on 127.0.0.1 and a stepped server clock: the sign-up's refusals in their order and the
// sign-up itself, the period's dates and the count-down, the held count-down's queries, the
// hand-in's cut at 05:00 with the bag's logo count, and the give-up.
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
#include "platform/ui/Widget.h"

namespace siegejoinformtest {

namespace {

using Status = SiegeWarMgr::ActvtStatus;

constexpr uint32_t kOwnGuild = 500, kLogo = 7001, kMembersNeeded = 3;
constexpr int64_t kTuesdayNoon = 1798545600;          // 2026-12-29 12:00
constexpr int64_t kFridayBeforePublish = 1798797416;  // 2027-01-01 09:56:56, 26:03:04 before Saturday 12:00
constexpr int64_t kSaturdayPastPublish = 1798891201;  // 2027-01-02 12:00:01
constexpr int64_t kFriday0459 = 1798779540, kFriday0501 = 1798779660;

class SiegeJoinFormTest : public socialtest::SocialHandlersTest {
protected:
    void SetUp() override {
        ItemsModule::Install();
        Hero::ResetInstanceForTests();  // made again, with its item storage
        SocialHandlersTest::SetUp();
        GuildModule::Install();
        SiegeWarMgr::Instance().Reset();
        Hero& hero = Hero::Instance();
        hero.m_gang = std::make_unique<Gang>();
        hero.m_gang->m_selfGangId(kOwnGuild);
        for (uint32_t id = 1; id <= kMembersNeeded; ++id) hero.m_gang->m_factionMembers[id] = {};
        SetLevel(200);
    }
    void TearDown() override {
        SiegeWarMgr::Instance().Reset();
        GuildModule::Uninstall();
        SocialHandlersTest::TearDown();
        ItemsModule::Uninstall();
        Hero::ResetInstanceForTests();
    }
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
        tables.push_back({"GuildWar", nlohmann::json::array({stage(1, 0, "10:00"), stage(2, 4, "22:00"), stage(3, 6, "12:00"),
                                                             stage(4, 0, "19:00"), stage(5, 0, "20:00"), stage(6, 0, "21:00")})});
        tables.push_back({"ItemPrototype", nlohmann::json::array({{{"itemTypeID", kLogo}, {"itemClass", 2}, {"itemQuality", 1}}})});
        const nlohmann::json warInfo = {{"Id", 136}, {"key", 39}, {"u32Vals", {120, 0, kLogo, 0, kMembersNeeded, 1800, 300}}};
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
    static void At(int64_t unixSeconds) {
        plaf::Clock::SetFakeWallClockMs(unixSeconds * 1000);
        AppTime::Reset();
    }
    // Opens the window in that stage.
    SiegeWarJoinForm* Open(Status stage) {
        SiegeWarMgr::Instance().m_status = stage;
        auto* form = dynamic_cast<SiegeWarJoinForm*>(Main().PushForm("SiegeWarJoinForm", nullptr));
        EXPECT_NE(form, nullptr) << Dump();
        Step();
        return form;
    }
    // A stack of logo items in a bag cell.
    static void GiveLogos(uint32_t slot, uint32_t count) {
        NetBuffer create;
        create.Write(int32_t{1});
        create.Write(slot);
        create.Append(itemwire::Binary(itemwire::Plain(kLogo, count)));
        Hero::Instance().GetItemStorage()->HandleCreateItemPacket(create);
    }
    static std::string Text(const plaf::Ref<plaf::Label>& label) { return label ? label->Text() : "<none>"; }
    // Connects to the scripted game server.
    void Connect(nettest::Client& client, nettest::ScriptedPeer& peer) {
        handler.InitPacketHandlerTable();
        client.session->ConnectServer("127.0.0.1", peer.Port());
        ASSERT_TRUE(client.PumpUntil([&] { return client.connects > 0; })) << peer.Output();
    }
    void Finish(nettest::Client& client, nettest::ScriptedPeer& peer) {
        SiegeWarMgr::Instance().SendGetIntensifyInfo();  // the end marker
        client.PumpUntil([] { return false; }, 0.3);
        client.session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
        EXPECT_TRUE(peer.Finish()) << peer.Output();
    }

    plaf::FakeClockScope clock;  // the server clock and the real-time throttle move when told
    GameSessionHandler handler;
};

TEST_F(SiegeJoinFormTest, TheSignUpRefusesInItsOrderThenSignsUp) {
    At(kTuesdayNoon);
    SiegeWarJoinForm* form = Open(Status::SignTime);
    ASSERT_NE(form, nullptr);
    SiegeWarMgr& siege = SiegeWarMgr::Instance();
    Hero& hero = Hero::Instance();
    struct Case {
        const char* what;
        std::function<void()> arrange;
        std::string refusal;
    };
    const std::vector<Case> cases = {
        {"level 199", [] { SetLevel(199); }, "level too low"},
        {"no guild", [&] { SetLevel(200); hero.m_gang->m_selfGangId(0); }, "no guild"},
        {"two members", [&] { hero.m_gang->m_selfGangId(kOwnGuild); hero.m_gang->m_factionMembers.erase(1); }, "needs 3 members"},
        {"the occupier", [&] { hero.m_gang->m_factionMembers[1] = {}; siege.m_oldGuild = kOwnGuild; }, "you hold it"},
    };
    for (const Case& c : cases) {
        prompts.clear();
        c.arrange();
        form->OnClickEnrollFor();
        EXPECT_EQ(prompts, std::vector<std::string>{c.refusal}) << c.what;
        EXPECT_EQ(Text(form->bottomHint), c.refusal) << c.what;
    }
    siege.m_oldGuild = 7;

    nettest::ScriptedPeer peer(R"({"steps": [{"step": "expect", "opcode": 9},
      {"step": "expect", "opcode": 791, "checks": {"payload_len": 0}},
      {"step": "expect", "opcode": 788},
      {"step": "expect", "opcode": 793}]})");
    nettest::Client client;
    Connect(client, peer);
    prompts.clear();
    form->OnClickEnrollFor();
    EXPECT_EQ(prompts, std::vector<std::string>{"signed up"});
    EXPECT_EQ(Text(form->bottomHint), "you hold it") << "left as it was";
    EXPECT_FALSE(form->btnEnrollFor->ActiveSelf());
    Finish(client, peer);

    prompts.clear();
    siege.m_status = Status::Publish;
    form->OnClickEnrollFor();
    EXPECT_EQ(prompts, std::vector<std::string>{"published"});
}

TEST_F(SiegeJoinFormTest, ThePeriodShowsItsDaysAndTheCountDownItsHours) {
    At(kTuesdayNoon);
    SiegeWarJoinForm* form = Open(Status::SignTime);
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->p1->ActiveSelf());
    EXPECT_EQ(Text(form->startTime), "2027-01-03 10:00:00") << "the coming Sunday at row 1";
    EXPECT_EQ(Text(form->endTime), "2027-01-07 22:00:00") << "the next week's Thursday at row 2";
    EXPECT_EQ(Text(form->startTimeLab), "2027-01-03 20:00:00") << "the battle";

    At(kFridayBeforePublish);
    SiegeWarMgr::Instance().m_status = Status::Statistics;
    form->OnClickCastellanInfo();
    form->UpdateTime();
    EXPECT_EQ(Text(form->nextStageTimeLab), "26:3:4");

    SiegeWarMgr::Instance().m_status = Status::Stop;
    form->OnClickCastellanInfo();
    EXPECT_TRUE(form->truce->ActiveSelf());
    EXPECT_FALSE(form->notTruce->ActiveSelf());
}

TEST_F(SiegeJoinFormTest, ACountDownHeldAtZeroAsksOnceEveryThreeSeconds) {
    // The opening's query, then one every 3 s of the 10 held: four in all.
    nettest::ScriptedPeer peer(R"({"steps": [{"step": "expect", "opcode": 9},
      {"step": "expect", "opcode": 788}, {"step": "expect", "opcode": 788},
      {"step": "expect", "opcode": 788}, {"step": "expect", "opcode": 788},
      {"step": "expect", "opcode": 793}]})");
    nettest::Client client;
    Connect(client, peer);
    At(kSaturdayPastPublish);
    SiegeWarJoinForm* form = Open(Status::Statistics);
    ASSERT_NE(form, nullptr);
    for (int frame = 0; frame < 300; ++frame) {
        Step();  // a frame of the stepped clock
        client.Frame();
    }
    EXPECT_EQ(Text(form->nextStageTimeLab), "00:00:00");
    Finish(client, peer);
}

TEST_F(SiegeJoinFormTest, TheHandInStopsAtFiveAndSendsTheWholeBagThenTheGiveUp) {
    GiveLogos(3, 3);
    GiveLogos(9, 4);
    nettest::ScriptedPeer peer(R"({"steps": [{"step": "expect", "opcode": 9},
      {"step": "expect", "opcode": 788},
      {"step": "expect", "opcode": 789, "checks": {"num": 7}},
      {"step": "expect", "opcode": 788},
      {"step": "expect", "opcode": 790, "checks": {"payload_len": 0}},
      {"step": "expect", "opcode": 788},
      {"step": "expect", "opcode": 793}]})");
    nettest::Client client;
    Connect(client, peer);
    At(kFriday0459);
    SiegeWarJoinForm* form = Open(Status::Statistics);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Text(form->count), "7");
    prompts.clear();
    form->OnClickMasterSubmit();
    At(kFriday0501);
    form->OnClickMasterSubmit();
    EXPECT_EQ(prompts, (std::vector<std::string>{"handed in", "too late"}));

    SiegeWarMgr& siege = SiegeWarMgr::Instance();
    auto own = std::make_shared<SiegeWarJoinFormSlotData>();
    own->guild = kOwnGuild;
    siege.dataList.Set(kOwnGuild, own);
    siege.m_status = Status::SignTime;
    prompts.clear();
    form->OnClickExit();
    EXPECT_EQ(prompts, std::vector<std::string>{"gave up"});
    EXPECT_FALSE(siege.dataList.Contains(kOwnGuild));
    Finish(client, peer);
}

TEST_F(SiegeJoinFormTest, WithoutLogoItemsTheHandInOnlyPrompts) {
    At(kTuesdayNoon);
    SiegeWarJoinForm* form = Open(Status::SignTime);
    ASSERT_NE(form, nullptr);
    prompts.clear();
    form->OnClickMasterSubmit();
    EXPECT_EQ(prompts, std::vector<std::string>{"no logo"});
    EXPECT_EQ(Text(form->count), "0");
}

} // namespace

} // namespace siegejoinformtest
