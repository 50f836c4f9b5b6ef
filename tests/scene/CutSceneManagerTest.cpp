// The cutscene and transport players on a stepped clock with bundles written by the fixture
// generator: the cover, the additive load and the exclusive mode of a cutscene, its restore
// at the timeline's end and on every other stop (once), the replay guard, the plain fade of
// 5100; a transport's root, its clone movement and cutscene camera, its restore, and the
// forced id of the loading window.
#include <atomic>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/AppGame.h"
#include "app/AppModule.h"
#include "app/SceneHooks.h"
#include "fixtures/RunGenerator.h"
#include "platform/Audio.h"
#include "platform/Camera.h"
#include "platform/Layers.h"
#include "platform/LegacyAnimation.h"
#include "platform/SceneManager.h"
#include "platform/Shader.h"
#include "platform/Storage.h"
#include "platform/Timeline.h"
#include "resources/ResourceManager.h"
#include "resources/ResourcePath.h"
#include "scene/CutSceneManager.h"
#include "scene/SceneModule.h"
#include "scene/SceneSetUpHooks.h"
#include "scene/TransportManager.h"
#include "scene/camera/CameraController.h"
#include "scene/camera/CameraHooks.h"
#include "scene/camera/CameraPreRender.h"
#include "scene/cutscene/CutSceneHooks.h"
#include "scene/posteffect/CommandRRT.h"
#include "scene/posteffect/PostEffectWaterWave.h"
#include "ui/UiTestSupport.h"
#include "ui/wupa_FadeView.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr uint32_t kCutScene = 21;
constexpr uint32_t kOtherCutScene = 22;
// Has a resource row but no bundle, so the failure comes from the load and not from the lookup;
// kMissingTransport works the same way.
constexpr uint32_t kMissingCutScene = 23;
constexpr uint32_t kTransport = 31;
// Its bundle exists but holds a text, so the load gives no object that could be placed.
constexpr uint32_t kNotAnObject = 32;
constexpr uint32_t kMissingTransport = 33;

