// The siege defence window on its built-in template against the scripted game server on
// 127.0.0.1: who may open it, the doors' and stones' panels from the upgrade table after the
// server's levels, and the upgrade confirmations with the rows they quote and send.
#include <gtest/gtest.h>

#include "features/guild/GuildModule.h"
#include "features/guild/SiegeWarMgr.h"
#include "features/guild/records/Gang.h"
#include "features/guild/siege/SiegeWarDefenseForm.h"
#include "features/guild/siege/SiegeWarDefenseSlots.h"
#include "handlers/GameSessionHandler.h"
#include "handlers/SocialHandlersFixture.h"
#include "net/GameSession.h"
#include "net/PeerHarness.h"
#include "platform/ui/Widget.h"
#include "ui/FormParamter.h"

namespace siegedefenseformtest {

namespace {

using Status = SiegeWarMgr::ActvtStatus;

constexpr uint32_t kOwnGuild = 500, kBrick = 7001;

class SiegeDefenseFormTest : public socialtest::SocialHandlersTest {
protected:
    void SetUp() override {
        SocialHandlersTest::SetUp();
        GuildModule::Install();
        SiegeWarMgr::Instance().Reset();
        Hero::Instance().m_gang = std::make_unique<Gang>();
        Hero::Instance().m_gang->m_selfGangId(kOwnGuild);
    }
    void TearDown() override {
        Hero::Instance().m_gang.reset();
        SiegeWarMgr::Instance().Reset();
        GuildModule::Uninstall();
        SocialHandlersTest::TearDown();
    }
    std::map<uint32_t, std::string> Texts() const override {
        return {{16060, "not your post"}, {16061, "attackers cannot"}, {16062, "not in battle"}, {16024, "hp lv {0}"},
                {16025, "def lv {0}"},    {16026, "rec lv {0}"},       {16022, "door"},          {16023, "stone"},
                {2011, "max level"},      {6086, "OK"},                {802, "Confirm"},         {2225, "Cancel"},
                {16059, "pay {0} gold and {2} {1} for the {3} at level {4}?"}};
    }
    void AddTables(std::vector<std::string>& layouts, std::vector<fixtures::TableValues>& tables,
                   nlohmann::json& texts) override {
        SocialHandlersTest::AddTables(layouts, tables, texts);
        layouts.push_back("siege.layout");
        // Rows 1 to 6 the doors 7 to 12, rows 7 to 10 the stones 20 to 23.
        nlohmann::json examples = nlohmann::json::array();
        for (uint32_t id = 1; id <= 10; ++id) examples.push_back({{"Id", id}, {"type", id}, {"exampleid", id <= 6 ? 6 + id : 13 + id}});
        tables.push_back({"UpExample", examples});
        auto row = [](uint32_t id, double value, uint32_t gold, uint32_t count) {
            return nlohmann::json{{"Id", id}, {"attrValue", value}, {"goldNum", gold}, {"upgradeItemId", kBrick}, {"upgradeNum", count}};
        };
        tables.push_back({"CastleUpgrade", nlohmann::json::array({row(1101, 150.7, 100, 2), row(1102, 300, 200, 4), row(1201, 10, 50, 1),
                                                                  row(1202, 33.9, 250, 5), row(1203, 60, 300, 6), row(2101, 80, 10, 1),
                                                                  row(2201, 5, 10, 1), row(2303, 12.5, 900, 9)})});
        const std::string brick = "Brick";
        texts.push_back({{"stringID", (uint64_t{20} << 32) | kBrick}, {"stringEN", brick}, {"stringCN", brick}, {"stringVN", brick}});
    }
    // The own guild in the battle on that side (0 defends), with that post.
    static void InBattle(uint32_t attacker, int8_t post, Status stage = Status::Playing) {
        SiegeWarMgr& siege = SiegeWarMgr::Instance();
        siege.m_status = stage;
        auto own = std::make_shared<SiegeWarStageData>();
        own->guild = kOwnGuild;
        own->attacker = attacker;
        siege.playingDataList.Set(kOwnGuild, own);
        Hero::Instance().m_gang->m_selfGangTitle = post;
    }
    SiegeWarDefenseForm* Open() {
        // As the NPC opens it: the NPC, its function row, a flag and true.
        auto args = std::make_shared<CodeShare::FormParamter>(std::any{}, std::any{}, std::any{}, std::any(true));
        auto* form = dynamic_cast<SiegeWarDefenseForm*>(Main().PushForm("SiegeWarDefenseForm", args));
        EXPECT_NE(form, nullptr) << Dump();
        Step();
        return form;
    }
    static std::string Text(const plaf::Ref<plaf::Label>& label) { return label ? label->Text() : "<none>"; }
    static std::string BoxText() { return Box() && Box()->Description.Get() ? Box()->Description.Get()->Text() : ""; }

