// The engine's scene switching: single-mode loads that replace the running scenes, the load
// fraction held at 0.9 until activation is allowed, the scene notifications with their
// names and modes, the active scene, unloading, and the background-loading priority.
#include <string>
#include <utility>
#include <vector>

#include "platform/Bundle.h"
#include "platform/SceneManager.h"
#include "resources/ResourceTestSupport.h"

namespace restest {
namespace {

using plaf::LoadSceneMode;
using plaf::SceneManager;

class SceneManagerTest : public ResourceTest {
protected:
    // The listeners go in after the reset, so each test starts with just these two. Both write to
    // one journal, which makes the order between loads and unloads testable as well as their
    // number.
    void SetUp() override {
        ResourceTest::SetUp();
        SceneManager::ResetForTests();
        // The load fraction climbs to 0.9 over this many frames, so four frames give steps of
        // 0.225.
        SceneManager::SetLoadFrames(4);
        loadedId = SceneManager::AddSceneLoaded([this](const std::string& name, LoadSceneMode mode) {
            journal.push_back("loaded " + name + " " + plaf::LoadSceneModeName(mode));
        });
        unloadedId = SceneManager::AddSceneUnloaded([this](const std::string& name) { journal.push_back("unloaded " + name); });
    }
    void TearDown() override {
        // The listeners capture this fixture, so the manager is reset while the fixture is still
        // alive, and before the base class drops the frame driver.
        SceneManager::ResetForTests();
        ResourceTest::TearDown();
    }

    // Opens a bundle holding the scene `name` (its root "<name>Root" with a child "Thing").
    std::shared_ptr<plaf::AssetBundle> OpenScene(const std::string& name) {
        // The file name and the scene asset share `name`; the scene is later asked for by that
        // bare name, without the "Scene/" folder.
        std::string file = WritePersistentBundle("Scene/" + name,
                                                 BundleSpec(json::array({Asset(name, "scene", Node(name + "Root", json::array(),
                                                                                                json::array({Node("Thing")})))})));
        // The request completes only as frames pass, so the loop has to step the driver itself.
        auto request = plaf::AssetBundle::LoadFromFileAsync(file);
        while (!request->IsDone()) Step();
        // Null when the bundle could not be opened. Callers keep the pointer for as long as they
        // want to load the scene from it.
        return request->Bundle();
    }