// The fixture builds the surroundings that a player takes over and gives back: a UI camera on the
// normal layer, a hero, and a main camera with a follow controller and a post-effect pass. Hooks
// stand in for the hero, head plates and tutorials, and write each call into one list, so tests
// can compare both number and order. Resource rows map ids to names, and the generated bundles
// supply the scenes or objects behind them. A test starts a player, steps frames until the load is
// done, and then checks the exclusive state and its restore.
class CutScenePlayersTest : public uitest::UiTest {
protected:
    CutScenePlayersTest() {
        static std::atomic<int> counter{0};
        // The process id keeps parallel test processes apart and the counter separates the
        // fixtures within one process, so none reads or deletes the bundles of another.
        dir = (fs::temp_directory_path() / ("cutscenetest_" + std::to_string(::getpid()) + "_" + std::to_string(counter++)))
                  .string();
        // Process ids are reused, so a directory left by an earlier run may still be there.
        fs::remove_all(dir);
        fs::create_directories(dir + "/data");
        // The storage path must point into the temporary directory before ResourcePath is
        // initialised, because the bundles are written below the persistent path it then reports.
        plaf::Storage::SetPersistentDataPath(dir + "/data");
        ResourcePath::ResetForTests();
        ResourcePath::InitPersistentPath();
        fs::create_directories(ResourcePath::PersistentPath());
        plaf::SceneManager::ResetForTests();
        plaf::Audio::Instance().Reset();
        AppModule::Install();
        SceneModule::Install();
        // The spellings differ on purpose: spaces and an extension around "cut21", an extension
        // alone on the boat, and bare names. The players have to reduce them to the name used in
        // the bundle path.
        const std::map<uint32_t, std::string> rows = {{kCutScene, " cut21.unity "}, {kOtherCutScene, "cut22.unity"},
                                                      {kMissingCutScene, "nowhere"}, {5100, "cut5100.unity"},
                                                      {kTransport, "boat.prefab"}, {kNotAnObject, "plank"},
                                                      {kMissingTransport, "raft"}};
        // The rows are captured by value because the map is local to the constructor while the
        // hook is called later, during the test. An id without a row gives nullopt.
        SceneHooks::Get().SceneModelFileOf = [rows](uint32_t id) -> std::optional<std::string> {
            auto it = rows.find(id);
            return it == rows.end() ? std::nullopt : std::optional<std::string>(it->second);
        };
        appRoot = plaf::GameObject::Create("AppRoot");
        appRoot->AddComponent<AppGame>();
        appRoot->AddComponent<ResourceManager>();

        plaf::GameObject* uiCameraObject = plaf::GameObject::Create("UICamera");
        uiCamera = uiCameraObject->AddComponent<plaf::Camera>();
        // The mask that a finished or stopped player has to put back; the tests compare with it.
        uiCamera->cullingMask = Mask("GUILayer");
        Manager().SetUiCamera(uiCamera);

        hero = plaf::GameObject::Create("Hero");
        plaf::GameObject::Create("Body", hero);
        // The flag is read at each call, so a test can take the hero away after the fixture has
        // been built.
        CameraHooks::Get().HeroControllerObject = [this] { return withHero ? hero : nullptr; };
        auto& hooks = CutSceneHooks::Get();
        hooks.HeroEnterCutScene = [this] { calls.push_back("enter"); };
        hooks.HeroLeaveCutScene = [this] { calls.push_back("leave"); };
        hooks.ShowHeadPlates = [this](bool show) { calls.push_back(show ? "plates on" : "plates off"); };
        hooks.HeroSwitchMoveMethod = [this](int32_t method) { calls.push_back("move " + std::to_string(method)); };
        hooks.TriggerTutorial = [this](int32_t type, uint32_t value) {
            calls.push_back("tutorial " + std::to_string(type) + " " + std::to_string(value));
        };

        cameraObject = plaf::GameObject::Create("Main Camera");
        followCamera = cameraObject->AddComponent<plaf::Camera>();
        followCamera->isMainCamera = true;
        follow = cameraObject->AddComponent<CameraController>();
        follow->Init();
        rrt = cameraObject->AddComponent<CommandRRT>();
        // Switched off so that the copy on the cutscene camera can be checked for its state as
        // well as its presence.
        rrt->SetEnabled(false);

        WriteCutScene("cut21");
        WriteCutScene("cut22");
        WriteCutScene("cut5100");
    }
    ~CutScenePlayersTest() override {
        // Both players are singletons, so anything still running is reset while the modules and
        // the hooks are in place.
        CutSceneManager::Instance().Reset();
        TransportManager::Instance().Reset();
        SceneModule::Uninstall();
        AppModule::Uninstall();
        SceneHooks::Get().SceneModelFileOf = nullptr;
        plaf::SceneManager::ResetForTests();
        std::error_code ec;
        // The overload with an error code does not throw when the directory cannot be removed; an
        // exception leaving a destructor would end the whole test program.
        fs::remove_all(dir, ec);
    }

    static int32_t Mask(const char* layer) { return plaf::LayerMask::GetMask({layer}); }
    static int Layer(const char* layer) { return plaf::LayerMask::NameToLayer(layer); }

    void Bundle(const std::string& path, const json& spec) {
        fixturegen::RunGenerator("gen_bundle.py", "bundle", ResourcePath::PersistentPath() + path + ".plaf3d", spec);
    }
    // The scene bundle "Scene/<name>": a root with a two-second timeline and a camera below it.
    void WriteCutScene(const std::string& name) {
        json camera = {{"name", "ShotCamera"}, {"components", json::array({{{"class", "Camera"}, {"fields", json::object()}}})}};
        // The lists are written with json::array because the library reads a bare brace list of
        // string-keyed pairs as an object. A list with a single component could change its shape
        // that way.
        json doc = {{"name", name},
                    {"components", json::array({{{"class", "PlayableDirector"}, {"fields", {{"duration", 2.0}}}}})},
                    {"children", json::array({camera})}};
        Bundle("Scene/" + name, {{"assets", json::array({{{"name", name}, {"kind", "scene"}, {"doc", doc}}})}});
    }
    // The object bundle "Transport/<name>" holding the object <name> with a timeline.
    void WriteTransport(const std::string& name, double seconds) {
        json doc = {{"name", name},
                    {"components", json::array({{{"class", "PlayableDirector"}, {"fields", {{"duration", seconds}}}}})}};
        Bundle("Transport/" + name, {{"assets", json::array({{{"name", name}, {"kind", "template"}, {"doc", doc}}})}});
    }