    GameSessionHandler handler;
};

TEST_F(SiegeDefenseFormTest, OnlyTheDefendingLeadersOpenItDuringTheBattle) {
    struct Case {
        uint32_t attacker;
        int8_t post;
        Status stage;
        const char* refusal;
    };
    for (const Case& c : {Case{0, 2, Status::Playing, "not your post"}, Case{1, 0, Status::Playing, "attackers cannot"},
                          Case{0, 1, Status::Prepare, "not in battle"}}) {
        prompts.clear();
        InBattle(c.attacker, c.post, c.stage);
        SiegeWarDefenseForm* form = Open();
        ASSERT_NE(form, nullptr);
        Step();
        EXPECT_EQ(prompts, std::vector<std::string>{c.refusal});
        EXPECT_TRUE(form->IsClosed()) << c.refusal;
        EXPECT_FALSE(form->root->ActiveSelf());
    }
}

TEST_F(SiegeDefenseFormTest, TheLevelsShowTheTableAndTheUpgradesSendTheNextRow) {
    InBattle(0, 0);
    nettest::ScriptedPeer peer(R"({"steps": [{"step": "expect", "opcode": 9},
      {"step": "expect", "opcode": 793},
      {"step": "send", "opcode": 794, "fields": [["u8", 2],
        ["i32", 7], ["u8", 2], ["i32", 1], ["i32", 0], ["i32", 2], ["i32", 2],
        ["i32", 20], ["u8", 1], ["i32", 3], ["i32", 3]]},
      {"step": "expect", "opcode": 792, "checks": {"index": 7, "type_id": 1101}},
      {"step": "expect", "opcode": 792, "checks": {"index": 7, "type_id": 1203}},
      {"step": "expect", "opcode": 788}]})");
    nettest::Client client;
    handler.InitPacketHandlerTable();
    client.session->ConnectServer("127.0.0.1", peer.Port());
    ASSERT_TRUE(client.PumpUntil([&] { return client.connects > 0; })) << peer.Output();
    SiegeWarDefenseForm* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->root->ActiveSelf());
    ASSERT_TRUE(client.PumpUntil([&] {
        Step();
        return form->doorIndex.Get() != nullptr;
    })) << peer.Output();
    EXPECT_TRUE(form->goDoor->ActiveSelf()) << "opened from the NPC: the door tab";
    EXPECT_EQ(form->doorIndex->data->index, 7) << "the first door by default";
    EXPECT_EQ(Text(form->doorHintHp), "hp lv 0");
    EXPECT_EQ(Text(form->doorHp), "+0");
    EXPECT_EQ(Text(form->doorHintDef), "def lv 2");
    EXPECT_EQ(Text(form->doorDef), "+33") << "row 1202 cut to an integer";
    EXPECT_EQ(SiegeWarMgr::Instance().doorDicDatas.at(7)->defense, 33) << "written into the manager's record";

    form->OnClickIntensifyDoorHp();
    EXPECT_EQ(BoxText(), "pay 100 gold and 2 Brick for the door at level 1?");
    ASSERT_TRUE(Press("btn_confirm"));
    form->OnClickIntensifyDoorDef();
    EXPECT_EQ(BoxText(), "pay 300 gold and 6 Brick for the door at level 3?") << "the costs of the row it asks for";
    ASSERT_TRUE(Press("btn_confirm"));

    form->OnClickStone();
    Step();
    ASSERT_NE(form->stoneIndex.Get(), nullptr);
    EXPECT_EQ(form->doorIndex.Get(), nullptr) << "one kind selected at a time";
    EXPECT_EQ(Text(form->stoneHintRec), "rec lv 3");
    EXPECT_EQ(Text(form->stoneRec), "+12");
    form->OnClickIntensifyRecover();
    EXPECT_EQ(BoxText(), "max level");
    ASSERT_TRUE(Press("btn_confirm"));

    SiegeWarMgr::Instance().SendGetSiegeWarCurInfo();  // the end marker: nothing between
    client.PumpUntil([] { return false; }, 0.3);
    client.session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
    EXPECT_TRUE(peer.Finish()) << peer.Output();
}

} // namespace

} // namespace siegedefenseformtest
