// The speech bubbles on a stepped clock: one bubble per identifier, the text wrapped at 147
// with the background after it, the off-screen depth, the fade and the close with its
// callback, the scene change and a unit's death.
#include <gtest/gtest.h>

#include <memory>

#include "app/AppGame.h"
#include "features/quests/QuestTestTables.h"
#include "features/quests/QuestsModule.h"
#include "features/quests/npc/NPCBubblingBox.h"
#include "features/quests/npc/NpcBubbleStage.h"
#include "features/quests/npc/NpcBubblingManager.h"
#include "platform/Camera.h"
#include "platform/Clock.h"
#include "platform/FrameDriver.h"
#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "ui/FormManager.h"

namespace questtest::npcbubbles {
namespace {

constexpr ObjGUID kNpc = ObjGUID::MakeGuid(9, 10, 61), kOther = ObjGUID::MakeGuid(9, 10, 62);
constexpr double kFrame = 0.1;

// Runs the bubbles on a fake clock that the tests advance by stepping the frame driver, so waiting
// costs no real time and frame counts are repeatable. Each test starts with a main camera, one
// speaker object and an opened bubble manager.
class NpcBubblesTest : public QuestTest {
protected:
    std::vector<fixtures::TableValues> FixtureTables() const override {
        // The 7 comes back in the first test as mPlayerPopChatRemainTime, which shows that the
        // manager reads this row.
        return {{"GlobalValue", json::array({{{"Id", NpcBubblingManager::kChatPopRemindTime}, {"key", 7}}})}};
    }
    void SetUp() override {
        // The base SetUp goes first because it loads the tables, and the manager takes a global
        // value from them.
        QuestTest::SetUp();
        QuestsModule::Install();
        game = plaf::GameObject::Create("AppRoot")->AddComponent<AppGame>();
        plaf::GameObject* ui = plaf::GameObject::Create("UIRoot");
        ui->SetLayer(plaf::LayerMask::NameToLayer("GUILayer"));
        ui->AddComponent<plaf::UiRoot>();
        plaf::GameObject::Create("UICamera", ui)->AddComponent<plaf::Camera>()->orthographic = true;
        ui->AddComponent<CodeShare::FormManager>()->Init();
        plaf::GameObject* eye = plaf::GameObject::Create("MainCamera");
        eye->AddComponent<plaf::Camera>()->isMainCamera = true;
        // Puts the speaker, at the origin, 10 in front of the camera and so in view; the
        // out-of-view test moves it from there.
        eye->GetTransform().SetPosition({0, 0, -10});
        npc = plaf::GameObject::Create("npc");
        npc->GetTransform().SetPosition({0, 0, 0});
        stage = std::make_unique<npcbubbletest::NpcBubbleStage>();
        // The lambda runs only if the assertion fails, and adds the captured log lines to the
        // message.
        ASSERT_NE(stage->manager, nullptr) << [this] {
            std::string lines;
            for (const auto& entry : log.Entries()) lines += entry.text + "\n";
            return lines;
        }();
        // One frame lets the manager start, which the first test relies on for the value it reads
        // from the table.
        driver.Step(kFrame);
    }
    void TearDown() override {
        // The stage goes before the module is uninstalled, the reverse of the order in which SetUp
        // made them.
        stage.reset();
        QuestsModule::Uninstall();
    }
    NpcBubblingManager& Bubbles() { return *stage->manager; }
    // Every bubble popped here hangs over the same npc object, whatever the identifier, so two
    // identifiers with one target still test that bubbles are kept by identifier.
    void Pop(ObjGUID guid, const std::string& text, float time, std::function<void()> cb = nullptr) {
        Bubbles().PopMsgBox(guid, text, npc, time, 2.7f, 0, std::move(cb));
    }
    void Run(double seconds) {
        // The tolerance absorbs rounding: 0.1 added eight times gives 0.7999999999999999, so
        // without it Run(0.8) would step a ninth frame.
        for (double t = 0; t < seconds - 1e-9; t += kFrame) driver.Step(kFrame);
    }

