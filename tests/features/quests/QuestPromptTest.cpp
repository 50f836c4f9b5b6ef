// The quest banner on a stepped clock: the beats played are as many as the shorter list
// holds, empty lists fade in, hold and fade out, and the window closes at the end; a kind other
// than accepted and completed keeps the last picture and hides the effect; kinds queued through
// the prompt manager play one after the other, and the login scene drops the queue.
#include <gtest/gtest.h>

#include "app/AppGame.h"
#include "app/AppState.h"
#include "features/quests/QuestPrompt.h"
#include "hud/PromptBoxMgr.h"
#include "platform/BuiltInArchive.h"
#include "platform/BundleAssets.h"
#include "platform/Clock.h"
#include "platform/FrameDriver.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "resources/SfxUILoader.h"
#include "ui/UiTestSupport.h"

namespace questprompttest {
namespace {

constexpr double kStep = 0.01;

class QuestPromptTest : public ::testing::Test {
protected:
    void SetUp() override {
        uitest::RegisterTestClasses();
        SfxUILoader::RegisterClass();
        QuestPrompt::RegisterClass();
        plaf::BuiltInArchive::SetArchivePath(UI_BUILTIN_ARCHIVE);
        auto prefab = plaf::BuiltInArchive::Load<plaf::Prefab>("BuiltIn/Game/QuestPrompt", plaf::AssetKind::Template);
        ASSERT_TRUE(prefab);
        root = prefab->Instantiate();
        banner = root ? root->GetComponent<QuestPrompt>() : nullptr;
        ASSERT_NE(banner, nullptr);
    }
    void TearDown() override {
        if (root) plaf::GameObject::DestroyImmediate(root);
    }
    // Seconds of game time until the banner closed (at most `limit`).
    double RunUntilClosed(double limit = 5) {
        double t = 0;
        while (!banner->IsClosed() && t < limit) {
            driver.Step(kStep);
            t += kStep;
        }
        return t;
    }

    plaf::FakeClockScope clock;
    plaf::FrameDriver driver;
    plaf::LogCapture log;
    plaf::GameObject* root = nullptr;
    QuestPrompt* banner = nullptr;
};

TEST_F(QuestPromptTest, BeatsFollowTheShorterListThenTheBannerFadesAndCloses) {
    struct Case {
        const char* name;
        std::vector<float> times, sizes;
        double seconds;  // hold + fade out + the beats
    };
    const Case cases[] = {{"empty lists", {}, {}, 0.4}, {"lists of 3 and 2", {0.5f, 0.5f, 9}, {1, 1.2f}, 1.4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        banner->F_CHANGE_TIME_ARR = c.times;
        banner->F_CHANGE_SIZE_ARR = c.sizes;
        banner->F_STOP_SHOW_TIME = 0.2f;
        banner->Open();
        banner->ShowPromt(static_cast<int32_t>(QuestPrompt::PromptText::E_JieQu));
        EXPECT_EQ(banner->GetGameObject()->GetComponent<plaf::Panel>()->depth, 10000);
        EXPECT_EQ(banner->m_sprite->spriteName, "get_task");
        EXPECT_TRUE(banner->m_sfx->GetGameObject()->ActiveSelf());
        EXPECT_NEAR(RunUntilClosed(), c.seconds, 0.05);
        EXPECT_TRUE(banner->IsClosed());
    }
}

TEST_F(QuestPromptTest, AnotherKindKeepsThePictureAndHidesTheEffect) {
    banner->Open();
    banner->ShowPromt(static_cast<int32_t>(QuestPrompt::PromptText::E_WanCheng));
    EXPECT_EQ(banner->m_sprite->spriteName, "finish_task");
    banner->ShowPromt(static_cast<int32_t>(QuestPrompt::PromptText::E_InstanceFail));
    EXPECT_EQ(banner->m_sprite->spriteName, "finish_task");
    EXPECT_FALSE(banner->m_sfx->GetGameObject()->ActiveSelf());
}

// The manager on the window root, the banner from its built-in template.
class QueuedBannersTest : public uitest::UiTest {
protected:
    QueuedBannersTest() {
        SfxUILoader::RegisterClass();
        QuestPrompt::RegisterClass();
        PromptBoxMgr::Reset();
        uiRoot->AddComponent<PromptBoxMgr>();
    }
    ~QueuedBannersTest() override {
        PromptBoxMgr::Reset();
        AppState::SceneModelFile.clear();
    }
    // The banner the manager shows, or null.
    QuestPrompt* Shown() const {
        auto* banner = uiRoot->GetComponentInChildren<QuestPrompt>(true);
        return banner && !banner->IsClosed() ? banner : nullptr;
    }
    static void Queue(QuestPrompt::PromptText kind) { PromptBoxMgr::PopPromtTextBubblingBox(static_cast<int32_t>(kind)); }
};

TEST_F(QueuedBannersTest, TwoKindsQueuedInOneFramePlayOneAfterTheOther) {
    using Kind = QuestPrompt::PromptText;
    Queue(Kind::E_JieQu);
    Queue(Kind::E_WanCheng);
    Step();
    QuestPrompt* first = Shown();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->_curPromptText, Kind::E_JieQu);
    EXPECT_EQ(first->m_sprite->spriteName, "get_task");
    EXPECT_EQ(PromptBoxMgr::TextBubblingQueue().size(), 1u);
    int frames = 0;
    while (Shown() && frames < 300) {
        EXPECT_EQ(Shown()->_curPromptText, Kind::E_JieQu) << "the second waits for the first to close";
        Step();
        ++frames;
    }
    EXPECT_LT(frames, 300);
    Step();
    QuestPrompt* second = Shown();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->_curPromptText, Kind::E_WanCheng);
    EXPECT_EQ(second->m_sprite->spriteName, "finish_task");
    EXPECT_TRUE(PromptBoxMgr::TextBubblingQueue().empty());
}

TEST_F(QueuedBannersTest, TheLoginSceneDropsTheQueue) {
    AppState::SceneModelFile = AppGame::LOGIN_SCENE_NAME;
    Queue(QuestPrompt::PromptText::E_JieQu);
    Queue(QuestPrompt::PromptText::E_WanCheng);
    Step();
    EXPECT_TRUE(PromptBoxMgr::TextBubblingQueue().empty());
    EXPECT_EQ(Shown(), nullptr);
}

} // namespace
} // namespace questprompttest
