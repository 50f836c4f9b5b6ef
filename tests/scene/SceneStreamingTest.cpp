// Scene-part streaming on a fixture scene of three parts whose bundles the generator writes:
// the request and release distances, one load or unload at a time with unloads first, the
// part under the hero last, the loading question, a missing bundle that no longer stalls the
// others, the re-grounding box and the shader settings.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

#include "app/AppGame.h"
#include "app/AppModule.h"
#include "fixtures/RunGenerator.h"
#include "platform/Colliders.h"
#include "platform/Light.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/SceneManager.h"
#include "platform/Shader.h"
#include "platform/Storage.h"
#include "platform/Transform.h"
#include "resources/ResourceManager.h"
#include "resources/ResourcePath.h"
#include "scene/SceneModule.h"
#include "scene/streaming/SceneLightManager.h"
#include "scene/streaming/SceneLoader.h"
#include "scene/streaming/SceneProxyManager.h"
#include "scene/streaming/SceneStreamingHooks.h"
#include "ui/UiTestSupport.h"

namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;
using LS = SceneLoader::LoadStep;

// Streams scene parts from bundles that the fixture writes to a temporary folder, with the hero's
// position and the picture quality supplied through hooks from plain members. A test builds its
// parts with MakeParts, moves the hero, steps frames and then reads the loaders' steps, the
// manager's two request lists and the streaming lines of the log. The set-up order matters: the
// storage path comes before the resource paths derived from it, and the ResourceManager before any
// part that loads through it.
class SceneStreamingTest : public uitest::UiTest {
protected:
    SceneStreamingTest() {
        // The process id keeps test processes running side by side out of each other's folder;
        // what an earlier process with the same id left behind is removed first.
        dir = (fs::temp_directory_path() / ("streamingtest_" + std::to_string(::getpid()))).string();
        fs::remove_all(dir);
        fs::create_directories(dir + "/data");
        plaf::Storage::SetPersistentDataPath(dir + "/data");
        ResourcePath::ResetForTests();
        ResourcePath::InitPersistentPath();
        fs::create_directories(ResourcePath::PersistentPath());
        plaf::SceneManager::ResetForTests();
        plaf::Shader::ResetGlobals();
        SceneModule::Install();
        SceneStreamingHooks& hooks = SceneStreamingHooks::Get();
        // The hooks read the members at the time of the call, so a test steers the streaming just
        // by assigning to hero or quality. An empty hero stands for a scene without a controller.
        hooks.HeroTruePosition = [this] { return hero; };
        hooks.PictureQuality = [this] { return quality; };
        hooks.RegroundInside = [this](const AxisBox& box) { regrounds.push_back(box); };
        appRoot = plaf::GameObject::Create("AppRoot");
        appRoot->AddComponent<ResourceManager>();
    }
    ~SceneStreamingTest() override {
        // The parts are destroyed while the ResourceManager they load through still exists. A test
        // that never calls MakeParts leaves root null.
        if (root) plaf::GameObject::DestroyImmediate(root);
        plaf::GameObject::DestroyImmediate(appRoot);
        SceneModule::Uninstall();
        plaf::SceneManager::ResetForTests();
        // With an error code, remove_all reports a failure without throwing, which matters inside
        // a destructor.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    // A scene bundle "Scene/<name>" holding the scene <name>.
    void WriteScene(const std::string& name) {
        json doc = {{"name", name}, {"layer", 0}, {"children", json::array({{{"name", "Ground"}, {"layer", 0}}})}};
        // The bundle's path is built from the scene name, so a part whose name was never written
        // here has no bundle and its load fails.
        fixturegen::RunGenerator("gen_bundle.py", "bundle", ResourcePath::PersistentPath() + "Scene/" + name + ".plaf3d",
                                 {{"assets", json::array({{{"name", name}, {"kind", "scene"}, {"doc", doc}}})}});
    }
    // The manager with one loader per part: a child at `center` whose box collider is 100 wide.
    SceneProxyManager* MakeParts(const std::vector<std::pair<std::string, plaf::Vector3>>& parts) {
        root = plaf::GameObject::Create("ScenePart");
        for (const auto& [name, center] : parts) {
            plaf::GameObject* child = plaf::GameObject::Create(name, root);
            child->GetTransform().SetPosition(center);
            // With a size of 100 the part reaches 50 to both sides of its centre; the distances in
            // the tests are measured from those edges.
            child->AddComponent<plaf::BoxCollider>()->size = {100, 100, 100};
            child->AddComponent<SceneLoader>()->sceneName = name;
        }
        // The manager is added last, when the loaders below the root already exist.
        return root->AddComponent<SceneProxyManager>();
    }
    SceneLoader* Loader(const std::string& name) const {
        for (SceneLoader* loader : root->GetComponentsInChildren<SceneLoader>(true))
            if (loader->sceneName == name) return loader;
        return nullptr;
    }
    // The streaming lines of the log, in order.
    std::vector<std::string> StreamLog() const {
        std::vector<std::string> lines;
        // The text occurs in both the LoadSceneItem and the UnLoadSceneItem lines, so loads and
        // unloads stay in one sequence.
        for (const plaf::LogEntry& e : log.Entries())
            if (e.text.find("SceneItem") != std::string::npos) lines.push_back(e.text);
        return lines;
    }
    // Frames until nothing runs and both lists are empty.
    void Settle(SceneProxyManager& manager, int maxFrames = 400) {
        for (int i = 0; i < maxFrames; ++i) {
            Step();
            if (!manager.CurrentProxyScene() && manager.NeedLoading().empty() && manager.NeedRemove().empty()) {
                // An idle frame may be followed by a new request, so one more frame has to pass
                // quietly before the streaming counts as settled. After maxFrames the helper
                // simply returns and leaves the verdict to the caller's checks.
                Step();
                if (!manager.CurrentProxyScene() && manager.NeedLoading().empty()) return;
            }
        }
    }

    std::string dir;
    plaf::GameObject* appRoot = nullptr;
    plaf::GameObject* root = nullptr;
    std::optional<plaf::Vector3> hero = plaf::Vector3{0, 0, 0};
    int quality = 0;
    std::vector<AxisBox> regrounds;
};

TEST_F(SceneStreamingTest, APartIsRequestedWithin100AndReleasedBeyond150OnOneAxis) {
    SceneProxyManager* manager = MakeParts({{"partA", {0, 0, 0}}});
    hero.reset();  // no controller: the frame checks nothing
    Step();
    SceneLoader* a = Loader("partA");
    ASSERT_NE(a, nullptr);
    EXPECT_FLOAT_EQ(a->SceneBounds.extents.x, 50);
    struct Case {
        float heroX;
        LS from, to;
    };
    // The part covers -50 to 50. A hero at -150 is exactly 100 from the edge, which still requests
    // the load; at -200 the gap is exactly 150, which still keeps the part, and half a unit more
    // releases it.
    const Case cases[] = {
        {-150.5f, LS::Check_Load, LS::Check_Load},
        {-150.0f, LS::Check_Load, LS::Load_Begin},  // touching counts
        {-200.0f, LS::Check_UnLoad, LS::Check_UnLoad},
        {-200.5f, LS::Check_UnLoad, LS::UnLoad_Begin},
        {0, LS::Load_Finished, LS::Check_UnLoad},
        {0, LS::UnLoad_Finished, LS::Check_Load},
    };
    for (const Case& c : cases) {
        // The step is forced before Check, so the cases do not depend on one another's result.
        a->m_LoadStep = c.from;
        a->Check(*manager, {c.heroX, 0, 0});
        EXPECT_EQ(a->m_LoadStep, c.to) << c.heroX << " from " << static_cast<int>(c.from);
    }
    // Asked for loading, then for unloading: never in both lists.
    EXPECT_TRUE(manager->NeedLoading().empty());
    // The second case put the part on the loading list and the fourth moved it to the removal
    // list, where it still stands.
    EXPECT_EQ(manager->NeedRemove().size(), 1u);
    manager->RequestLoadingScene(*a);
    // Asking twice must not queue the part twice, and asking for a load must cancel the pending
    // removal.
    manager->RequestLoadingScene(*a);
    EXPECT_TRUE(manager->NeedRemove().empty());
    EXPECT_EQ(manager->NeedLoading().size(), 1u);
}

TEST_F(SceneStreamingTest, OnePartAtATimeUnloadsFirstAndThePartUnderTheHeroLast) {
    for (const char* name : {"partA", "partB", "partC"}) WriteScene(name);
    SceneProxyManager* manager = MakeParts({{"partA", {0, 0, 0}}, {"partB", {120, 0, 0}}, {"partC", {350, 0, 0}}});
    int busiest = 0;
    // One finished load writes three lines, so six lines mean two parts are through; the frame
    // limit ends the loop if the streaming stalls.
    for (int i = 0; i < 400 && (StreamLog().size() < 6 || manager->CurrentProxyScene()); ++i) {
        Step();
        int running = 0;
        for (const char* name : {"partA", "partB", "partC"})
            if (Loader(name)->m_LoadStep == LS::Load_Begin && manager->CurrentProxyScene() == Loader(name)) ++running;
        busiest = std::max(busiest, running);
    }
    EXPECT_EQ(busiest, 1);
    // Seen from x = 0, B begins at 70 and is within 100, while C begins at 300 and is not. A
    // contains the hero and so waits until B is done.
    EXPECT_EQ(StreamLog(), (std::vector<std::string>{"LoadSceneItempartB", "LoadSceneItempartB", "LoadSceneItem async scuesspartB",
                                                     "LoadSceneItempartA", "LoadSceneItempartA", "LoadSceneItem async scuesspartA"}))
        << "B first, A (under the hero) last; C too far";
    EXPECT_NE(plaf::SceneManager::SceneRoot("partA"), nullptr);

    // Now A goes out of range while C comes in: the unload runs first.
    Step(2);  // the loaded parts start watching for their release
    log.Clear();
    // From 260, A ends 210 away and is released, B ends 90 away and stays, and C begins 40 away
    // and is requested.
    hero = plaf::Vector3{260, 0, 0};
    Settle(*manager);
    EXPECT_EQ(StreamLog(), (std::vector<std::string>{"UnLoadSceneItempartA", "LoadSceneItempartC", "LoadSceneItempartC",
                                                     "LoadSceneItem async scuesspartC"}));
    EXPECT_EQ(plaf::SceneManager::SceneRoot("partA"), nullptr);
    // An unloaded part goes back to watching for its next load, so it can return when the hero
    // does.
    EXPECT_EQ(Loader("partA")->m_LoadStep, LS::Check_Load);
    EXPECT_EQ(ResourceManager::Instance()->GetSceneAssetBundle("partA"), nullptr) << "its bundle is given back";
}

TEST_F(SceneStreamingTest, AMissingPartBundleIsLoggedOnceAndTheOthersKeepStreaming) {
    WriteScene("partB");  // partA has no bundle
    SceneProxyManager* manager = MakeParts({{"partA", {0, 0, 0}}, {"partB", {120, 0, 0}}});
    // A ends at 50 and B begins at 70, so both are 10 away and both are requested.
    hero = plaf::Vector3{60, 0, 0};  // inside neither part: A's request comes first
    Settle(*manager);
    EXPECT_EQ(Loader("partB")->m_LoadStep, LS::Check_UnLoad) << "B loaded after A failed";
    // The failed part goes back to the checking step, which frees the single loading slot for B.
    EXPECT_EQ(Loader("partA")->m_LoadStep, LS::Check_Load);
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error, "LoadSceneItem failed partA"), 1u);
    StepSeconds(5);
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error, "LoadSceneItem failed partA"), 1u) << "not asked again within 10 s";
    EXPECT_EQ(Loader("partA")->m_LoadStep, LS::Check_Load);
    // Now more than 10 s have gone by since the failure, so the part may be requested again and
    // fails a second time.
    StepSeconds(6);
    Settle(*manager);
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error, "LoadSceneItem failed partA"), 2u) << "asked again later";
}

