// The main screen's requests against the scripted game server over 127.0.0.1: the main
// window's team invitation refused when its 10 s run out (203), the mount button's ride
// request and its refusal within the cool-down (752 once), and a VIP-level change with the
// main view the main window carries (296 for every group, once), and the exit-duel button
// (827, empty).
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include <nlohmann/json.hpp>

#include "hud/HostingPanelStandIns.h"
#include "app/MPEventManager.h"
#include "control/GameState.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/MoreRowChecks.h"
#include "data/ObjectProperties.h"
#include "data/RegistryScope.h"
#include "data/TextKey.h"
#include "features/commerce/operating/OperatingClasses.h"
#include "hud/HudHooks.h"
#include "hud/HudModule.h"
#include "hud/TeamBoxes.h"
#include "features/quests/QuestWindowClasses.h"
#include "features/guild/GuildModule.h"
#include "features/guild/SiegeWarMgr.h"
#include "features/activities/views/ActivityViewsModule.h"
#include "features/quests/npc/NpcClasses.h"
#include "features/items/ItemsModule.h"
#include "features/social/chat/ChatClasses.h"
#include "hud/main/HudMainModule.h"
#include "hud/target/HudTargetModule.h"
#include "combat/CombatModule.h"
#include "hud/main/MainWindow.h"
#include "hud/mainview/MainView.h"
#include "net/GameSession.h"
#include "net/PeerHarness.h"
#include "platform/JsonParse.h"
#include "ui/MessageBox.h"
#include "data/ports/PromptPort.h"
#include "ui/WindowDump.h"
#include "resources/SfxUILoader.h"
#include "ui/UiTestSupport.h"
#include "ui/text/TextClasses.h"
#include "world/Hero.h"
#include "world/WorldModule.h"

namespace mainscreenpeertest {

namespace {

using nlohmann::json;
using PP = ObjectProperties::PLAYER_PROPERTIES;

json Text(uint32_t id, const std::string& text) {
    const uint64_t key = textkey::Make(STRING_TEXT_TYPE::CLIENT_TEXT, id);
    return {{"stringID", key}, {"stringEN", text}, {"stringCN", text}, {"stringVN", text}};
}

// The field list of an `expect` step: [[name, type], ...].
json Layout(const std::vector<std::pair<std::string, std::string>>& fields) {
    json layout = json::array();
    for (const auto& [name, type] : fields) layout.push_back(json::array({name, type}));
    return layout;
}

json Expect(uint16_t opcode, json layout, json checks) {
    return {{"step", "expect"}, {"opcode", opcode}, {"timeout", 30}, {"layout", std::move(layout)}, {"checks", std::move(checks)}};
}

class MainScreenPeerTest : public uitest::UiTest {
protected:
    MainScreenPeerTest() {
        HudModule::Install();
        HudMainModule::Install();
        ItemsModule::Install();      // the main window's quick-potion view
        GuildModule::Install();  // the main window's player-kill switch
        SiegeWarMgr::Instance();  // made (its first query sent) before any session
        ChatClasses::Register();      // the chat panel
        hudtest::RegisterHostingPanelStandIns();  // the main view's hosting and special-map tables
        QuestWindowClasses::Register();  // the quest tracker
        ActivityViewsModule::Install();  // the activity tips cell
        OperatingClasses::Register();  // the main view's operating cells
        NpcClasses::Register();  // the main view's NPC action button
        CombatModule::Install();     // the target frame's buff cells
        HudTargetModule::Install();  // and the frame
        WorldModule::Install();
        SfxUILoader::RegisterClass();       // the main view's effect holders
        CodeShare::RegisterTextClasses();   // and its label cells
        morerows::LoadGenerated(db, {"system_tables.layout", "creatures.layout"},
                                {{"string_text_list",
                                  {Text(1920, " invites you"), Text(1915, "Join"), Text(1103, "Refuse"),
                                   Text(3657, "Not so fast")}},
                                 {"GlobalValue", json::array({json{{"Id", 231}, {"key", 0}, {"value", 0},
                                                                   {"u32Vals", {3000}}, {"strDesc", ""}}})}});
        Hero::ResetInstanceForTests();
        GameState::NewInstance();
        Hero::Instance().SetS32Value(static_cast<uint32_t>(PP::PLAYER_FIELD_DISP_MOUNT), 5);
        session.loginIdentity = [] { return LoginIdentity{1, 5, 77, "acct-token"}; };
        HudHooks::Get().TeamInvite = [this] { return invitation; };
        PromptPort::Get().PopPromptBubblingBox = [this](const std::string& text, bool) { prompts.push_back(text); };
    }
    ~MainScreenPeerTest() override {
        session.ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
        PromptPort::Get().PopPromptBubblingBox = nullptr;
        HudHooks::Get().TeamInvite = nullptr;
        WorldModule::Uninstall();
        HudTargetModule::Uninstall();
        CombatModule::Uninstall();
        ActivityViewsModule::Uninstall();
        GuildModule::Uninstall();
        ItemsModule::Uninstall();
        HudMainModule::Uninstall();
        HudModule::Uninstall();
        Hero::ResetInstanceForTests();
        GameState::NewInstance();
    }