    CodeShare::wupa_FadeView* Fade() { return Manager().HeldFadeForm(); }
    // False as well when no fade form is held or it has no animation, so a caller need not check
    // for the form first.
    bool FadingIn(float speed) {
        plaf::Animation* anim = Fade() ? Fade()->m_PanelAnim.Get() : nullptr;
        return anim && anim->IsPlaying("PanelFadeIn") && anim->Speed("PanelFadeIn") == speed;
    }
    bool FadingOut(float speed) {
        plaf::Animation* anim = Fade() ? Fade()->m_PanelAnim.Get() : nullptr;
        return anim && anim->IsPlaying("PanelFadeOut") && anim->Speed("PanelFadeOut") == speed;
    }
    // Frames until the cutscene plays (or gives up).
    bool StepUntilPlaying(int maxFrames = 30) {
        // Stops at the first frame that plays. A load that fails uses up all the frames and gives
        // false, so a broken test ends instead of hanging.
        for (int i = 0; i < maxFrames && !CutSceneManager::IsPlayCutScene(); ++i) Step();
        return CutSceneManager::IsPlayCutScene();
    }
    std::string DumpLog() const {
        std::string out;
        for (const auto& e : log.Entries()) out += e.text + "\n";
        return out;
    }
    int Count(const std::string& call) const { return static_cast<int>(std::count(calls.begin(), calls.end(), call)); }

    CutSceneManager& Cuts() { return CutSceneManager::Instance(); }
    TransportManager& Transports() { return TransportManager::Instance(); }

    std::string dir;
    plaf::GameObject* appRoot = nullptr;
    plaf::Camera* uiCamera = nullptr;
    plaf::GameObject* hero = nullptr;
    bool withHero = true;
    plaf::GameObject* cameraObject = nullptr;
    plaf::Camera* followCamera = nullptr;
    CameraController* follow = nullptr;
    CommandRRT* rrt = nullptr;
    std::vector<std::string> calls;
};

