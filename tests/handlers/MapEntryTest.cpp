// Entering a map instance: the map messages from the scripted game server (enter, load a new
// instance, load the same instance again, a new line of the same map), the scene set-up with
// its HUD windows and the load-finished message, leaving, the quick-use bar, the start of play.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "control/GameState.h"
#include "data/ports/GameStatePort.h"
#include "data/rows/MapRows.h"
#include "data/ports/MainLayerPort.h"
#include "handlers/LoginSupport.h"
#include "handlers/MapEntryHandlers.h"
#include "net/PeerHarness.h"
#include "net/TestByteWriter.h"
#include "platform/Audio.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "scene/LoadComplete.h"
#include "platform/SceneManager.h"
#include "resources/web/WebTextureClasses.h"
#include "data/DataModule.h"
#include "scene/SceneModule.h"
#include "scene/SceneSetUpHooks.h"
#include "scene/MapState.h"
#include "ui/FormParamter.h"
#include "ui/UIMainLayer.h"
#include "world/Hero.h"

namespace handlertest {
namespace {

using nlohmann::json;

// The scripts send this GUID as the player of the map messages; the leave test uses kHero + 1 for
// somebody else.
constexpr uint64_t kHero = 0x0001000000000042ull;
// TID 1, MAPID 5, UID 7 / UID 8.
constexpr uint64_t kInstance = (1ull << 48) | (5ull << 32) | 7u;
// Differs from kInstance in the low 32 bits alone: 0x0001000500000008 against 0x0001000500000007.
// The map id is 5 in both, so a load that compared just the map would miss the change of line.
constexpr uint64_t kOtherLine = (1ull << 48) | (5ull << 32) | 8u;

// One message field as a pair of wire type and value. Callers wrap their lists in json::array,
// because a plain braced list of pairs that begin with a string would turn into a JSON object and
// lose the repeated types.
json EntryField(const char* kind, json value) { return json::array({kind, std::move(value)}); }

class SaveBytes : public wire::ByteWriter<SaveBytes> {};

// The u16 field, 7, is the value the first test expects back from GetNavPhysicsFlags().
json EnterMap() {
    return {{"step", "send"},
            {"opcode", 30},
            {"fields",
             json::array({EntryField("u64", kHero), EntryField("u64", 0), EntryField("f32", 1.0), EntryField("f32", 2.0), EntryField("f32", 3.0), EntryField("f32", 0.0),
                          EntryField("f32", 0.0), EntryField("f32", 1.0), EntryField("u16", 7), EntryField("i8", 3)})}};
}

// The instance is the one thing that varies between loads: repeating it asks for another set-up,
// changing it asks for a scene load. The last field, 1.5, comes back as LoadMapPosition.w.
json LoadMap(uint64_t instance) {
    return {{"step", "send"},
            {"opcode", 32},
            {"fields", json::array({EntryField("u64", kHero), EntryField("u64", instance), EntryField("f32", 10.0), EntryField("f32", 0.0), EntryField("f32", 20.0),
                                    EntryField("f32", 1.5)})}};
}

// Fixture for the map flow on top of the login fixture. Its tables lead from map 5 to scene 3 and
// on to town.unity, and "town" is made the active scene. The two ports are wired to the real
// GameState and UIMainLayer, and a log sink records which instance was current at each scene
// request.
class MapEntryTest : public LoginTest {
protected:
    MapEntryTest()
        : LoginTest({{"MapInfo", {{{"Id", 5}, {"type", 1}, {"strName", "Five"}, {"sceneId", 3}}}},
                     {"SceneInfo", {{{"sceneId", 3}, {"strSceneFile", "town.unity"}}}},
                     {"ResourceModel", {{{"Id", 3}, {"strFile", "town.unity"}}}},
                     // The music of maps 5 and 6 (the tower's, which the set-up leaves alone).
                     {"ResourceSound", {{{"Id", 5}, {"strFile", "Music/bgm_five.ogg"}},
                                        {{"Id", 6}, {"strFile", "tongtianta_20LV.assetbundle"}}}},
                     {"MapSpecial", {{{"id", 1000000}, {"allow_minimap_ui", 1}}, {{"id", 1100000}, {"allow_minimap_ui", 1}}}}}) {
        RegisterWebTextureClasses();  // the loading window's pictures
        DataModule::Install();  // the scene model files
        SceneModule::Install();
        MapEntryHandlers::Install();
        // The tables are loaded already: the loading passes here are later passes, on the map's
        // scene already active (the loading window's own tests load scenes).
        tables->data.InitCSV();
        plaf::SceneManager::SetActiveScene("town");
        // What the control and window modules fill in the client.
        GameStatePort::Get().CurrentMapInfo = [] { return GameState::Instance().MapInfo; };
        MainLayerPort::Get().PushMainForm = [](const std::string& name, std::any arg) {
            CodeShare::UIMainLayer::Instance()->PushForm(name, std::make_shared<CodeShare::FormParamter>(std::move(arg)));
        };
        // The HUD names are taken from LoadComplete itself, so a window added to that list gets
        // its template here without a change; the four names below are added by hand.
        for (const std::string& name : LoadComplete::HudWindows()) AddTestTemplate(name, 1);
        for (const char* name : {"MainWindow", "LandmarkForm", "MiniMapForm", "ResUpdateForm"}) AddTestTemplate(name, 1);
        // The scene load is a call site that logs: remember the instance it saw.
        previousSink = plaf::Log::SetSink([this](plaf::LogLevel level, const std::string& line) {
            // The match depends on the wording of the log line. The instance is read while the
            // line is being logged, which is what lets a test see the value from before the
            // change.
            if (line.find("scene load requested") != std::string::npos)
                instanceAtSceneLoad.push_back(GameState::Instance().InstanceGuid.value);
            // Passes the line on so the earlier sink still gets it; the check covers the case
            // where none was set.
            if (previousSink) previousSink(level, line);
        });
    }
    ~MapEntryTest() override {
        // The sink holds a pointer to this fixture, so it is replaced before the uninstalls below
        // can log into it. The modules then go in the reverse order of their installation.
        plaf::Log::SetSink(previousSink);
        MapEntryHandlers::Uninstall();
        GameStatePort::Get().CurrentMapInfo = nullptr;
        MainLayerPort::Get().PushMainForm = nullptr;
        SceneModule::Uninstall();
        DataModule::Uninstall();
    }

