// The world road's scene: its modules, its map and scene, and the helpers of its tests.
#include "handlers/WorldRoadFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <utility>

#include <nlohmann/json.hpp>

#include "app/AppState.h"
#include "app/SceneHooks.h"
#include "combat/CombatModule.h"
#include "control/ControlModule.h"
#include "control/GameState.h"
#include "control/ScriptCommands.h"
#include "data/DataModule.h"
#include "data/ports/MainLayerPort.h"
#include "data/rows/MapRows.h"
#include "features/activities/ActivitiesModule.h"
#include "features/activities/views/ActivityViewsModule.h"
#include "features/commerce/operating/OperatingClasses.h"
#include "features/guild/GuildModule.h"
#include "features/items/ItemStorage.h"
#include "features/items/ItemsModule.h"
#include "features/quests/QuestStorage.h"
#include "features/quests/QuestsModule.h"
#include "features/social/chat/ChatClasses.h"
#include "frontend/ReconnectDialog.h"
#include "handlers/MapEntryHandlers.h"
#include "hud/main/HudMainModule.h"
#include "hud/main/MainViewClasses.h"
#include "hud/target/HudTargetModule.h"
#include "net/NetModule.h"
#include "net/PeerHarness.h"
#include "platform/Bundle.h"
#include "platform/JsonParse.h"
#include "platform/NavMesh.h"
#include "platform/SceneManager.h"
#include "platform/ui/UiInput.h"
#include "resources/web/WebTextureClasses.h"
#include "scene/SceneModule.h"
#include "ui/FormParamter.h"
#include "ui/GeneratedBundle.h"
#include "ui/MessageBox.h"
#include "ui/UIMainLayer.h"
#include "ui/UiScript.h"
#include "world/Hero.h"
#include "world/WorldModule.h"