    plaf::FakeClockScope clock;
    plaf::FrameDriver driver;
    AppGame* game = nullptr;
    plaf::GameObject* npc = nullptr;
    std::unique_ptr<npcbubbletest::NpcBubbleStage> stage;
};

TEST_F(NpcBubblesTest, OneBubblePerObjectTakesTheNewestTextAndTime) {
    EXPECT_FLOAT_EQ(Bubbles().mPlayerPopChatRemainTime, 7) << "global value 10334's key once started";
    Pop(kNpc, "", 3);
    EXPECT_EQ(stage->Shown(kNpc), nullptr) << "an empty text shows nothing";
    Pop(kNpc, "first", 3);
    Pop(kNpc, "second", 6);
    NPCBubblingBox* bubble = stage->Shown(kNpc);
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(stage->ShownText(kNpc), "second");
    // The second call's time replaces the first: 6, neither the old 3 nor the sum 9.
    EXPECT_FLOAT_EQ(bubble->m_time, 6);
    Pop(kOther, "other", 3);
    EXPECT_NE(stage->Shown(kOther), bubble) << "another object takes another bubble";
    EXPECT_EQ(Bubbles().m_npcGUID.size(), 2u);
}

TEST_F(NpcBubblesTest, ALongTextWrapsAt147AndTheBackgroundFollowsTheLabel) {
    // Without a target the bubble keeps the background of the fill; placing it every frame
    // (and once when filled over a target) makes it 40 higher than the label.
    Bubbles().PopMsgBox(kOther, std::string(60, 'w'), nullptr, 3, 2.7f, 0, nullptr);
    NPCBubblingBox* bubble = stage->Shown(kOther);
    ASSERT_NE(bubble, nullptr);
    plaf::Label& label = *bubble->tipsLabel.Get();
    plaf::Sprite& bg = *bubble->tipsBG.Get();
    EXPECT_EQ(label.width, 147);
    EXPECT_EQ(label.overflow, plaf::Label::Overflow::ResizeHeight);
    EXPECT_GT(label.height, label.fontSize) << "wrapped onto several lines";
    EXPECT_EQ(bg.width, label.width + 21);
    EXPECT_EQ(bg.height, label.height + 200) << "as filled";

    Pop(kNpc, std::string(60, 'w'), 3);
    plaf::Sprite& placed = *stage->Shown(kNpc)->tipsBG.Get();
    // `label` belongs to the other bubble; it serves as the measure here because both hold the
    // same 60 letters and so wrap to the same height.
    EXPECT_EQ(placed.height, label.height + 40) << "placed over its target";
    driver.Step(kFrame);
    EXPECT_EQ(placed.height, label.height + 40) << "after a frame";

    // The identifier that just showed the long text gets a short one, so this also checks that the
    // fixed width and ResizeHeight do not stick to its bubble.
    Pop(kNpc, "hi", 3);
    plaf::Label& shortLabel = *stage->Shown(kNpc)->tipsLabel.Get();
    EXPECT_EQ(shortLabel.overflow, plaf::Label::Overflow::ResizeFreely);
    EXPECT_LT(shortLabel.width, 147);
}

TEST_F(NpcBubblesTest, ATargetOutOfViewMovesOffScreenWhileItsTimeRuns) {
    Pop(kNpc, "hello", 3);
    NPCBubblingBox* bubble = stage->Shown(kNpc);
    ASSERT_NE(bubble, nullptr);
    EXPECT_NE(bubble->GetTransform().Position().z, NPCBubblingBox::kOffScreenZ) << "in view";
    // With the camera at z -10, the first position is 10 behind it and the second 1210 ahead, so
    // both ends of the view are tried.
    for (plaf::Vector3 at : {plaf::Vector3{0, 0, -20}, plaf::Vector3{0, 0, 1200}}) {
        npc->GetTransform().SetPosition(at);
        const float before = bubble->m_time;
        driver.Step(kFrame);
        EXPECT_FLOAT_EQ(bubble->GetTransform().Position().z, NPCBubblingBox::kOffScreenZ);
        EXPECT_LT(bubble->m_time, before);
    }
}

TEST_F(NpcBubblesTest, AfterItsTimeAndTheFadeTheBubbleClosesAndCallsBack) {
    int calls = 0;
    Pop(kNpc, "bye", 1, [&] { ++calls; });
    // Twelve frames pass the bubble's time of 1 but not the end of the fade, so it still counts as
    // shown and the callback has not run. Eight more frames, 2.0 s in all, complete the close.
    Run(1.2);
    ASSERT_NE(stage->Shown(kNpc), nullptr) << "fading";
    EXPECT_EQ(calls, 0);
    Run(0.8);
    EXPECT_EQ(stage->Shown(kNpc), nullptr);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(Bubbles().m_npcGUID.count(kNpc));
    Pop(kNpc, "again", 1);
    EXPECT_EQ(Bubbles().mList.size(), 1u) << "the closed bubble is reused";
}

TEST_F(NpcBubblesTest, ASceneChangeClosesEveryBubbleAndADeathFadesOne) {
    int calls = 0;
    Pop(kNpc, "one", 5, [&] { ++calls; });
    Pop(kOther, "two", 5);
    // No frame is stepped before the checks: the scene change has to close the bubbles and run the
    // callback within the call itself, without a fade.
    game->BeforeLoadScene(false);
    EXPECT_EQ(stage->Shown(kNpc), nullptr);
    EXPECT_EQ(stage->Shown(kOther), nullptr);
    EXPECT_TRUE(Bubbles().m_npcGUID.empty());
    EXPECT_EQ(calls, 1);

    Pop(kNpc, "dying", 5);
    NPCBubblingBox* bubble = stage->Shown(kNpc);
    ASSERT_NE(bubble, nullptr);
    // Forgets the identifier at once while the bubble is still fading. The pointer taken before is
    // therefore needed to read the alpha, as Shown looks up by identifier.
    Bubbles().CloseBox(kNpc);
    EXPECT_FALSE(Bubbles().m_npcGUID.count(kNpc));
    Run(0.6);
    EXPECT_LT(bubble->BubblePanel().alpha, 0.01f) << "faded out";
}

// A crowd of speakers: the pool stays at its bound, the newest lines show, a conversation's
// bubble (with its close callback) is never taken over, reopening the manager adds nothing,
// and a speaker removed from the world takes its bubble with it.
TEST_F(NpcBubblesTest, ACrowdOfSpeakersKeepsThePoolBoundedAndRemovedSpeakersLoseTheirBubbles) {
    int calls = 0;
    Pop(kNpc, "conversation", 30, [&] { ++calls; });
    std::vector<plaf::GameObject*> speakers;
    // Three times the bound, so the pool must hand bubbles over many times while the
    // conversation's bubble is in place.
    const size_t crowd = 3 * NpcBubblingManager::kMaxBubbles;
    for (size_t i = 0; i < crowd; ++i) {
        speakers.push_back(plaf::GameObject::Create("speaker" + std::to_string(i)));
        const ObjGUID guid = ObjGUID::MakeGuid(10, 1, static_cast<uint32_t>(100 + i));
        Bubbles().PopMsgBox(guid, "line " + std::to_string(i), speakers.back(), 5, 2.7f, 0, nullptr);
        driver.Step(kFrame);
        // Checked on every round, and fatally, so that a pool growing past its bound stops the
        // test at the first speaker that causes it.
        ASSERT_LE(Bubbles().mList.size(), NpcBubblingManager::kMaxBubbles);
        EXPECT_EQ(stage->ShownText(guid), "line " + std::to_string(i)) << "the newest line shows";
    }
    EXPECT_EQ(Bubbles().mList.size(), NpcBubblingManager::kMaxBubbles);
    EXPECT_LE(Bubbles().m_npcGUID.size(), NpcBubblingManager::kMaxBubbles);
    EXPECT_EQ(stage->ShownText(kNpc), "conversation") << "kept: it has a close callback";
    EXPECT_EQ(stage->ShownText(ObjGUID::MakeGuid(10, 1, 100)), "") << "the oldest line gave way";
    EXPECT_EQ(calls, 0);

    Bubbles().Close();
    Bubbles().Open();
    EXPECT_EQ(Bubbles().mList.size(), NpcBubblingManager::kMaxBubbles) << "the template joins the pool once";

    const ObjGUID last = ObjGUID::MakeGuid(10, 1, static_cast<uint32_t>(100 + crowd - 1));
    // Refilled with a time of 5, so when the bubble is gone two frames of 0.1 later, it is the
    // speaker's removal that ended it and not its time.
    Bubbles().PopMsgBox(last, "still here", speakers.back(), 5, 2.7f, 0, nullptr);
    ASSERT_NE(stage->Shown(last), nullptr);
    plaf::GameObject::Destroy(speakers.back());
    driver.Step(kFrame);
    driver.Step(kFrame);
    EXPECT_EQ(stage->Shown(last), nullptr) << "the speaker left the world";
    EXPECT_FALSE(Bubbles().m_npcGUID.count(last));
}

} // namespace
} // namespace questtest::npcbubbles