    // Frames on the stepped clock, with the session's drain, for `seconds` of game time.
    void Run(double seconds) {
        for (double t = 0; t < seconds; t += 0.1) {
            session.Update();
            StepSeconds(0.1);
        }
    }
    std::vector<uint16_t> Received(const nettest::ScriptedPeer& peer) const {
        std::vector<uint16_t> opcodes;
        for (const std::string& line : peer.ReadLines("frames.jsonl")) {
            const json frame = plaf::ParseJson(line);
            if (frame.contains("opcode") && frame["opcode"] != 1) opcodes.push_back(frame["opcode"]);
        }
        return opcodes;
    }
    // Frames that leave the stepped clock where it is (the session's drain and the bus run),
    // until the peer has received `opcode`, for at most 10 s of real time.
    bool WaitFor(const nettest::ScriptedPeer& peer, uint16_t opcode) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < deadline) {
            for (uint16_t got : Received(peer))
                if (got == opcode) return true;
            session.Update();
            driver->Step(0);
            bus->Update();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }

    RegistryScope registry;
    DataManager data;
    DBMgr db;
    GameSession session;
    std::shared_ptr<const TeamInvitation> invitation = std::make_shared<TeamInvitation>(TeamInvitation{7, "Bob"});
    std::vector<std::string> prompts;
};

TEST_F(MainScreenPeerTest, InvitationRunsOutMountWaitsForItsCoolDownAndVipAsksForTheActivities) {
    // The team window, made hidden when the main window opens, asks for the open teams (197).
    json script = {{"record", "frames.jsonl"},
                   {"ignore", {1, 197}},
                   {"steps",
                    {{{"step", "expect"}, {"opcode", 9}, {"timeout", 30}},
                     Expect(203, Layout({{"team", "u32"}, {"agree", "bool"}}), {{"team", 7}, {"agree", false}}),
                     Expect(752, Layout({{"ride", "bool"}}), {{"ride", true}}),
                     Expect(296, Layout({{"group", "i32"}}), {{"group", -1}}),
                     Expect(827, json::array(), {{"payload_len", 0}}),
                     {{"step", "wait_close"}, {"timeout", 30}}}}};
    nettest::ScriptedPeer peer(script.dump());
    session.ConnectServer("127.0.0.1", peer.Port());
    ASSERT_TRUE(WaitFor(peer, 9)) << peer.Output();

    auto* window = dynamic_cast<MainWindow*>(Push("MainWindow"));
    ASSERT_NE(window, nullptr);
    Step();
    bus->AddNewEvent(MPEventArgs(MPETypes::TEAM_INVITATION));
    Run(9.5);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(Received(peer), (std::vector<uint16_t>{9, 197})) << "no answer before the count-down ends";
    std::string stack = CodeShare::WindowDump::Dump();
    EXPECT_NE(stack.find("Bob invites you"), std::string::npos) << stack;
    Run(1.0);
    ASSERT_TRUE(WaitFor(peer, 203)) << peer.Output();
    stack = CodeShare::WindowDump::Dump();
    EXPECT_EQ(stack.find("Bob invites you"), std::string::npos) << "the box closes with its answer\n" << stack;

    window->OnClickMount();
    ASSERT_TRUE(WaitFor(peer, 752)) << peer.Output();
    Run(1.0);
    window->OnClickMount();  // within the 3 s of global value 231
    EXPECT_EQ(prompts, (std::vector<std::string>{"Not so fast"}));

    // The main view the main window's template carries asks once.
    MainView* view = window->m_mainView.Get();
    ASSERT_NE(view, nullptr) << [&] {
        std::string lines;
        for (const plaf::LogEntry& e : log.Entries()) lines += e.text + "\n";
        return lines;
    }();
    EXPECT_EQ(MainView::Instance(), view);
    Hero::Instance().SetS32Value(static_cast<uint32_t>(PP::PLAYER_FIELD_VIP_LEVEL), 3);
    Hero::Instance().BoardCastAttrDataChanged(static_cast<uint32_t>(PP::PLAYER_FIELD_VIP_LEVEL));
    ASSERT_TRUE(WaitFor(peer, 296)) << peer.Output();
    EXPECT_EQ(Received(peer), (std::vector<uint16_t>{9, 197, 203, 752, 296})) << "one ride request, no second one";

    window->OnClickExitDuel();
    ASSERT_TRUE(WaitFor(peer, 827)) << peer.Output();
    session.ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
    EXPECT_TRUE(peer.Finish()) << peer.Output();
}

} // namespace

} // namespace mainscreenpeertest