TEST_F(CutScenePlayersTest, ACutsceneHoldsTheExclusiveModeFromItsLoadUntilItsTimelineEnds) {
    hero->SetLayer(Layer("MyHeroLayer"));
    Cuts().Play(kCutScene, 9);
    EXPECT_TRUE(CutSceneManager::IsLoadingCutScene());
    EXPECT_TRUE(CutSceneManager::IsPlayOrLoadCutScene());
    EXPECT_EQ(Cuts().m_strSceneName, std::optional<std::string>("cut21")) << "without extension and white space";
    EXPECT_EQ(Cuts().m_nRelatedQuestId, 9u);
    EXPECT_TRUE(FadingIn(2.0f)) << "covered again at double speed";
    EXPECT_EQ(Fade()->GetGameObject()->Layer(), Layer("GUICGLayer"));
    // The play stops all audio once, with a fade time of 0.
    EXPECT_EQ(plaf::Audio::Instance().StopAlls(), (std::vector<float>{0}));
    EXPECT_TRUE(calls.empty()) << "nothing is frozen before the scene has loaded";

    ASSERT_TRUE(StepUntilPlaying()) << DumpLog();
    EXPECT_FALSE(CutSceneManager::IsLoadingCutScene());
    EXPECT_TRUE(log.Contains("Start load cutScene: cut21"));
    // The cover was put on this layer at the start, so it stays visible while the UI camera no
    // longer draws the normal interface.
    EXPECT_EQ(uiCamera->cullingMask, Mask("GUICGLayer"));
    EXPECT_FALSE(cameraObject->ActiveSelf());
    // The order counts: the head plates go before the hero enters the cutscene.
    EXPECT_EQ(calls, (std::vector<std::string>{"plates off", "enter"}));
    EXPECT_TRUE(FadingOut(0.2f));
    plaf::GameObject* shot = plaf::SceneManager::SceneRoot("cut21")->FindChild("ShotCamera");
    ASSERT_TRUE(shot);
    CommandRRT* copied = shot->GetComponent<CommandRRT>();
    ASSERT_TRUE(copied) << "the follow camera's passes move to the cutscene camera";
    EXPECT_FALSE(copied->Enabled()) << "with their enabled state";

    // Clips registered while the cutscene plays are unloaded when it ends, as checked below.
    Cuts().AddPlayAudio("voice_1");
    // The generated timeline lasts 2 s, so half a second is left for the end to be noticed.
    StepSeconds(2.5);  // the timeline's end
    EXPECT_FALSE(CutSceneManager::IsPlayOrLoadCutScene());
    EXPECT_EQ(uiCamera->cullingMask, Mask("GUILayer"));
    EXPECT_TRUE(cameraObject->ActiveSelf());
    EXPECT_EQ(Count("leave"), 1);
    EXPECT_EQ(Count("plates on"), 0) << "the follow camera shows the head plates itself";
    EXPECT_EQ(hero->Child(0)->Layer(), Layer("MyHeroLayer"));
    EXPECT_EQ(plaf::Audio::Instance().UnloadedClips(), (std::vector<std::string>{"voice_1"}));
    EXPECT_EQ(Cuts().m_nRelatedQuestId, 0u);
    EXPECT_FALSE(Cuts().m_strSceneName);
    Step(3);
    EXPECT_FALSE(plaf::SceneManager::SceneRoot("cut21")) << "unloaded";
    // The fade form may already be gone at this point; its layer matters only if it is still held.
    if (Fade()) {
        EXPECT_EQ(Fade()->GetGameObject()->Layer(), Layer("GUILayer"));
    }
}

TEST_F(CutScenePlayersTest, TheSameCutsceneIsRefusedForThreeSecondsAfterItsStopAnotherStartsAtOnce) {
    Cuts().Play(kCutScene, 0);
    ASSERT_TRUE(StepUntilPlaying());
    Cuts().Stop();
    Cuts().Play(kCutScene, 0);
    EXPECT_FALSE(CutSceneManager::IsPlayOrLoadCutScene()) << "within 3 s of its own stop";
    // The guard is tied to the id that was stopped, so a different cutscene starts without
    // waiting.
    Cuts().Play(kOtherCutScene, 3);
    EXPECT_EQ(Cuts().m_nCutSceneId, kOtherCutScene);
    // Neither call may disturb the cutscene held since the line above: id 0 is ignored, and the
    // repeated id must not replace quest 3 by quest 4.
    Cuts().Play(0, 0);
    Cuts().Play(kOtherCutScene, 4);
    EXPECT_EQ(Cuts().m_nRelatedQuestId, 3u) << "id 0 and the held id change nothing";
    Cuts().Stop();
    // A little over the 3 s of the guard, counted from the stop just above.
    StepSeconds(3.1);
    Cuts().Play(kOtherCutScene, 0);
    EXPECT_EQ(Cuts().m_nCutSceneId, kOtherCutScene) << "3 s later it plays again";
}

TEST_F(CutScenePlayersTest, Cutscene5100CoversAtNormalSpeedOnTheNormalLayer) {
    Cuts().Play(5100, 0);
    // Any other cutscene here covers at speed 2 on the cutscene layer, so both the speed and the
    // layer tell this special id apart.
    EXPECT_TRUE(FadingIn(1.0f));
    EXPECT_NE(Fade()->GetGameObject()->Layer(), Layer("GUICGLayer"));
    ASSERT_TRUE(StepUntilPlaying());
}

