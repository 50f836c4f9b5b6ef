/*
 * Runs AppGame and its neighbours without a device or server. A test fills the few slots it needs,
 * makes the root through Game(), moves the fake time with Step and compares what the slots and the
 * bus wrote to the journal. Since the journal is mostly compared whole, the order of calls and the
 * absence of extra ones are checked too. Events wait in the bus for its Update, so entries written
 * directly by slots can precede events of the same action.
 */
#include "AppGameFixture.h"
#include "app/AppUiHooks.h"
#include "app/ServerValue.h"
#include "app/AudioHooks.h"
#include "app/SceneHooks.h"
#include "app/SessionHooks.h"
#include "app/SettingsHooks.h"
#include "app/AppWorldHooks.h"

using namespace apptest;

namespace {

class AppGameTest : public CoreTest {
protected:
    // The middle number is the object type: in these tests 10 is filed as a player and 9 as a
    // creature. The last number tells objects of one type apart.
    const ObjGUID hero = ObjGUID::MakeGuid(1, 10, 5);
    // Stand-in controllers: the registry only stores and returns the pointers.
    int controllers[4] = {};
    // The addresses may be compared but not dereferenced, as no controller lies behind them. A
    // slot that receives one here must do no more than record it.
    LocatableController* Controller(int i) { return reinterpret_cast<LocatableController*>(&controllers[i]); }