    // A failed ASSERT here leaves this helper and not the calling test, which goes on to its next
    // line.
    void Connect(nettest::ScriptedPeer& peer) {
        session->ConnectServer("127.0.0.1", peer.Port());
        ASSERT_TRUE(PumpUntil([&] { return session->IsRunning(); }));
    }
    // Puts the login exchange in front of the given steps: the client's 9, a successful reply,
    // then the client's 18. A test therefore lists just what follows the login.
    static json Script(std::vector<json> steps) {
        json all = json::array({{{"step", "expect"}, {"opcode", 9}},
                                {{"step", "login_reply"}, {"kind", "login"}, {"err", 0}},
                                {{"step", "expect"}, {"opcode", 18}}});
        for (auto& s : steps) all.push_back(s);
        return {{"steps", all}};
    }
    // The main stack's window names from the dump, bottom first.
    std::vector<std::string> Windows() const {
        std::vector<std::string> names;
        // The result follows the order of this list, whatever the order on the stack, and a window
        // not named here goes unreported. Stacking order has to be checked through At().
        for (const char* name : {"UnitIcon2DView", "Castbar", "NpcBubblingManager", "ScrollingNewsForm", "InstantNotice",
                                 "HornScrollForm", "BattleTipForm", "ReliveCDView", "MiniMapForm", "MainWindow", "LandmarkForm", "LoginForm"}) {
            if (MainStack().find(name) != std::string::npos) names.push_back(name);
        }
        return names;
    }
    // Offset of the first match in the dump, so a smaller value means an earlier place. A missing
    // name gives npos, the largest value.
    size_t At(const std::string& name) const { return MainStack().find(name); }