TEST_F(SceneStreamingTest, TheHeroWaitsForTheFirstContainingPart) {
    SceneProxyManager* manager = MakeParts({{"partA", {0, 0, 0}}, {"partB", {40, 0, 0}}});
    EXPECT_TRUE(manager->IsPlayerInSceneProxyLoading()) << "before start";
    // Without a hero the frame leaves the loaders in their first step, so the cases below start
    // from a known state.
    hero.reset();  // no controller: nothing is checked
    Step();
    SceneLoader* a = Loader("partA");
    SceneLoader* b = Loader("partB");
    EXPECT_EQ(a->m_LoadStep, LS::Check_Load);
    struct Case {
        float heroX;
        LS a, b;
        bool waits;
    };
    // A covers -50 to 50 and B covers -10 to 90, so 20 lies in both, 80 only in B and 200 in
    // neither. In the second case B is still loading, but A contains the hero, comes first and is
    // ready, so there is no wait.
    const Case cases[] = {
        {20, LS::Load_Begin, LS::Load_Finished, true},   // in both: A decides
        {20, LS::Check_UnLoad, LS::Load_Begin, false},
        {80, LS::Check_UnLoad, LS::Load_Begin, true},    // only in B
        {200, LS::Load_Begin, LS::Load_Begin, false},    // in neither
    };
    for (const Case& c : cases) {
        // The boxes reach only 50 up, so a test that took the height into account would find the
        // hero in no part.
        hero = plaf::Vector3{c.heroX, 500, 0};  // the height does not matter
        a->m_LoadStep = c.a;
        b->m_LoadStep = c.b;
        EXPECT_EQ(manager->IsPlayerInSceneProxyLoading(), c.waits) << c.heroX;
    }
}