    std::vector<std::string> journal;
    int loadedId = 0;
    int unloadedId = 0;
};

TEST_F(SceneManagerTest, SingleLoadHoldsAtNinetyPercentThenReplacesTheRunningScenes) {
    // All three bundles are open before the first switch and stay held to the end of the test, so
    // any of the scenes can be loaded by name.
    auto town = OpenScene("town");
    auto field = OpenScene("field");
    auto part = OpenScene("part");
    ASSERT_TRUE(town && field && part);

    auto first = SceneManager::LoadSceneAsync("town", LoadSceneMode::Single);
    while (!first->IsDone()) Step();
    EXPECT_EQ(SceneManager::GetActiveSceneName(), "town");
    auto add = SceneManager::LoadSceneAdditiveAsync("part");
    while (!add->IsDone()) Step();
    EXPECT_TRUE(add->Succeeded());
    EXPECT_EQ(SceneManager::GetActiveSceneName(), "town") << "an additive load keeps the active scene";
    EXPECT_EQ(journal, (std::vector<std::string>{"loaded town Single", "loaded part Additive"}));
    // Cleared so that the last comparison shows just what the switch to "field" reports.
    journal.clear();

    auto op = SceneManager::LoadSceneAsync("field", LoadSceneMode::Single);
    // Set before the first frame of the load; otherwise the operation could run through to
    // activation.
    op->allowSceneActivation(false);
    std::vector<float> fractions;
    for (int frame = 0; frame < 8; ++frame) {
        Step();
        fractions.push_back(op->progress());
    }
    // Four loading frames add 0.9 / 4 = 0.225 each: 0.225, 0.45, 0.675, 0.9. The other four frames
    // stay at 0.9 because activation is held.
    const std::vector<float> expected{0.225f, 0.45f, 0.675f, 0.9f, 0.9f, 0.9f, 0.9f, 0.9f};
    ASSERT_EQ(fractions.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(fractions[i], expected[i], 1e-6f) << "frame " << i;
    EXPECT_FALSE(op->IsDone());
    EXPECT_TRUE(journal.empty()) << "nothing changes while activation is held";
    // The old scene remains complete during the hold, so there is no moment without a running
    // scene while the new one waits.
    EXPECT_TRUE(SceneManager::SceneRoot("town"));

    // Releasing the hold only marks the operation; the switch itself happens in the next Step.
    op->allowSceneActivation(true);
    EXPECT_FALSE(op->IsDone()) << "activation takes a frame of its own";
    Step();
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_TRUE(op->Succeeded());
    // The running scenes leave in reverse order of loading, "part" before "town", and both are
    // reported before the new scene is.
    EXPECT_EQ(journal, (std::vector<std::string>{"unloaded part", "unloaded town", "loaded field Single"}));
    EXPECT_EQ(SceneManager::GetActiveSceneName(), "field");
    EXPECT_FALSE(SceneManager::SceneRoot("town"));
    EXPECT_FALSE(SceneManager::SceneRoot("part"));
    ASSERT_TRUE(SceneManager::SceneRoot("field"));
    EXPECT_TRUE(SceneManager::SceneRoot("field")->FindChild("Thing"));
}

TEST_F(SceneManagerTest, MissingScenesFailAndUnloadsNotify) {
    // A failed load also reaches IsDone and a progress of 1, so code waiting on it does not hang.
    // Succeeded is what tells the two endings apart.
    auto op = SceneManager::LoadSceneAsync("nowhere", LoadSceneMode::Single);
    while (!op->IsDone()) Step();
    EXPECT_FALSE(op->Succeeded());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error, "Scene 'nowhere' couldn't be loaded"), 1u);
    // No scene was loaded before this one, so the failure leaves the active name empty, and
    // neither listener is called.
    EXPECT_EQ(SceneManager::GetActiveSceneName(), "");
    EXPECT_TRUE(journal.empty());

    auto town = OpenScene("town");
    auto load = SceneManager::LoadSceneAsync("town", LoadSceneMode::Single);
    while (!load->IsDone()) Step();
    // Unloading is an operation over frames too; the root is checked only after it is done.
    auto unload = SceneManager::UnloadSceneAsync("town");
    while (!unload->IsDone()) Step();
    EXPECT_TRUE(unload->Succeeded());
    EXPECT_EQ(journal, (std::vector<std::string>{"loaded town Single", "unloaded town"}));
    EXPECT_FALSE(SceneManager::SceneRoot("town"));

    // The id returned by AddSceneLoaded identifies the listener. `town` still holds the bundle, so
    // the scene can be requested again without opening the file a second time.
    SceneManager::RemoveSceneLoaded(loadedId);
    auto again = SceneManager::LoadSceneAsync("town", LoadSceneMode::Single);
    while (!again->IsDone()) Step();
    // The two entries are the load and unload from before; a listener that was still attached
    // would have made it three.
    EXPECT_EQ(journal.size(), 2u) << "a removed listener hears nothing";
}

TEST_F(SceneManagerTest, BackgroundLoadingPriorityIsKept) {
    // Normal is what a freshly reset manager reports. The value is static, so this first check
    // depends on the reset in SetUp.
    EXPECT_EQ(SceneManager::backgroundLoadingPriority(), plaf::ThreadPriority::Normal);
    SceneManager::backgroundLoadingPriority(plaf::ThreadPriority::High);
    EXPECT_EQ(SceneManager::backgroundLoadingPriority(), plaf::ThreadPriority::High);
}

} // namespace
} // namespace restest