    plaf::Log::Sink previousSink;
    std::vector<uint64_t> instanceAtSceneLoad;
};

TEST_F(MapEntryTest, LoadMapAsksForTheSceneBeforeTheInstanceChangesAndTheSameInstanceSetsUpAgain) {
    const json finished = {{"step", "expect"}, {"opcode", 33}, {"checks", {{"payload_hex", ""}}}};
    // Three loads but two scene requests: the first and the new line ask for a scene, the repeated
    // instance does not, yet 33 is expected after each. The pause keeps the second load away while
    // the state after the first entry is checked.
    json script = Script({EnterMap(), LoadMap(kInstance), finished, {{"step", "sleep"}, {"seconds", 0.3}},
                          LoadMap(kInstance), finished, LoadMap(kOtherLine), finished, {{"step", "wait_close"}}});
    nettest::ScriptedPeer peer(script.dump());
    MapState::Instance().SetFgSpellSNCasting(5);  // a cast of the old map still waiting
    Connect(peer);

    ASSERT_TRUE(PumpUntil([&] { return instanceAtSceneLoad.size() == 1; })) << peer.Output();
    GameState& state = GameState::Instance();
    EXPECT_EQ(instanceAtSceneLoad[0], 0u) << "the old instance while the scene is asked for";
    EXPECT_EQ(state.InstanceGuid.value, kInstance);
    ASSERT_NE(state.MapInfo, nullptr);
    EXPECT_EQ(state.MapInfo->Id, 5u);
    EXPECT_TRUE(state.IsInWorld);
    EXPECT_EQ(Hero::Instance().Guid().value, kHero);
    EXPECT_EQ(Hero::Instance().oldMapId, 0u);
    EXPECT_EQ(MapState::Instance().GetNavPhysicsFlags(), 7);
    EXPECT_TRUE(MapState::Instance().IsFightingStage());
    EXPECT_EQ(MapState::Instance().getSpellSNCasting(), 0u) << "the map entry starts a fresh state";
    EXPECT_EQ(state.LoadMapPosition.w, 1.5f);

    // The same instance: no scene, the set-up again, 33 with an empty body.
    Hero::Instance().IsAddToWorld(true);
    // The recorded values end up as 0 and kInstance. Had the repeated instance asked for a scene
    // too, the second value would already belong to that request.
    ASSERT_TRUE(PumpUntil([&] { return instanceAtSceneLoad.size() == 2; })) << peer.Output();
    EXPECT_EQ(instanceAtSceneLoad[1], kInstance) << "a new line of the same map loads again";
    EXPECT_FALSE(Hero::Instance().IsAddToWorld()) << "the scene-change steps ran";
    // The windows are read only after loading ends, since the set-up runs some time after the
    // scene request.
    ASSERT_TRUE(PumpUntil([&] { return !Hero::Instance().IsLoading(); })) << "the line's pass sets the scene up";
    EXPECT_EQ(Windows(), (std::vector<std::string>{"UnitIcon2DView", "Castbar", "NpcBubblingManager",
                                                   "ScrollingNewsForm", "InstantNotice", "HornScrollForm",
                                                   "BattleTipForm", "ReliveCDView", "MiniMapForm", "MainWindow", "LandmarkForm"}))
        << MainStack();
    // Windows() gives the expected order, so increasing offsets in the dump show that the stack
    // has the same one.
    std::vector<size_t> order;
    for (const std::string& name : Windows()) order.push_back(At(name));
    EXPECT_TRUE(std::is_sorted(order.begin(), order.end())) << MainStack();
    EXPECT_EQ(GameState::Instance().InstanceGuid.value, kOtherLine);
    // It was 0 after the first entry. The map left for the new line is map 5 as well, so the old
    // id equals the current one.
    EXPECT_EQ(Hero::Instance().oldMapId, 5u);
    // The script ends in wait_close, so the session is closed before the peer is asked to finish.
    session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
    EXPECT_TRUE(peer.Finish()) << peer.Output();
}

TEST_F(MapEntryTest, GameSetUpRepeatsItsWindowsAndMapZeroPushesNoLandmark) {
    // Both steps of a scene pass are called directly, with no server and no map message. Without a
    // map, the nine windows listed here remain of the eleven seen after a real entry.
    for (int entry = 0; entry < 2; ++entry) {
        LoadComplete::onSceneLoadAwake();
        LoadComplete::SceneLoadFinished();
        Step();
        EXPECT_EQ(Windows(), (std::vector<std::string>{"UnitIcon2DView", "Castbar", "NpcBubblingManager",
                                                       "ScrollingNewsForm", "InstantNotice", "HornScrollForm",
                                                       "BattleTipForm", "ReliveCDView", "MainWindow"}))
            << "entry " << entry << ": no map, no mini map and no landmark\n"
            << MainStack();
    }
}

TEST_F(MapEntryTest, TheGameSetUpLetsTheHeroChooseTheMapMusicUnlessItPlaysOrIsTheTowers) {
    uint32_t mapId = 5;
    bool hasController = false;
    int rechosen = 0;
    SceneSetUpHooks& hooks = SceneSetUpHooks::Get();
    // The hooks capture locals by reference, so each case below changes what the set-up sees by
    // assigning to them.
    hooks.CurrentMapId = [&] { return mapId; };
    hooks.HeroHasController = [&] { return hasController; };
    hooks.UpdateMapMusic = [&] { ++rechosen; };
    plaf::Audio& audio = plaf::Audio::Instance();
    audio.StopMusic();
    struct Case {
        const char* what;
        uint32_t map;
        bool controller;
        const char* playing;  // null: no music
        int rechosen;
    };
    // Map 5 has the file Music/bgm_five.ogg and counts as playing when the music is named
    // bgm_five, without folder or extension. So bgm_town gives one new choice and bgm_five none.
    // Map 6 gives none even in silence, because its file is the tower's.
    const Case cases[] = {
        {"no controller", 5, false, nullptr, 0},
        {"no music", 5, true, nullptr, 1},
        {"another music", 5, true, "bgm_town", 1},
        {"the map's music", 5, true, "bgm_five", 0},
        {"the tower's music", 6, true, nullptr, 0},
    };
    for (const Case& c : cases) {
        mapId = c.map;
        hasController = c.controller;
        if (c.playing) audio.PlayMusic(c.playing);
        else audio.StopMusic();
        // Reset right before the set-up, so the count covers this case alone.
        rechosen = 0;
        LoadComplete::onSceneLoadAwake();
        EXPECT_EQ(rechosen, c.rechosen) << c.what;
    }
    // The hooks object outlives this test, and its functions refer to locals that are about to go
    // away.
    hooks.CurrentMapId = nullptr;
    hooks.HeroHasController = nullptr;
    hooks.UpdateMapMusic = nullptr;
}

TEST_F(MapEntryTest, LoginSetUpOpensTheLoginWindowOrOnlyAsksForTheCharacters) {
    // The active scene decides which set-up runs; the constructor left "town" active, which would
    // lead to the game windows.
    plaf::SceneManager::SetActiveScene(AppGame::LOGIN_SCENE_NAME);
    LoadComplete::onSceneLoadAwake();
    Step();
    EXPECT_EQ(Windows(), (std::vector<std::string>{"LoginForm"})) << MainStack();

    // This second 18 comes on top of the one in the login steps that Script adds.
    json script = Script({{{"step", "expect"}, {"opcode", 18}}, {{"step", "wait_close"}}});
    script["record"] = "frames.jsonl";
    nettest::ScriptedPeer peer(script.dump());
    Connect(peer);
    // With this flag set, the same login scene opens no window and asks for the characters
    // instead. The pass clears the flag, so it works once.
    app->m_isChangeRole = true;
    LoadComplete::onSceneLoadAwake();
    Step();
    EXPECT_FALSE(app->m_isChangeRole);
    EXPECT_EQ(Windows(), (std::vector<std::string>{})) << MainStack();
    // Both list requests: the set-up's, and the login reply's, which leaves once that reply has come.
    EXPECT_TRUE(PumpUntil([&] {
        // The file is read again on each poll because it grows while the peer runs. The comma in
        // the search text keeps longer numbers such as 180 from matching.
        const std::vector<std::string> lines = peer.ReadLines("frames.jsonl");
        return std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
                   return line.find("\"opcode\": 18,") != std::string::npos;
               }) == 2;
    })) << peer.Output();
    session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
    EXPECT_TRUE(peer.Finish()) << peer.Output();
}