TEST_F(CutScenePlayersTest, EveryKindOfStopRestoresOnce) {
    const struct {
        const char* what;
        uint32_t id;
        int stops;        // explicit stops after the play
        bool waitToPlay;  // stop while playing rather than loading
    } cases[] = {
        {"a bundle that is missing", kMissingCutScene, 0, false},
        {"two stops in a row", kCutScene, 2, true},
        {"a stop while loading", kOtherCutScene, 1, false},
    };
    for (const auto& c : cases) {
        calls.clear();
        // Runs after the list is cleared, so a "leave" caused by the reset itself would be counted
        // too and break the expected one.
        Cuts().Reset();
        Cuts().Play(c.id, 0);
        if (c.waitToPlay) {
            ASSERT_TRUE(StepUntilPlaying()) << c.what;
        }
        for (int i = 0; i < c.stops; ++i) Cuts().Stop();
        // Gives the missing bundle time to fail. That case has no explicit stop, so the failed
        // load must end the cutscene and restore everything by itself.
        Step(10);
        EXPECT_FALSE(CutSceneManager::IsPlayOrLoadCutScene()) << c.what;
        // Also one where the cutscene was stopped or failed before it played, so the leave hook
        // has to cope with a call that no enter came before.
        EXPECT_EQ(Count("leave"), 1) << c.what;
        EXPECT_EQ(uiCamera->cullingMask, Mask("GUILayer")) << c.what;
        EXPECT_TRUE(cameraObject->ActiveSelf()) << c.what;
    }
    calls.clear();
    Cuts().Stop();
    EXPECT_TRUE(calls.empty()) << "a stop when idle changes nothing";
}

TEST_F(CutScenePlayersTest, TheMapMusicIsChosenAgainOnlyWhenItNoLongerPlays) {
    int rechosen = 0;
    SceneSetUpHooks::Get().UpdateMapMusic = [&] { ++rechosen; };
    Cuts().Play(kCutScene, 0);
    ASSERT_TRUE(StepUntilPlaying());
    // Music started during the cutscene is still playing at the stop, so there is nothing to
    // choose again.
    plaf::Audio::Instance().PlayMusic("bgm_town");
    Cuts().Stop();
    EXPECT_EQ(rechosen, 0) << "a map without a sound row matches every music";
    // Uses the second id because the replay guard would refuse the first one right after its stop.
    Cuts().Play(kOtherCutScene, 0);
    ASSERT_TRUE(StepUntilPlaying());
    EXPECT_EQ(plaf::Audio::Instance().CurrentMusic(), "") << "the play stopped all audio";
    Cuts().Stop();
    EXPECT_EQ(rechosen, 1);
    EXPECT_TRUE(FadingOut(0.2f));
}

TEST_F(CutScenePlayersTest, ThePlayingCutsceneSwitchesTheWaterWaveOff) {
    plaf::Shader::Register("Custom/PostEffect/CustomPostWaterWave");
    auto* passes = cameraObject->AddComponent<CameraPreRender>();
    auto* wave = cameraObject->AddComponent<PostEffectWaterWave>();
    passes->m_postEffectWaterWave = wave;
    wave->SetEnabled(true);
    Cuts().Play(kCutScene, 0);
    // An update during the load leaves the effect on; it is switched off once the scene plays.
    Cuts().Update();
    EXPECT_TRUE(passes->IsPostWaterWave()) << "still loading";
    ASSERT_TRUE(StepUntilPlaying());
    // Switched on again so that the update below is what turns it off, and not something that
    // happened when the cutscene started.
    wave->SetEnabled(true);
    Cuts().Update();
    EXPECT_FALSE(passes->IsPostWaterWave());
}

TEST_F(CutScenePlayersTest, AnUnknownIdPlaysNothing) {
    Cuts().Play(999, 0);
    EXPECT_FALSE(CutSceneManager::IsPlayOrLoadCutScene());
    EXPECT_TRUE(log.Contains("there is no resource row for cutscene 999"));
}

