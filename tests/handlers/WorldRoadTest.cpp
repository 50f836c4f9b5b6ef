// The road into the world against the scripted game server's world road
// (tests/peers/world_road.json): login, character login, map entry and load, the hero's
// create message, in the world; the joystick's movement sync; still in the world 31 s later;
// a dropped socket and the reconnect with the token; refused reconnects and their dialog; bad
// server input in the world.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "app/SceneHooks.h"
#include "control/ControlModule.h"
#include "control/GameState.h"
#include "control/HeroController.h"
#include "control/PlayerController.h"
#include "control/RemotePlayerComponent.h"
#include "control/ScriptCommands.h"
#include "data/rows/MapRows.h"
#include "data/ports/MainLayerPort.h"
#include "features/commerce/operating/OperatingClasses.h"
#include "frontend/ReconnectDialog.h"
#include "handlers/LoginSupport.h"
#include "handlers/MapEntryHandlers.h"
#include "net/NetModule.h"
#include "net/PeerHarness.h"
#include "platform/JsonParse.h"
#include "platform/Log.h"
#include "platform/NavMesh.h"
#include "platform/AtomicFile.h"
#include "platform/Bundle.h"
#include "fixtures/RunGenerator.h"
#include "platform/ui/UiInput.h"
#include "resources/web/WebTextureClasses.h"
#include "platform/SceneManager.h"
#include "app/AppState.h"
#include "data/DataModule.h"
#include "scene/SceneModule.h"
#include "hud/main/HudMainModule.h"
#include "features/guild/GuildModule.h"
#include "features/items/ItemStorage.h"
#include "features/activities/ActivitiesModule.h"
#include "features/activities/views/ActivityViewsModule.h"
#include "features/items/ItemsModule.h"
#include "features/social/chat/ChatClasses.h"
#include "features/quests/QuestStorage.h"
#include "features/quests/QuestsModule.h"
#include "world/Hero.h"
#include "hud/target/HudTargetModule.h"
#include "combat/CombatModule.h"
#include "ui/FormParamter.h"
#include "ui/MessageBox.h"
#include "ui/UIMainLayer.h"
#include "ui/UiScript.h"
#include "ui/WindowDump.h"
#include "world/Hero.h"
#include "world/Player.h"
#include "world/WorldModule.h"
#include "data/DBMgr.h"
#include "hud/PromptBoxMgr.h"
#include "net/FormatArgs.h"
#include "hud/prompts/PromptMsgBox.h"

