// The siege defence window on its built-in template against the scripted game server on
// 127.0.0.1, clicked by UI scripts and read from the window dump: who may open it, the doors' and stones' panels from the upgrade table after the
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
#include "ui/DumpReader.h"
#include "ui/FormParamter.h"

namespace siegedefenseformtest {

namespace {

using Status = SiegeWarMgr::ActvtStatus;

// The brick is the item each upgrade row costs, and its id also forms the low half of the key its
// name is looked up by.
constexpr uint32_t kOwnGuild = 500, kBrick = 7001;

// Both tests fill the siege manager and the hero's guild directly, so the window finds its battle
// state without a login. Only the levels of the doors and stones arrive by packet.
class SiegeDefenseFormTest : public socialtest::SocialHandlersTest {
protected:
    // The manager and the hero are singletons that outlive a test, so both start afresh here. The
    // base fixture goes first, and the guild needs its own id because InBattle files the stage
    // data under the same number.
    void SetUp() override {
        SocialHandlersTest::SetUp();
        GuildModule::Install();
        SiegeWarMgr::Instance().Reset();
        Hero::Instance().m_gang = std::make_unique<Gang>();
        Hero::Instance().m_gang->m_selfGangId(kOwnGuild);
    }
    // Undone in reverse order, with the base fixture last, so no guild or siege data leaks into
    // the next test.
    void TearDown() override {
        Hero::Instance().m_gang.reset();
        SiegeWarMgr::Instance().Reset();
        GuildModule::Uninstall();
        SocialHandlersTest::TearDown();
    }
    // The confirmation text takes {0} gold, {1} item name, {2} count, {3} kind and {4} level. It
    // prints {2} before {1}, so a swapped argument shows up in the quoted sentence.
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
        // Row ids read as kind (1 door, 2 stone), stat (1 hp, 2 defence, 3 recovery) and a
        // two-digit level: 1203 is a door's defence at level 3. There is no level 0 row and no
        // 2304, which the tests use for "+0" and for the maximum level. The fractions in 1202 and
        // 2303 show whether values are cut or rounded.
        tables.push_back({"CastleUpgrade", nlohmann::json::array({row(1101, 150.7, 100, 2), row(1102, 300, 200, 4), row(1201, 10, 50, 1),
                                                                  row(1202, 33.9, 250, 5), row(1203, 60, 300, 6), row(2101, 80, 10, 1),
                                                                  row(2201, 5, 10, 1), row(2303, 12.5, 900, 9)})});
        const std::string brick = "Brick";
        // The key holds 20 in its upper 32 bits and the item id in the lower ones: 20 * 4294967296
        // + 7001 = 85899352921. The shift needs the 64-bit type.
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
        // EXPECT rather than ASSERT, since gtest's fatal checks cannot be used in a function that
        // returns a value. Callers check the pointer themselves.
        EXPECT_NE(form, nullptr) << Dump();
        Step();
        return form;
    }
    // The window's entry and the message box's text in the dump the script writes.
    static std::string Shown(const std::string& script = "dump\n") {
        // The script must end with a dump. The result is empty when the window is not in it, which
        // the refusal test relies on.
        return dumpreader::Window(dumpreader::RunScript(script), "SiegeWarDefenseForm");
    }
    static std::string BoxText(const std::string& script) {
        // The wait and the dump are appended here, so the script passed in must end with a
        // newline.
        return dumpreader::LabelText(dumpreader::Window(dumpreader::RunScript(script + "wait 0.1\ndump\n"), "MessageBox"),
                                     "Description");
    }