TEST_F(CutScenePlayersTest, WithoutAHeroControllerTheStopResetsTheFieldOfView) {
    // Set before the play, so neither the enter nor the leave hook may be called during the whole
    // test.
    withHero = false;
    Cuts().Play(kCutScene, 0);
    ASSERT_TRUE(StepUntilPlaying());
    // A value different from the expected 30, so that an untouched camera would fail the check.
    followCamera->fieldOfView = 55;
    Cuts().Stop();
    EXPECT_EQ(followCamera->fieldOfView, 30.0f);
    EXPECT_EQ(Count("enter") + Count("leave"), 0);
}

TEST_F(CutScenePlayersTest, TheCareerDoubleIsChosenAmongTheDirectChildren) {
    plaf::GameObject* root = plaf::GameObject::Create("CutRoot");
    // SelectHeroObject is given the root but chooses among the children of this object, so its
    // name is part of the test.
    plaf::GameObject* body = plaf::GameObject::Create("zhujueweiyi", root);
    plaf::GameObject* first = plaf::GameObject::Create("v0", body);
    plaf::GameObject* second = plaf::GameObject::Create("v1", body);
    Cuts().SelectHeroObject(1, root);
    EXPECT_TRUE(first->ActiveSelf());
    EXPECT_TRUE(second->ActiveSelf()) << "other careers change nothing";
    // Career 0 hides the first child and keeps the second.
    Cuts().SelectHeroObject(0, root);
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_TRUE(second->ActiveSelf());
    // The two children have the indexes 0 and 1, so 2 is one too many: the result is null, the
    // failure is logged and the earlier choice stays as it was.
    EXPECT_EQ(Cuts().EnableExcluse(body, 2), nullptr);
    EXPECT_TRUE(log.Contains("zhujueweiyi child count is less than 2"));
    EXPECT_TRUE(second->ActiveSelf());
}

// --- transports ---

TEST_F(CutScenePlayersTest, ATransportFollowsItsCloneAndRestoresTheCameraAtItsEnd) {
    WriteTransport("boat", 1.0);
    // The state to come back to: a field of view of 40 and a distance of 14. Both are changed to
    // 70 and 3 while the transport plays, so the values at the end can come only from the restore.
    followCamera->fieldOfView = 40;
    follow->SetCameraDistance(14);
    Transports().m_nForcePlayNextCutSceneId = kTransport;
    Transports().Play(kTransport);
    plaf::GameObject* root = Transports().m_playableRoot.Get();
    ASSERT_TRUE(root);
    EXPECT_EQ(root->Name(), "TransportRoot");
    EXPECT_TRUE(log.Contains("Play transport timeline: boat"));
    // The root is there at once, but the transport does not count as playing until its object has
    // loaded.
    EXPECT_FALSE(TransportManager::IsPlayCutScene());
    for (int i = 0; i < 30 && !TransportManager::IsPlayCutScene(); ++i) Step();
    ASSERT_TRUE(TransportManager::IsPlayCutScene());
    EXPECT_EQ(Transports().m_nForcePlayNextCutSceneId, 0u) << "the loading window stops waiting";
    EXPECT_EQ(follow->Type(), camera_CutScene);
    // The hero enters first and then changes to move method 2. The end runs this backwards, with
    // method 0 before the leave, and the tutorial trigger with the transport's id comes last.
    EXPECT_EQ(calls, (std::vector<std::string>{"enter", "move 2"}));
    EXPECT_TRUE(log.Contains("load transport: boat Success!"));
    EXPECT_EQ(Transports().GetLastCutSceneId(), kTransport);

    followCamera->fieldOfView = 70;
    follow->SetCameraDistance(3);
    calls.clear();
    StepSeconds(1.5);  // the timeline's end
    EXPECT_FALSE(TransportManager::IsPlayCutScene());
    EXPECT_EQ(follow->Type(), Camera_Follow);
    EXPECT_EQ(followCamera->fieldOfView, 40.0f);
    EXPECT_EQ(follow->m_CameraTargetDistance, 14.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"move 0", "leave", "tutorial 12 31"}));
    EXPECT_EQ(Transports().GetLastCutSceneId(), 0u);
    Step();
    EXPECT_FALSE(plaf::GameObject::Find("TransportRoot")) << "destroyed with the transport";
    calls.clear();
    Transports().Stop();
    EXPECT_TRUE(calls.empty()) << "a stop when idle changes nothing";
}