    void DeliverEvents() { bus.Update(); }
};

// With the HeroGuid slot empty there is no hero, so the switch is refused. The waiting callback is
// kept rather than spent, and no event goes out.
TEST_F(AppGameTest, AutoControlWithoutAHeroChangesNothing) {
    RecordEvents();
    AppGame* game = Game();
    game->m_doAfterAutoCombatStart = [this] { journal.push_back("after start"); };
    game->SetIsAutoControl(true);
    DeliverEvents();
    EXPECT_FALSE(game->IsAutoControl());
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(static_cast<bool>(game->m_doAfterAutoCombatStart));
}

// Slot calls stand before the events in the journal because the events wait for the bus. The
// repeated switch must not add a second "pause", and the callback is dropped after its one run.
// The three events carry the hero's id.
TEST_F(AppGameTest, AutoControlSwitchPostsItsEvents) {
    RecordEvents();
    AppWorldHooks::Get().HeroGuid = [this] { return hero; };
    AppWorldHooks::Get().SetAutoCombatStatePause = [this] { journal.push_back("pause"); };
    AppGame* game = Game();
    game->m_doAfterAutoCombatStart = [this] { journal.push_back("after start"); };
    game->SetIsAutoControl(true);
    game->SetIsAutoControl(true);  // unchanged: nothing
    DeliverEvents();
    game->SetIsAutoControl(false);
    DeliverEvents();
    std::string uid = " uid " + std::to_string(hero.value);
    EXPECT_EQ(journal, (Journal{"pause", "after start", "event 314" + uid, "event 300" + uid, "event 301" + uid}));
    EXPECT_FALSE(game->m_doAfterAutoCombatStart);
}

TEST_F(AppGameTest, RegistryFilesObjectsByTypeAndRaisesAddAndRemove) {
    RecordEvents();
    AppWorldHooks::Get().HeroGuid = [this] { return hero; };
    AppWorldHooks::Get().HeroController = [this] { return Controller(3); };
    std::vector<LocatableController*> reloaded;
    AppWorldHooks::Get().ReloadPrototype = [&](LocatableController& c) { reloaded.push_back(&c); };
    AppGame* game = Game();
    ObjGUID player = ObjGUID::MakeGuid(1, 10, 6), creature = ObjGUID::MakeGuid(1, 9, 7);
    plaf::GameObject* playerObject = plaf::GameObject::Create("PlayerController6");
    game->AddGameObject(player, Controller(0), playerObject);
    // The last argument marks the creature as an NPC: it is filed in the creature and the NPC
    // directories, yet counts once in m_Dir, which makes 2 objects in all.
    game->AddGameObject(creature, Controller(1), nullptr, true);

    EXPECT_EQ(game->m_Dir.size(), 2u);
    EXPECT_EQ(game->m_PlayersDir.count(player), 1u);
    EXPECT_EQ(game->m_CreatureDir.count(creature), 1u);
    EXPECT_EQ(game->m_NpcDir.count(creature), 1u);
    EXPECT_EQ(game->GetGameObject(player), playerObject);
    EXPECT_EQ(game->GetLocatableController(creature), Controller(1));
    EXPECT_EQ(game->GetLocatableController(hero), Controller(3));  // the hero is not registered
    EXPECT_EQ(game->GetLocatableController(ObjGUID()), nullptr);

    Step(0.1);
    Step(0.1);  // the registry's 0.1 s step loads the queued player's model
    // Only the player's model is loaded through this slot; the creature added beside it must not
    // appear.
    EXPECT_EQ(reloaded, (std::vector<LocatableController*>{Controller(0)}));

    game->RemoveGameObject(creature);
    game->RemoveGameObject(creature);  // not registered any more: no second event
    DeliverEvents();
    EXPECT_EQ(game->GetLocatableController(creature), nullptr);
    EXPECT_TRUE(game->m_NpcDir.empty());
    // Two additions give two events 90, while two removals of the same creature give a single
    // event 91.
    EXPECT_EQ(journal, (Journal{"event 90 uid " + std::to_string(player.value),
                                "event 90 uid " + std::to_string(creature.value),
                                "event 91 uid " + std::to_string(creature.value)}));
}

// The wall clock stands at 1,700,000,000 s (the fake clock's start); 4,000,000,000 s are stored.
TEST_F(AppGameTest, TheAutoCombatTimeLeftCountsFromAStartKeptWithinATimeSpan) {
    constexpr int64_t kNow = 1'700'000'000;
    constexpr double kStored = 4'000'000'000.0;
    // A start of 0 means that no time has run, so all 4,000,000,000 s are left. A start 100 s ago
    // leaves 3,999,999,900 s, and a start of 1 leaves 2,300,000,001 s, which shows that only 0 is
    // treated apart. INT64_MAX does not fit a time span and gives the one warning.
    struct Case {
        int64_t start;
        double left;  // seconds
        size_t warnings;
    };
    // A start past the span's end counts from the end, and what is left then lies beyond the
    // span: it is the span's end.
    for (const Case& c : {Case{0, kStored, 0}, Case{kNow - 100, kStored - 100, 0}, Case{1, kStored - (kNow - 1), 0},
                          Case{INT64_MAX, TotalSeconds(TimeSpan::max()), 1}}) {
        // The cases share one log, so it is emptied for each to count its own warnings.
        log.Clear();
        AppGame* game = Game();
        game->SetLeftAutoCombatSeconds(4'000'000'000u);
        game->SetStartAutoCombatTime(c.start);
        EXPECT_NEAR(TotalSeconds(game->LeftAutoCombatTime()), c.left, 0.01) << c.start;
        EXPECT_EQ(log.CountContaining(plaf::LogLevel::Warning, "SMSG_AUTO_COMBAT_INFO: auto combat start time "), c.warnings) << c.start;
    }
}

TEST_F(AppGameTest, CreatureLimitIsExceededAbove100) {
    AppGame* game = Game();
    // Ids 0 to 99 make exactly 100 entries, which is still within the limit; id 100 below is the
    // 101st. Sharing one controller does no harm, since the entries are told apart by id.
    for (uint32_t i = 0; i < 100; ++i) game->AddGameObject(ObjGUID::MakeGuid(1, 9, i), Controller(0), nullptr);
    EXPECT_FALSE(game->IsMaxCreatureCount());
    game->AddGameObject(ObjGUID::MakeGuid(1, 9, 100), Controller(0), nullptr);
    EXPECT_TRUE(game->IsMaxCreatureCount());
}

TEST_F(AppGameTest, StaticHelpers) {
    struct Npc {
        uint32_t id, map;
    };
    // The results fit a division by 1024 up to 4194304 (4194304 / 1024 = 4096 and 1024 / 1024 =
    // 1), and a division by 4194304 above it, where 4194305 gives 1 after rounding down.
    for (Npc c : {Npc{4194304, 4096}, Npc{4194305, 1}, Npc{1024, 1}})
        EXPECT_EQ(AppGame::GetMapIDFromNpcID(c.id), c.map) << c.id;

    struct Screen {
        int w, h, height;
    };
    // The heights fit a layout 1920 wide that is at least 1080 high: 1024x768 gives 1920 * 768 /
    // 1024 = 1440, while 2340x1080 would give about 886 and is held at 1080.
    for (Screen c : {Screen{1024, 768, 1440}, Screen{2340, 1080, 1080}, Screen{1920, 1080, 1080}}) {
        plaf::DeviceInfo::Current().screenWidth = c.w;
        plaf::DeviceInfo::Current().screenHeight = c.h;
        EXPECT_EQ(AppGame::GetAdaptationHeight(), c.height) << c.w << "x" << c.h;
    }

    AppGame::SetActiveSafe(nullptr, false);  // null-safe
    plaf::GameObject* go = plaf::GameObject::Create("go");
    AppGame::SetActiveSafe(go, false);
    EXPECT_FALSE(go->ActiveSelf());
}

// From the role windows the way back is a switch of form, and on the login form nothing is left to
// do. With any other window on top, here MainView, the login scene has to be entered.
TEST_F(AppGameTest, BackToLoginViewDependsOnTheTopWindow) {
    struct Case {
        const char* top;
        const char* expected;
    };
    for (Case c : {Case{"RoleSelectorForm", "switch LoginForm"}, Case{"RoleCreatorForm", "switch LoginForm"},
                   Case{"LoginForm", ""}, Case{"MainView", "enter login"}}) {
        // Empties the slots of the pass before, whose lambdas refer to that pass's own result and
        // case.
        AppModule::Uninstall();
        std::string result;
        AppUiHooks::Get().TopMainFormName = [&] { return std::string(c.top); };
        AppUiHooks::Get().SwitchMainForm = [&](const std::string& form, bool arg) {
            EXPECT_FALSE(arg);
            result = "switch " + form;
        };
        SceneHooks::Get().EnterLoginSceneInternal = [&] { result = "enter login"; };
        SessionHooks::Get().Shutdown = [this] { journal.push_back("shutdown"); };
        SettingsHooks::Get().GameSettingSave = [this](bool now) { journal.push_back(now ? "save now" : "save"); };
        AppWorldHooks::Get().TakeHeroReturnLoginMsg = [] { return std::string("kicked"); };
        AppUiHooks::Get().ShowBubblingPrompt = [this](const std::string& text) { journal.push_back("prompt " + text); };
        Game()->BackToLoginView();
        Step();
        EXPECT_EQ(result, c.expected) << c.top;
    }
    // One line for each of the four cases: it is logged even when the login form is already on
    // top.
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Info, "Back to login view"), 4u);
    // Later passes append to the same journal, so only the first pass's three entries are
    // compared.
    EXPECT_EQ(Journal(journal.begin(), journal.begin() + 3), (Journal{"shutdown", "save now", "prompt kicked"}));
}