    GameSessionHandler handler;
};

TEST_F(SiegeDefenseFormTest, OnlyTheDefendingLeadersOpenItDuringTheBattle) {
    struct Case {
        uint32_t attacker;
        int8_t post;
        Status stage;
        const char* refusal;
    };
    // Each case breaks one condition: post 2 on the defending side, an allowed post on the
    // attacking side, and post 1 before the battle is being played.
    for (const Case& c : {Case{0, 2, Status::Playing, "not your post"}, Case{1, 0, Status::Playing, "attackers cannot"},
                          Case{0, 1, Status::Prepare, "not in battle"}}) {
        // The three cases share one test, so earlier messages must go or the exact comparison
        // below would fail.
        prompts.clear();
        InBattle(c.attacker, c.post, c.stage);
        // Even a refused window is created and returned; it has to be gone by the time of the dump
        // after the wait.
        ASSERT_NE(Open(), nullptr);
        const std::string shown = Shown("wait 0.1\ndump\n");
        EXPECT_EQ(prompts, std::vector<std::string>{c.refusal});
        EXPECT_EQ(shown, "") << c.refusal << ": closed\n" << shown;
    }
}

TEST_F(SiegeDefenseFormTest, TheLevelsShowTheTableAndTheUpgradesSendTheNextRow) {
    InBattle(0, 0);
    // The reply 794 carries two entries, each an index, a count and pairs of stat and level. Door
    // 7 has hp 0 and defence 2, stone 20 has recovery 3. The steps run in order, so the two
    // upgrade requests must name rows 1101 and 1203 in that sequence.
    nettest::ScriptedPeer peer(R"({"steps": [{"step": "expect", "opcode": 9},
      {"step": "expect", "opcode": 793},
      {"step": "send", "opcode": 794, "fields": [["u8", 2],
        ["i32", 7], ["u8", 2], ["i32", 1], ["i32", 0], ["i32", 2], ["i32", 2],
        ["i32", 20], ["u8", 1], ["i32", 3], ["i32", 3]]},
      {"step": "expect", "opcode": 792, "checks": {"index": 7, "type_id": 1101}},
      {"step": "expect", "opcode": 792, "checks": {"index": 7, "type_id": 1203}},
      {"step": "expect", "opcode": 788}]})");
    nettest::Client client;
    // Registered before connecting, so that the reply finds its handler.
    handler.InitPacketHandlerTable();
    client.session->ConnectServer("127.0.0.1", peer.Port());
    ASSERT_TRUE(client.PumpUntil([&] { return client.connects > 0; })) << peer.Output();
    SiegeWarDefenseForm* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(dumpreader::Listed(Shown(), "root"));
    // The selected door stays null until the levels have arrived, so it serves as the signal. Step
    // keeps the window running while the client pumps the network.
    ASSERT_TRUE(client.PumpUntil([&] {
        Step();
        return form->doorIndex.Get() != nullptr;
    })) << peer.Output();
    const std::string shown = Shown();
    const std::string door = dumpreader::Block(shown, "door");
    EXPECT_FALSE(dumpreader::Listed(shown, "stone")) << "opened from the NPC: the door tab";
    EXPECT_TRUE(dumpreader::Listed(dumpreader::Block(door, "1000"), "selectBg")) << "the first door by default\n" << door;
    EXPECT_FALSE(dumpreader::Listed(dumpreader::Block(door, "1001"), "selectBg"));
    // Level 0 has no row in the table, so the bonus shows as +0.
    EXPECT_EQ(dumpreader::LabelText(door, "doorHintHp"), "hp lv 0");
    EXPECT_EQ(dumpreader::LabelText(door, "doorHp"), "+0");
    EXPECT_EQ(dumpreader::LabelText(door, "doorHintDef"), "def lv 2");
    EXPECT_EQ(dumpreader::LabelText(door, "doorDef"), "+33") << "row 1202 cut to an integer";
    EXPECT_EQ(SiegeWarMgr::Instance().doorDicDatas.at(7)->defense, 33) << "written into the manager's record";

    // Hp stands at level 0, so the box quotes the next row, 1101: 100 gold and 2 bricks.
    EXPECT_EQ(BoxText("click SiegeWarDefenseForm/root/door/info/upHp\n"), "pay 100 gold and 2 Brick for the door at level 1?");
    ASSERT_TRUE(Press("btn_confirm"));
    // Defence is at level 2, so row 1203 counts with 300 gold and 6 bricks, not the current row
    // 1202 with 250 and 5.
    EXPECT_EQ(BoxText("click SiegeWarDefenseForm/root/door/info/upDef\n"), "pay 300 gold and 6 Brick for the door at level 3?")
        << "the costs of the row it asks for";
    ASSERT_TRUE(Press("btn_confirm"));

    const std::string stones = Shown("click SiegeWarDefenseForm/root/tabs/stoneTab\nwait 0.1\ndump\n");
    const std::string stone = dumpreader::Block(stones, "stone");
    EXPECT_FALSE(dumpreader::Listed(stones, "door")) << "one kind shown and selected at a time";
    EXPECT_TRUE(dumpreader::Listed(dumpreader::Block(stone, "1000"), "selectBg")) << stone;
    EXPECT_EQ(form->doorIndex.Get(), nullptr);
    EXPECT_EQ(dumpreader::LabelText(stone, "stoneHintRec"), "rec lv 3");
    // Row 2303 holds 12.5, cut to 12.
    EXPECT_EQ(dumpreader::LabelText(stone, "stoneRec"), "+12");
    // Level 3 is the last recovery row, so the box only informs, and confirming it must send
    // nothing.
    EXPECT_EQ(BoxText("click SiegeWarDefenseForm/root/stone/info/upRec\n"), "max level");
    ASSERT_TRUE(Press("btn_confirm"));

    // The peer expects 788 right after the second upgrade, so a stray request from the stone's box
    // would arrive in its place and fail the script.
    SiegeWarMgr::Instance().SendGetSiegeWarCurInfo();  // the end marker: nothing between
    // The condition is never true, so this pumps for the full 0.3 to let the last packet out
    // before the shutdown.
    client.PumpUntil([] { return false; }, 0.3);
    client.session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
    EXPECT_TRUE(peer.Finish()) << peer.Output();
}

} // namespace

} // namespace siegedefenseformtest