TEST_F(SceneStreamingTest, AnAddedPartRegroundsInsideItsBoxAndTheShadersGetTheSettings) {
    SceneProxyManager* manager = MakeParts({{"partA", {0, 0, 0}}});
    manager->fogInfo = {1, 2, 3, 4};
    // Keeps the streaming quiet, so the two calls below are the only source of re-grounding.
    hero.reset();
    Step();
    manager->OnSceneLoadFinished("partA");
    manager->OnSceneLoadFinished("elsewhere");
    ASSERT_EQ(regrounds.size(), 2u);
    // The box comes from the part's collider and includes its edges: 50 is inside and 50.01 is
    // not, while a height of 1000 makes no difference.
    EXPECT_TRUE(regrounds[0].ContainsXZ({50, 1000, -50}));
    EXPECT_FALSE(regrounds[0].ContainsXZ({50.01f, 0, 0}));
    EXPECT_FALSE(regrounds[1].ContainsXZ({1, 0, 0})) << "an unknown part: an empty box at the origin";

    EXPECT_EQ(plaf::Shader::GetGlobalVector("_FogInfo"), (plaf::Vector4{1, 2, 3, 4}));
    struct Case {
        int quality;
        const char* on;
    };
    // Levels above 3 are treated as high, which is what the 7 checks.
    const Case cases[] = {{1, "PICMODE_LOW"}, {2, "PICMODE_MIDDLE"}, {3, "PICMODE_HIGH"}, {7, "PICMODE_HIGH"}};
    for (const Case& c : cases) {
        quality = c.quality;
        // The quality is read anew in a frame, and the keyword of the previous case has to go off
        // as the new one comes on.
        Step();
        for (const char* keyword : {"PICMODE_LOW", "PICMODE_MIDDLE", "PICMODE_HIGH"})
            EXPECT_EQ(plaf::Shader::IsKeywordEnabled(keyword), std::string(keyword) == c.on) << c.quality << " " << keyword;
    }
}