// The session is shut down first, then the settings are saved with the "now" flag set, and the
// reconnect display ends last.
TEST_F(AppGameTest, LogoutClosesTheSessionAndSavesAtOnce) {
    SessionHooks::Get().Shutdown = [this] { journal.push_back("shutdown"); };
    SettingsHooks::Get().GameSettingSave = [this](bool now) { journal.push_back(now ? "save now" : "save"); };
    SessionHooks::Get().EndReconnectDisplay = [this] { journal.push_back("end reconnect"); };
    Game()->OnLogout();
    EXPECT_EQ(journal, (Journal{"shutdown", "save now", "end reconnect"}));
    EXPECT_TRUE(log.Contains("AppGame OnLogout"));
}

TEST_F(AppGameTest, AudioGate) {
    bool sfxOn = true, cutScene = false;
    SettingsHooks::Get().IsSfxOn = [&] { return sfxOn; };
    SettingsHooks::Get().GetSFXVolume = [] { return 0.5f; };
    SettingsHooks::Get().GetMusicVolume = [] { return 0.25f; };
    AudioHooks::Get().HasCutSceneManager = [] { return true; };
    AudioHooks::Get().IsPlayCutScene = [&] { return cutScene; };
    AudioHooks::Get().AddCutSceneAudio = [this](const std::string& name) { journal.push_back(name); };
    auto& audio = plaf::Audio::Instance();
    auto source = audio.CreateSceneSource("river", 0.8f);
    // The source's own volume (0.8) differs from the recorded one (0.6) so that the check below
    // can tell them apart: 0.6 * 0.5 gives 0.3, while scaling the source's own would give 0.4.
    AppGame::m_CurSceneAudios.push_back({source, 0.6f});
    std::vector<AudioPlayRequest> requests;
    AudioHooks::Get().PlayAudio = [&](const AudioPlayRequest& request) { requests.push_back(request); };

    AppGame* game = Game();
    EXPECT_FALSE(game->IsCanPlayAudio("1005_ui_sfx", false));  // audio not started yet
    Step();                                                    // the start step starts it
    EXPECT_TRUE(audio.IsGameMode());
    EXPECT_FLOAT_EQ(audio.CategoryVolume("Musics"), 0.25f);
    EXPECT_FLOAT_EQ(audio.CategoryVolume("Sounds"), 0.5f);
    EXPECT_FLOAT_EQ(source->Volume(), 0.3f) << "the record's full-setting volume, halved";

    game->PlayAudio("1005_ui_sfx", PlayAudioType::UI, false);
    cutScene = true;
    game->PlayAudio("during cutscene", PlayAudioType::UI, false);  // refused
    // The true flag marks a sound of the cut scene itself. It passes while the scene plays, and
    // its name also goes to AddCutSceneAudio.
    game->PlayAudio("cutscene sound", true, plaf::Vector3{1, 2, 3}, PlayAudioType::Monster);
    sfxOn = false;
    // The cut scene is still playing and the flag is set, but neither outweighs the sound switch
    // being off.
    game->PlayAudio("muted", PlayAudioType::UI, true);
    // Each allowed form reaches the sound gate with its kind.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].audioName, "1005_ui_sfx");
    EXPECT_EQ(requests[0].type, PlayAudioType::UI);
    EXPECT_EQ(requests[1].audioName, "cutscene sound");
    EXPECT_EQ(requests[1].type, PlayAudioType::Monster);
    EXPECT_EQ(requests[1].position, (plaf::Vector3{1, 2, 3}));
    EXPECT_EQ(journal, (Journal{"cutscene sound"}));
}