namespace handlertest {

using nlohmann::json;

WorldRoadTest::WorldRoadTest()
    : LoginTest({{"MapInfo", {{{"Id", 5}, {"type", 1}, {"strName", "Five"}, {"sceneId", 50}}}},
                 {"ResourceModel", {{{"Id", 50}, {"strFile", "map_five"}}}},
                 {"MapSpecial", {{{"id", 1000000}, {"allow_minimap_ui", 1}}, {{"id", 1100000}, {"allow_minimap_ui", 1}}}},
                 {"string_text_list",
                  {uitest::TextRow(uitest::ClientText(ReconnectDialog::kTextCannotConnect), "Cannot connect"),
                   uitest::TextRow(uitest::ClientText(ReconnectDialog::kTextTryAgain), "Try again"),
                   uitest::TextRow(uitest::ClientText(ReconnectDialog::kTextBack), "Back"),
                   // the gains and the tip of the gains road
                   uitest::TextRow(uitest::ClientText(301), "x{0} {1}{2}{3}[-]"),
                   uitest::TextRow(uitest::ClientText(302), "{0} +{1}"),
                   uitest::TextRow(uitest::ClientText(303), "Exp +{0}"),
                   uitest::TextRow((uint64_t{20} << 32) | 101, "Herb"), uitest::TextRow(4000011, "Gold"),
                   uitest::TextRow(9100, "Boss {0(u32)} comes"), uitest::TextRow(9101, "Ask {0(u32)}")}}}) {
    NetModule::Install();
    reconnect.reset();  // the net module's manager serves the run
    // The hero's containers, which the road's create block fills.
    ItemsModule::Install();
    GuildModule::Install();  // the main window's player-kill switch
    ChatClasses::Register();      // the chat panel
    ActivityViewsModule::Install();  // the activity tips cell
    OperatingClasses::Register();  // the main view's operating cells
    ActivitiesModule::Install();  // the activity counters and state asked after the hero's create block
    if (!Hero::Instance().GetItemStorage()) Hero::Instance().m_ItemStorage = std::make_shared<ItemStorage>(&Hero::Instance());
    // And its quests (the records of quests without table rows here are dropped).
    QuestsModule::Install();
    if (!Hero::Instance().GetQuestStorage())
        Hero::Instance().m_QuestStorage = std::make_shared<QuestStorage>(&Hero::Instance());
    WorldModule::Install();
    ControlModule::Install();
    HudMainModule::Install();  // the main window's class
    CombatModule::Install();     // its target frame's buff cells
    HudTargetModule::Install();  // and the frame
    mainviewtest::RegisterCarriedClasses();  // what the carried main view holds
    MapEntryHandlers::Install();
    ReconnectDialog::Install();
    RegisterWebTextureClasses();  // the loading window's pictures
    DataModule::Install();  // the scene model files
    SceneModule::Install();
    tables->data.InitCSV();  // the tables are loaded: the passes here are later passes
    MainLayerPort::Get().PushMainForm = [](const std::string& name, std::any arg) {
        CodeShare::UIMainLayer::Instance()->PushForm(name, std::make_shared<CodeShare::FormParamter>(std::move(arg)));
    };
    SceneHooks::Get().EnterLoginSceneInternal = [this] { ++loginScenes; };
    // The map's scene from its bundle: the ground's colliders and the navigation mesh.
    mapScene = uitest::GeneratedBundle("map_scene", "Scene/map_five", {{"name", "map_five"}});
    auto load = plaf::SceneManager::LoadSceneAdditiveAsync("map_five");
    for (int i = 0; i < 10 && !load->IsDone(); ++i) Step();
    EXPECT_TRUE(load->Succeeded());
    // The map's scene is the active one: entering it ripples and loads no bundle.
    plaf::SceneManager::SetActiveScene("map_five");
    AppState::SetSceneId(50);
    EXPECT_NE(plaf::NavMesh::Current(), nullptr);
}

WorldRoadTest::~WorldRoadTest() {
    session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
    // The hero's object goes before the hero it is bound to.
    app->DeleteGameObject(ObjGUID(kRoadHero));
    SceneHooks::Get().EnterLoginSceneInternal = nullptr;
    MainLayerPort::Get().PushMainForm = nullptr;
    ReconnectDialog::Uninstall();
    MapEntryHandlers::Uninstall();
    HudTargetModule::Uninstall();
    CombatModule::Uninstall();
    HudMainModule::Uninstall();
    ControlModule::Uninstall();
    WorldModule::Uninstall();
    NetModule::Uninstall();
    ActivityViewsModule::Uninstall();
    ActivitiesModule::Uninstall();
    GuildModule::Uninstall();
    ItemsModule::Uninstall();
    QuestsModule::Uninstall();
    SceneModule::Uninstall();
    DataModule::Uninstall();
}

json WorldRoadTest::Road(const std::string& variant) {
    json script = plaf::ParseJson(nettest::ReadPeerScript("world_road.json"));
    script["record"] = "frames.jsonl";
    script["auto_pong"] = true;
    if (!variant.empty()) script["switch"] = variant;
    return script;
}

void WorldRoadTest::EnterWorld(nettest::ScriptedPeer& peer) {
    session->ConnectServer("127.0.0.1", peer.Port());
    ASSERT_TRUE(PumpUntil([&] { return !CharacterNames().empty(); })) << peer.Output();
    session->SendLoginCharacter(9);
    ASSERT_TRUE(PumpUntil(&ControlScriptCommands::IsHeroInWorld, 20)) << peer.Output();
}

std::vector<int> WorldRoadTest::Received(nettest::ScriptedPeer& peer, int conn) const {
    std::vector<int> opcodes;
    for (const json& r : Records(peer))
        if (r.value("conn", 0) == conn && r.contains("opcode") && r["opcode"] != 1) opcodes.push_back(r["opcode"]);
    return opcodes;
}

std::vector<json> WorldRoadTest::Records(nettest::ScriptedPeer& peer) {
    std::vector<json> records;
    for (const std::string& line : peer.ReadLines("frames.jsonl")) records.push_back(plaf::ParseJson(line));
    return records;
}

bool WorldRoadTest::Has(const std::vector<int>& opcodes, int opcode) {
    return std::find(opcodes.begin(), opcodes.end(), opcode) != opcodes.end();
}

void WorldRoadTest::Walk(nettest::ScriptedPeer& peer) {
    CodeShare::UiScript script(CodeShare::UiScript::SteppedClock());
    ASSERT_TRUE(script.RunText("joystick 0 1 1\n")) << script.Error();
    ASSERT_TRUE(PumpUntil([&] { return Has(Received(peer, 1), 40); })) << peer.Output();
}

void WorldRoadTest::ExpectInWorld() {
    GameState& state = GameState::Instance();
    EXPECT_TRUE(state.IsInWorld);
    EXPECT_EQ(state.InstanceGuid.value, kRoadInstance);
    ASSERT_NE(state.MapInfo, nullptr);
    EXPECT_EQ(state.MapInfo->Id, 5u);
    EXPECT_TRUE(Hero::Instance().IsAddToWorld());
    // The learned spells and spell bars that follow the create message.
    EXPECT_EQ(Hero::Instance().m_allCombatSpells, (std::vector<uint32_t>{10101, 10102}));
    EXPECT_EQ(Hero::Instance().mSpellPCSlot[0], 10100u);
    EXPECT_EQ(Hero::Instance().mSpellPCSlot[2], 10102u);
    EXPECT_EQ(Hero::Instance().mSpellSlot[1], 10103u);
}

MessageBox* WorldRoadTest::Dialog() {
    for (auto* form : Main().Entries())
        if (auto* box = dynamic_cast<MessageBox*>(form); box && !box->IsClosed()) return box;
    return nullptr;
}

void WorldRoadTest::Press(MessageBox* box, const char* button) {
    plaf::UiInput::Click(box->ButtonPanel.Get()->FindChild(button));
    Frame();
}

} // namespace handlertest