TEST_F(SceneStreamingTest, TheSecondLightOfTheSceneLightsReachesTheShadersScaledAndReversed) {
    // With no parts, only the manager remains, which is what passes the light on to the shaders.
    MakeParts({});
    Step();
    EXPECT_EQ(plaf::Shader::GetGlobalVector("_SecondLightColor"), (plaf::Vector4{})) << "no scene light: nothing set";

    plaf::GameObject* sun = plaf::GameObject::Create("Sun");
    sun->AddComponent<plaf::Light>();
    plaf::GameObject* fill = plaf::GameObject::Create("Fill", sun);
    auto* second = fill->AddComponent<plaf::Light>();
    second->color = {1, 0.5f, 0.25f, 1};
    second->intensity = 2;
    // Facing down the x axis: the shaders get the way toward the light.
    fill->GetTransform().SetLocalRotation(plaf::LookRotation({1, 0, 0}));
    // Added after the child has its light, because the manager takes the second light from the
    // child when it is created.
    sun->AddComponent<SceneLightManager>();
    Step();
    // The colour is multiplied by the intensity, alpha included: {1, 0.5, 0.25, 1} x 2.
    EXPECT_EQ(plaf::Shader::GetGlobalVector("_SecondLightColor"), (plaf::Vector4{2, 1, 0.5f, 2}));
    const plaf::Vector4 dir = plaf::Shader::GetGlobalVector("_SecondLightDir");
    // The light faces +x, so the way toward it is -x.
    EXPECT_NEAR(dir.x, -1, 1e-5);
    EXPECT_NEAR(dir.y, 0, 1e-5);
    EXPECT_NEAR(dir.z, 0, 1e-5);
    EXPECT_EQ(dir.w, 0);
    // The sun does not hang below the fixture's root, so the destructor would not remove it.
    plaf::GameObject::DestroyImmediate(sun);
}

TEST_F(SceneStreamingTest, TheLoginSceneAlwaysDrawsInHighQuality) {
    // Set before the manager exists, so that it meets the login scene from its first frame on.
    plaf::SceneManager::SetActiveScene("xuanjue");
    MakeParts({});
    // In another scene this level would switch on PICMODE_LOW; here the scene name must win over
    // it.
    quality = 1;
    Step();
    EXPECT_TRUE(plaf::Shader::IsKeywordEnabled("PICMODE_HIGH"));
    EXPECT_FALSE(plaf::Shader::IsKeywordEnabled("PICMODE_LOW"));
}

} // namespace