// The bar restored by 439 is not sent back; an edit that changes a slot saves the whole bar
// (438: key 0, then the 14 slots as text, each followed by a comma).
TEST_F(MapEntryTest, ABarChangeSavesTheBarAndARestoreDoesNot) {
    // The bar expected after the edit: 5 and 6 from the restore, 9 from the change to slot 2, and
    // eleven times -1 for slots 3 to 13, 14 in all. A bar saved right after the restore would have
    // -1 in slot 2 and not match.
    std::string text = "5,6,9,";
    for (int slot = 3; slot < 14; ++slot) text += "-1,";
    const std::string hex = SaveBytes().U8(0).Str(text).Hex();
    json restore = {{"step", "send"}, {"opcode", 439}, {"fields", json::array({EntryField("u8", 1), EntryField("u8", 0), EntryField("string", "5,6,")})}};
    json script = Script({restore, {{"step", "expect"}, {"opcode", 438}, {"checks", {{"payload_hex", hex}}}},
                          {{"step", "wait_close"}}});
    nettest::ScriptedPeer peer(script.dump());
    // Replaces the state before the reference is taken, so the bar starts without values from
    // earlier and the reference is to the new object.
    GameState::NewInstance();
    GameState& state = GameState::Instance();
    Connect(peer);
    // Slot 1 holding 6 shows that the restore has arrived; edits made earlier could be overwritten
    // by it.
    ASSERT_TRUE(PumpUntil([&] { return state.UseItemDatas()[1] == 6; })) << peer.Output();
    state.UpdateUseItemList(1, 6);  // the same value: nothing changes, nothing is saved
    state.UpdateUseItemList(14, 3);  // no such slot
    state.UpdateUseItemList(2, 9);
    // The condition is never true, so this pumps for the full 0.3 seconds and gives the save time
    // to leave before the session closes.
    PumpUntil([] { return false; }, 0.3);
    session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
    EXPECT_TRUE(peer.Finish()) << peer.Output();
}