namespace handlertest {
namespace {

using nlohmann::json;

constexpr uint64_t kRoadHero = 281517926383625ull;      // SID 1, TID 10, UID 9
constexpr uint64_t kRoadInstance = 281496451547143ull;  // TID 1, MAPID 5, UID 7
constexpr uint64_t kOther = kRoadHero + 1;               // the short create message's object

// The world road with `variant` (a switch of the scenario, or none), recording what it
// receives and answering pings.
json Road(const std::string& variant) {
    json script = plaf::ParseJson(nettest::ReadPeerScript("world_road.json"));
    script["record"] = "frames.jsonl";
    script["auto_pong"] = true;
    if (!variant.empty()) script["switch"] = variant;
    return script;
}

class WorldRoadTest : public LoginTest {
protected:
    WorldRoadTest()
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
        const std::string out = ::testing::TempDir() + "world_road_" + std::to_string(::getpid()) + "_map_five.plaf3d";
        fixturegen::RunGenerator("gen_bundle.py", "map_scene", out, {{"name", "map_five"}});
        std::string error;
        auto bytes = plaf::ReadWholeFile(out, error);
        EXPECT_TRUE(bytes) << error;
        if (bytes) mapScene = plaf::AssetBundle::OpenFromMemory(*bytes, "Scene/map_five");
        std::filesystem::remove(out);
        auto load = plaf::SceneManager::LoadSceneAdditiveAsync("map_five");
        for (int i = 0; i < 10 && !load->IsDone(); ++i) Step();
        EXPECT_TRUE(load->Succeeded());
        // The map's scene is the active one: entering it ripples and loads no bundle.
        plaf::SceneManager::SetActiveScene("map_five");
        AppState::SetSceneId(50);
        EXPECT_NE(plaf::NavMesh::Current(), nullptr);
    }
    ~WorldRoadTest() override {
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

    // Connects, answers the character list with the login of its one character, and runs
    // frames until the hero is in the world.
    void EnterWorld(nettest::ScriptedPeer& peer) {
        session->ConnectServer("127.0.0.1", peer.Port());
        ASSERT_TRUE(PumpUntil([&] { return !CharacterNames().empty(); })) << peer.Output();
        session->SendLoginCharacter(9);
        ASSERT_TRUE(PumpUntil(&ControlScriptCommands::IsHeroInWorld, 20)) << peer.Output();
    }
    // The opcodes the peer received on connection `conn` (pings left out).
    std::vector<int> Received(nettest::ScriptedPeer& peer, int conn) const {
        std::vector<int> opcodes;
        for (const json& r : Records(peer))
            if (r.value("conn", 0) == conn && r.contains("opcode") && r["opcode"] != 1) opcodes.push_back(r["opcode"]);
        return opcodes;
    }
    static std::vector<json> Records(nettest::ScriptedPeer& peer) {
        std::vector<json> records;
        for (const std::string& line : peer.ReadLines("frames.jsonl")) records.push_back(plaf::ParseJson(line));
        return records;
    }
    static bool Has(const std::vector<int>& opcodes, int opcode) {
        return std::find(opcodes.begin(), opcodes.end(), opcode) != opcodes.end();
    }
    static size_t At(const std::vector<int>& opcodes, int opcode) {
        return static_cast<size_t>(std::find(opcodes.begin(), opcodes.end(), opcode) - opcodes.begin());
    }
    // Walks the hero through the UI script's joystick command, then waits for the peer's 40.
    void Walk(nettest::ScriptedPeer& peer) {
        CodeShare::UiScript script(CodeShare::UiScript::SteppedClock());
        ASSERT_TRUE(script.RunText("joystick 0 1 1\n")) << script.Error();
        ASSERT_TRUE(PumpUntil([&] { return Has(Received(peer, 1), 40); })) << peer.Output();
    }
    void ExpectInWorld() {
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
    static ReconnectManager& Reconnect() { return *ReconnectManager::Instance(); }
    MessageBox* Dialog() {
        for (auto* form : Main().Entries())
            if (auto* box = dynamic_cast<MessageBox*>(form); box && !box->IsClosed()) return box;
        return nullptr;
    }
    void Press(MessageBox* box, const char* button) {
        plaf::UiInput::Click(box->ButtonPanel.Get()->FindChild(button));
        Frame();
    }
    int loginScenes = 0;
    std::shared_ptr<plaf::AssetBundle> mapScene;
};

TEST_F(WorldRoadTest, InTheWorldWalksStaysAndComesBackAfterADrop) {
    nettest::ScriptedPeer peer(Road("drop").dump());
    EnterWorld(peer);
    ExpectInWorld();
    std::vector<int> first = Received(peer, 1);
    ASSERT_TRUE(Has(first, 33)) << peer.Output();
    EXPECT_LT(At(first, 9), At(first, 18));
    EXPECT_LT(At(first, 18), At(first, 20));
    EXPECT_LT(At(first, 20), At(first, 33));
    ASSERT_TRUE(PumpUntil([&] { return Has(Received(peer, 1), 45); })) << peer.Output();

    // 31 s of frames: the pings are answered, nothing times out, the hero stays.
    for (int frame = 0; frame < 31 * 30; ++frame) Frame();
    ExpectInWorld();
    const std::string dump = CodeShare::WindowDump::Dump();
    EXPECT_NE(dump.find(" MainWindow kind=508"), std::string::npos) << dump;
    EXPECT_EQ(dump.find("WaitingBox"), std::string::npos) << dump;

    // The hero walks on the map's ground; the joystick's sync carries the grant's number; the
    // peer then drops the socket.
    HeroController* hero = app->GetController<HeroController>(ObjGUID(kRoadHero));
    ASSERT_NE(hero, nullptr);
    const float startZ = hero->PositionReal().z;
    Walk(peer);
    EXPECT_GT(hero->PositionReal().z, startZ + 1) << "one second forward";
    for (const json& r : Records(peer)) {
        if (r.value("opcode", 0) != 40) continue;
        EXPECT_EQ(r["decoded"]["sync"], 5) << r.dump();
    }
    ASSERT_TRUE(PumpUntil([&] { return !GameState::Instance().IsInWorld; })) << peer.Output();
    EXPECT_EQ(disconnects, (std::vector<int32_t>{static_cast<int32_t>(KConnection::CloseConnectionBy::RemoteClosed)}));

    // The second connection: the token of the last login reply with the flag (the peer checks
    // both), the same character without a list, and the same instance set up again.
    ASSERT_TRUE(PumpUntil([&] { return Has(Received(peer, 2), 45); }, 20)) << peer.Output();
    std::vector<int> second = Received(peer, 2);
    EXPECT_FALSE(Has(second, 18));
    EXPECT_LT(At(second, 9), At(second, 20));
    EXPECT_LT(At(second, 20), At(second, 33));
    EXPECT_LE(Reconnect().TriesMade(), ReconnectManager::kMaxTries);
    ASSERT_TRUE(PumpUntil(&ControlScriptCommands::IsHeroInWorld)) << peer.Output();
    ExpectInWorld();
    EXPECT_EQ(Dialog(), nullptr);
}

TEST_F(WorldRoadTest, RefusedTriesShowTheDialogWhoseButtonsTryAgainOrGoBack) {
    nettest::ScriptedPeer peer(Road("refuse").dump());
    EnterWorld(peer);
    Walk(peer);  // the road's last step, after which the variant runs
    ASSERT_TRUE(peer.Finish()) << peer.Output();  // the peer has closed its port
    ASSERT_TRUE(PumpUntil([&] { return Dialog() != nullptr; }, 30));
    EXPECT_EQ(Reconnect().TriesMade(), ReconnectManager::kMaxTries);
    EXPECT_FALSE(GameState::Instance().IsInWorld);
    MessageBox* box = Dialog();
    const std::string dump = CodeShare::WindowDump::Dump();
    EXPECT_NE(dump.find("\"Cannot connect\""), std::string::npos) << dump;
    EXPECT_NE(dump.find("\"Try again\""), std::string::npos) << dump;
    EXPECT_NE(dump.find("\"Back\""), std::string::npos) << dump;

    // "Try again": a new round of tries, which fails again into the dialog.
    Press(box, "btn_confirm");
    EXPECT_TRUE(Reconnect().IsReconnecting());
    ASSERT_TRUE(PumpUntil([&] { return Reconnect().TriesMade() >= 1; }));
    ASSERT_TRUE(PumpUntil([&] { return Dialog() != nullptr; }, 30));
    EXPECT_EQ(loginScenes, 0);

    // "Back": the login scene, the reconnect forgotten.
    Press(Dialog(), "btn_cancel");
    ASSERT_TRUE(PumpUntil([&] { return loginScenes == 1; }));
    EXPECT_FALSE(Reconnect().IsReconnecting());
    EXPECT_FALSE(Reconnect().HasToken());
    EXPECT_EQ(Dialog(), nullptr);
}

// A bad frame in the world: the variant, the close cause and the one line naming it.
struct BadFrame {
    const char* variant;
    std::vector<KConnection::CloseConnectionBy> causes;  // a reset may overtake the server's close
    const char* line;
};

void PrintTo(const BadFrame& frame, std::ostream* out) { *out << frame.variant; }

class BadFrameTest : public WorldRoadTest, public ::testing::WithParamInterface<BadFrame> {};

TEST_P(BadFrameTest, ClosesWithItsCauseInOneLineAndReconnects) {
    const BadFrame& c = GetParam();
    nettest::ScriptedPeer peer(Road(c.variant).dump());
    EnterWorld(peer);
    Walk(peer);
    ASSERT_TRUE(PumpUntil([&] { return !disconnects.empty(); })) << peer.Output();
    ASSERT_EQ(disconnects.size(), 1u);
    bool known = false;
    for (KConnection::CloseConnectionBy cause : c.causes) known |= disconnects[0] == static_cast<int32_t>(cause);
    EXPECT_TRUE(known) << "cause " << disconnects[0];
    EXPECT_FALSE(GameState::Instance().IsInWorld);
    size_t lines = 0;
    for (const auto& entry : log.Entries()) lines += entry.text.find(c.line) != std::string::npos;
    EXPECT_EQ(lines, 1u) << "one line for the cause";
    ASSERT_TRUE(PumpUntil([&] { return Has(Received(peer, 2), 45); }, 20)) << peer.Output();
    ASSERT_TRUE(PumpUntil(&ControlScriptCommands::IsHeroInWorld)) << peer.Output();
    ExpectInWorld();
}

INSTANTIATE_TEST_SUITE_P(
    WorldRoad, BadFrameTest,
    ::testing::Values(BadFrame{"size2", {KConnection::CloseConnectionBy::ProtocolError},
                               "Game server connection closed: protocol error"},
                      BadFrame{"lz4_garbage", {KConnection::CloseConnectionBy::ProtocolError},
                               "Game server connection closed: protocol error"},
                      BadFrame{"cut_frame",
                               {KConnection::CloseConnectionBy::RemoteClosed, KConnection::CloseConnectionBy::SocketError},
                               "Game server connection closed in the middle of a frame"}),
    [](const ::testing::TestParamInfo<BadFrame>& info) { return std::string(info.param.variant); });

TEST_F(WorldRoadTest, AShortMessageInTheWorldIsCaughtAndLeavesNothingHalfMade) {
    nettest::ScriptedPeer peer(Road("short_message").dump());
    EnterWorld(peer);
    Walk(peer);
    const auto items = GameState::Instance().UseItemDatas();
    // Both short messages come after the movement sync.
    ASSERT_TRUE(PumpUntil([&] { return log.CountContaining(plaf::LogLevel::Error, "opcode[439] exception") > 0; })) << peer.Output();
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error, "opcode[62] exception"), 1u);
    EXPECT_EQ(app->GetLocatableController(ObjGUID(kOther)), nullptr) << "no half-made object";
    EXPECT_EQ(GameState::Instance().UseItemDatas(), items);
    EXPECT_TRUE(disconnects.empty());
    ExpectInWorld();
}

// Gains and a tip from the server after the walk, their bodies written here (item records by
// the peer's field type "item"): the prompts with their texts, the capacities
// refused without the hero's item storage (the dispatcher's warning), the query window for a
// creature not in the world, the tip's filled text.
TEST_F(WorldRoadTest, GainsAndATipFromTheServerBecomePrompts) {
    auto record = [](uint32_t type, uint32_t count) {
        return json::array({"item", {{"itemGuid", 1}, {"itemTypeID", type}, {"itemCount", count}}});
    };
    json items = json::array({record(100, 5), record(101, 2)});
    json script = Road("");
    script["switches"]["gains"] = {
        {"append",
         json::array({{{"step", "send"}, {"opcode", 99}, {"fields", json::array({json::array({"u64", 1500})})}},
                      {{"step", "send"}, {"opcode", 98}, {"fields", json::array({json::array({"u8", 1}), json::array({"u64", 200})})}},
                      {{"step", "send"}, {"opcode", 96}, {"fields", items}},
                      {{"step", "send"}, {"opcode", 340}, {"fields", json::array({json::array({"u32", 60}), json::array({"u32", 80})})}},
                      {{"step", "send"}, {"opcode", 318},
                       {"fields", json::array({json::array({"u64", kOther}), json::array({"u32", 9101}), json::array({"u32", 5})})}},
                      {{"step", "send"}, {"opcode", 320},
                       {"fields", json::array({json::array({"u64", 0}), json::array({"u32", 9100}), json::array({"u32", 0}),
                                               json::array({"u32", 9})})}}})}};
    script["switch"] = "gains";
    // What the UI module fills in the client: the server texts.
    FormatArgsHooks::Get().Text = [](uint64_t id) { return DBMgr::GetText(id); };
    struct Unfill {
        ~Unfill() { FormatArgsHooks::Get().Text = nullptr; }
    } unfill;
    nettest::ScriptedPeer peer(script.dump());
    EnterWorld(peer);
    Walk(peer);
    ASSERT_TRUE(PumpUntil([&] { return PromptBoxMgr::CurrentMsgBox() != nullptr; })) << peer.Output();
    EXPECT_EQ(PromptBoxMgr::CurrentMsgBox()->m_text, "Boss 9 comes");
    EXPECT_EQ(prompts, (std::vector<std::string>{"Exp +1500", "Gold +200", "x2 [dfdfdfff]Herb[-]"}))
        << "type 100 shows nothing; the herb has no prototype row here: quality 0";
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Warning, "Handle Opcode[340] Error!"), 0u);
    EXPECT_EQ(Hero::Instance().GetItemStorage()->GetBankCapacity(), 80u) << "340 reaches the hero's containers";
    const std::string dump = CodeShare::WindowDump::Dump();
    EXPECT_NE(dump.find(" ActivityInsideQueryForm kind=0"), std::string::npos) << dump;
    EXPECT_NE(dump.find("text [Label \"Ask 5\"]"), std::string::npos) << "the filled text\n" << dump;
    ExpectInWorld();
}