TEST_F(CutScenePlayersTest, ATransportThatLoadsNoObjectLeavesTheHeroFree) {
    Bundle("Transport/plank", {{"assets", json::array({{{"name", "plank"}, {"kind", "text"}, {"doc", "wood"}}})}});
    Transports().Play(kNotAnObject);
    // Enough frames for the load to finish, so the missing "enter" is a result and not merely
    // early.
    Step(20);
    EXPECT_FALSE(TransportManager::IsPlayCutScene());
    EXPECT_EQ(Count("enter"), 0);
    EXPECT_EQ(follow->Type(), Camera_Follow);
}

TEST_F(CutScenePlayersTest, AFailedForcedTransportClearsTheForcedId) {
    Transports().m_nForcePlayNextCutSceneId = kMissingTransport;
    Transports().Play(kMissingTransport);
    Step(20);
    // If the id stayed set after a failure, whatever waits for the forced transport would go on
    // waiting for one that will not play.
    EXPECT_EQ(Transports().m_nForcePlayNextCutSceneId, 0u);
    EXPECT_TRUE(log.Contains("load transport: raft failed!"));
    EXPECT_FALSE(plaf::GameObject::Find("TransportRoot"));
    EXPECT_EQ(Count("enter"), 0);
}

TEST_F(CutScenePlayersTest, ASceneSwitchStopsATransportUnlessAForcedOneWaits) {
    // Long enough that the transport cannot reach its own end during the test, so the stop below
    // comes from the scene switch.
    WriteTransport("boat", 30.0);
    AppGame* game = appRoot->GetComponent<AppGame>();
    Transports().Play(kTransport);
    for (int i = 0; i < 30 && !TransportManager::IsPlayCutScene(); ++i) Step();
    ASSERT_TRUE(TransportManager::IsPlayCutScene());
    // Set after the transport has started, because a forced id is cleared when its transport
    // begins to play.
    Transports().m_nForcePlayNextCutSceneId = kTransport;
    // Changed by hand to show that the scene switch puts the normal mask back even when it lets
    // the transport go on.
    uiCamera->cullingMask = Mask("GUICGLayer");
    game->BeforeLoadScene(false);
    EXPECT_TRUE(TransportManager::IsPlayCutScene()) << "the forced transport waits for the new scene";
    EXPECT_EQ(uiCamera->cullingMask, Mask("GUILayer"));
    Transports().m_nForcePlayNextCutSceneId = 0;
    game->BeforeLoadScene(false);
    EXPECT_FALSE(TransportManager::IsPlayCutScene());
    EXPECT_EQ(Count("leave"), 1);
}

TEST_F(CutScenePlayersTest, Transport5100CoversWhileItLoadsAndUncoversSlowly) {
    // The fixture's row for 5100 names a cutscene, so the lookup is replaced and gives the boat
    // for any id.
    SceneHooks::Get().SceneModelFileOf = [](uint32_t) -> std::optional<std::string> { return "boat"; };
    WriteTransport("boat", 5.0);
    Transports().Play(TransportManager::kFadeId);
    // The reverse of the cutscene with this id: here the cover uses double speed and the cutscene
    // layer.
    EXPECT_TRUE(FadingIn(2.0f));
    EXPECT_EQ(Fade()->GetGameObject()->Layer(), Layer("GUICGLayer"));
    for (int i = 0; i < 30 && !TransportManager::IsPlayCutScene(); ++i) Step();
    ASSERT_TRUE(TransportManager::IsPlayCutScene());
    // Half the speed at which a cutscene uncovers, 0.2.
    EXPECT_TRUE(FadingOut(0.1f));
    Transports().SkipCutScene();
    EXPECT_EQ(Fade()->GetGameObject()->Layer(), Layer("GUILayer"));
}

} // namespace