TEST_F(MapEntryTest, LeaveSyncAndStartOfPlay) {
    GameState& state = GameState::Instance();
    // Tells the state who the hero is, so that the two leave messages below differ: one names this
    // GUID, the other the next one.
    Hero::Instance().SetGuid(ObjGUID(kHero));
    auto leave = [&](uint64_t player) {
        std::vector<uint8_t> body(16, 0);
        // Writes the GUID lowest byte first into the first half of the body: for kHero, byte 0 is
        // 0x42, byte 6 is 0x01 and the rest are 0. The second half stays zero.
        for (int i = 0; i < 8; ++i) body[static_cast<size_t>(i)] = static_cast<uint8_t>(player >> (8 * i));
        // Set again for each call, so both calls have a flag to clear.
        state.IsInWorld = true;
        NetPacketPtr pck = Packet(31, body);
        EXPECT_EQ(handler->HandlePacket(pck), SessionHandleStatus::SessionHandleSuccess);
    };
    leave(kHero + 1);
    EXPECT_FALSE(state.IsInWorld) << "another player only clears the flag";
    leave(kHero);
    EXPECT_FALSE(state.IsInWorld);

    auto sync = [&](const std::vector<std::string>& entries) {
        // The body is a count, then for each entry a byte 1, a two-byte length with the low byte
        // first, and the text. "9" becomes 01 01 00 39. The high length byte is fixed at 0, so a
        // text must stay below 256 bytes.
        std::vector<uint8_t> body{static_cast<uint8_t>(entries.size())};
        for (const std::string& text : entries) {
            body.push_back(1);
            body.push_back(static_cast<uint8_t>(text.size()));
            body.push_back(0);
            body.insert(body.end(), text.begin(), text.end());
        }
        NetPacketPtr pck = Packet(439, body);
        handler->HandlePacket(pck);
    };
    auto before = state.UseItemDatas();
    sync({});
    EXPECT_EQ(state.UseItemDatas(), before) << "count 0 changes nothing";
    // Entries apply in order and a short text touches only the slots it names: the first sets 1,
    // 2, 3, then "9" replaces slot 0 and leaves 2 and 3.
    sync({"1,2,3", "9"});
    EXPECT_EQ(state.UseItemDatas()[0], 9);
    EXPECT_EQ(state.UseItemDatas()[1], 2);
    EXPECT_EQ(state.UseItemDatas()[2], 3);

    NetPacketPtr added = Packet(140, {});
    handler->HandlePacket(added);
    EXPECT_TRUE(Hero::Instance().IsAddToWorld());
    // Moves time on, so the start of play recorded by 440 is clearly above zero.
    StepSeconds(2);
    NetPacketPtr play = Packet(440, {});
    handler->HandlePacket(play);
    // No step runs between the message and this check, so the recorded time still equals the
    // current one.
    EXPECT_FLOAT_EQ(app->m_startPlayTime, static_cast<float>(plaf::Time::RealtimeSinceStartup()));
    EXPECT_GT(app->m_startPlayTime, 0.0f);
}

} // namespace
} // namespace handlertest