// A player whom the next map entry names as the hero, then created again: the second create
// message reads a new data object into the player's controller, which still carries the
// follower made for another player. The frames after it read the new object (the sanitizer
// build catches a read of the old one).
TEST_F(WorldRoadTest, APlayerNamedTheHeroAndCreatedAgainIsReadFromItsNewData) {
    constexpr uint64_t kNamed = kRoadHero + 5;
    json script = Road("");
    json enter = script["lists"]["enter_map"][0];  // the road's 30, here naming the player
    ASSERT_EQ(enter.value("opcode", 0), 30);
    enter["fields"][0][1] = kNamed;
    const json at = json::array({12.0, 0.0, 22.0});
    script["switches"]["named_hero"] = {
        {"append", json::array({{{"step", "player_create"}, {"guid", kNamed}, {"name", "Cy"}, {"position", at}},
                                enter,
                                {{"step", "player_create"}, {"guid", kNamed}, {"name", "Dee"}, {"position", at}}})}};
    script["switch"] = "named_hero";
    nettest::ScriptedPeer peer(script.dump());
    EnterWorld(peer);
    Walk(peer);
    const auto named = [&] { return app->GetController<PlayerController>(ObjGUID(kNamed)); };
    ASSERT_TRUE(PumpUntil([&] { return named() && named()->player() && named()->player()->Name() == "Dee"; }))
        << peer.Output();
    for (int frame = 0; frame < 30; ++frame) Frame();
    ASSERT_NE(named(), nullptr);
    EXPECT_EQ(Hero::Instance().Guid(), ObjGUID(kNamed));
    ASSERT_NE(named()->RemotePlayer(), nullptr) << "the follower made while it was another player";
    EXPECT_EQ(named()->RemotePlayer()->Controller(), named());
    EXPECT_TRUE(disconnects.empty());
}