TEST_F(AppGameTest, NotchAdaptation) {
    plaf::DeviceInfo::Current().hasNotch = true;
    AppGame* game = Game();
    plaf::GameObject* left = plaf::GameObject::Create("left");
    plaf::GameObject* right = plaf::GameObject::Create("right");
    left->GetTransform().SetLocalPosition({10, 0, 0});
    // The second field is the side and the third the shift. Side 0 moves from x 10 to 10 + 5 = 15,
    // and side 1 from 0 to -5.
    std::vector<IphoneXAdaptInfo> list{{left, 0, {5, 0, 0}, {}, {}}, {right, 1, {-5, 0, 0}, {}, {}}};
    game->InitAdaptInfo(list);
    EXPECT_EQ(list[0].adaptPos, (plaf::Vector3{15, 0, 0}));

    // LandscapeRight shifts only the side 1 object and LandscapeLeft only the side 0 one; the
    // other returns to its starting place, so shifts do not add up over repeated turns.
    game->AdaptIphoneX(list, plaf::ScreenOrientation::LandscapeRight);
    EXPECT_EQ(left->GetTransform().LocalPosition(), (plaf::Vector3{10, 0, 0}));
    EXPECT_EQ(right->GetTransform().LocalPosition(), (plaf::Vector3{-5, 0, 0}));
    game->AdaptIphoneX(list, plaf::ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(left->GetTransform().LocalPosition(), (plaf::Vector3{15, 0, 0}));
    EXPECT_EQ(right->GetTransform().LocalPosition(), (plaf::Vector3{0, 0, 0}));

    int calls = 0;
    game->AddAdaptIphoneXFunc(this, [&] { ++calls; });
    Step();
    plaf::DeviceInfo::Current().orientation = plaf::ScreenOrientation::LandscapeRight;
    Step();
    Step();
    game->RemoveAdaptIphoneXFunc(this);
    plaf::DeviceInfo::Current().orientation = plaf::ScreenOrientation::LandscapeLeft;
    Step();
    // Of the two turns only the first finds the function registered. The extra step without a turn
    // adds no call.
    EXPECT_EQ(calls, 1);
}

TEST_F(AppGameTest, InstanceEndsWithTheRoot) {
    AppGame* game = Game();
    EXPECT_EQ(AppGame::Instance(), game);
    EXPECT_FALSE(game->_CacheRoot->ActiveSelf());
    // The component goes with its object, so `game` must not be used after this line; only the
    // static Instance may still be asked.
    plaf::GameObject::DestroyImmediate(game->GetGameObject());
    EXPECT_EQ(AppGame::Instance(), nullptr);
}

// The known id 3 gives the file name without its ".unity" ending. The unknown id 9 is logged and
// leaves id 3 in force. Setting a model file by name puts the id back to 0, and over all these
// calls the map is cleared once.
TEST_F(AppGameTest, SceneIdLooksUpTheModelFile) {
    SceneHooks::Get().SceneModelFileOf = [](uint32_t id) -> std::optional<std::string> {
        if (id == 3) return "Scenes/map_003.unity";
        return std::nullopt;
    };
    int cleared = 0;
    SceneHooks::Get().ClearGameStateMap = [&] { ++cleared; };
    AppState::SetSceneId(3);
    EXPECT_EQ(AppState::SceneModelFile, "Scenes/map_003");
    AppState::SetSceneId(9);
    EXPECT_TRUE(log.Contains("there is not scene resource : .9"));
    EXPECT_EQ(AppState::SceneId(), 3u);
    AppState::SetSceneModelFile(AppGame::LOGIN_SCENE_NAME);
    EXPECT_EQ(AppState::SceneModelFile, "xuanjue");
    EXPECT_EQ(AppState::SceneId(), 0u);
    EXPECT_EQ(cleared, 1);
}

} // namespace

#include "app/PlafHelper.h"

namespace {

TEST_F(AppGameTest, PlafHelperFindSearchesDepthFirstInChildOrder) {
    using plaf::GameObject;
    GameObject* root = GameObject::Create("root");
    GameObject* a = GameObject::Create("a", root);
    // This "x" lies three levels down and the next one directly under the root. A search level by
    // level would find the shallower one first, so the expectation below fixes the depth-first
    // order.
    GameObject* deep = GameObject::Create("x", GameObject::Create("b", a));
    GameObject::Create("x", root);  // a later match
    EXPECT_EQ(PlafHelper::Find(root, "x"), deep);  // a's descendants come before a's next sibling
    EXPECT_EQ(PlafHelper::Find(root, "root"), nullptr);  // the root itself is not compared
    EXPECT_EQ(PlafHelper::Find(nullptr, "x"), nullptr);
    // Only the ancestor is switched off, which makes the deep "x" inactive as well. By default it
    // is still found; with false the search gives null and does not go on to the active "x" under
    // the root.
    a->SetActive(false);
    EXPECT_EQ(PlafHelper::Find(root, "x"), deep);
    EXPECT_EQ(PlafHelper::Find(root, "x", false), nullptr);  // the first match is inactive
}

} // namespace