// The player the map entry names as the hero, then a create message for it cut short: the
// new data object it would read is dropped, the drain logs the cut once and the player keeps
// its name, position and id. The next whole create message is read as usual.
TEST_F(WorldRoadTest, ACutCreateMessageLeavesThePlayerNamedTheHeroWithWhatItHeld) {
    constexpr uint64_t kNamed = kRoadHero + 6;
    json script = Road("");
    json enter = script["lists"]["enter_map"][0];  // the road's 30, here naming the player
    ASSERT_EQ(enter.value("opcode", 0), 30);
    enter["fields"][0][1] = kNamed;
    auto create = [&](const char* name, const json& at) {
        return json{{"step", "player_create"}, {"guid", kNamed}, {"name", name}, {"position", at}};
    };
    json cut = create("Dee", json::array({30.0, 0.0, 40.0}));
    cut["cut"] = 1;  // ends inside the appearance count, after the name and the position
    script["switches"]["cut_create"] = {
        {"append", json::array({create("Cy", json::array({12.0, 0.0, 22.0})), enter, cut,
                                {{"step", "sleep"}, {"seconds", 1}},
                                create("Eve", json::array({14.0, 0.0, 24.0}))})}};
    script["switch"] = "cut_create";
    nettest::ScriptedPeer peer(script.dump());
    EnterWorld(peer);
    Walk(peer);
    const auto named = [&] { return app->GetController<PlayerController>(ObjGUID(kNamed)); };
    ASSERT_TRUE(PumpUntil([&] { return log.CountContaining(plaf::LogLevel::Error, "opcode[62] exception") > 0; }))
        << peer.Output();
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error, "opcode[62] exception"), 1u);
    ASSERT_NE(named(), nullptr);
    ASSERT_NE(named()->player(), nullptr);
    EXPECT_EQ(Hero::Instance().Guid(), ObjGUID(kNamed));
    EXPECT_EQ(named()->player()->Name(), "Cy");
    EXPECT_EQ(named()->player()->GetNetPosition(), (plaf::Vector3{12, 0, 22}));
    EXPECT_EQ(named()->player()->Guid(), ObjGUID(kNamed));
    for (int frame = 0; frame < 10; ++frame) Frame();

    ASSERT_TRUE(PumpUntil([&] { return named() && named()->player() && named()->player()->Name() == "Eve"; }))
        << peer.Output();
    EXPECT_EQ(named()->player()->GetNetPosition(), (plaf::Vector3{14, 0, 24}));
    EXPECT_EQ(named()->player()->Guid(), ObjGUID(kNamed)) << "a replaced data object keeps the id";
    for (int frame = 0; frame < 30; ++frame) Frame();
    ASSERT_NE(named(), nullptr);
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error, "opcode[62] exception"), 1u);
    EXPECT_TRUE(disconnects.empty());
}

} // namespace
} // namespace handlertest
