// The limited-time view and the two completion banners from their built-in templates on a
// stepped clock: the automatic close, a quest not held, the last second, an expiry beyond the
// clock's span, the window's fade and self-close beside another kind-0 window, and the panel's
// phases.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>

#include "app/AppTime.h"
#include "app/ServerValue.h"
#include "data/StringTextType.h"
#include "data/TextKey.h"
#include "features/quests/QuestFeed.h"
#include "features/quests/QuestLog.h"
#include "features/quests/QuestStorage.h"
#include "features/quests/QuestTestTables.h"
#include "features/quests/TaskFinishPanels.h"
#include "features/quests/windows/QuestWindowStage.h"
#include "features/quests/yurk_QuestLimitTimeView.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "ui/FormParamter.h"
#include "ui/UIMainLayer.h"

namespace questtest::banners {
namespace {

// The single quest of the fixture's table. Hold accepts it, the hand-written update packet names
// it, and the limited-time view gets it as the first value of its parameter.
constexpr uint32_t kTimed = 600;

// Each test gets a fresh stage, and the stage's Run is what moves the frames on. The waits in a
// test therefore add up: a limit in seconds is compared with the sum of the Run calls since the
// window was pushed.
class QuestBannersTest : public QuestTest {
protected:
    // The two texts nest: the time pattern fills the {0} of "Left {0}", so a remaining time of
    // zero reads "Left 00:00:00".
    std::vector<fixtures::TableValues> FixtureTables() const override {
        return {{"QuestPrototype", json::array({Quest(kTimed, json::array({Cond(19, {}, 1)}))})},
                {"string_text_list", json::array({Text(textkey::Make(STRING_TEXT_TYPE::CLIENT_TEXT, 325), "{0}:{1}:{2}"),
                                                  Text(400200462, "Left {0}")})}};
    }
    void SetUp() override {
        QuestTest::SetUp();
        stage = std::make_unique<questwindowtest::QuestWindowStage>();
    }
    void TearDown() override { stage.reset(); }
    static CodeShare::UIMainLayer& Main() { return *CodeShare::UIMainLayer::Instance(); }
    // Holds the timed quest with `seconds` left on the server clock.
    void Hold(int64_t seconds) {
        questfeed::Accept(stage->Storage(), 1, kTimed, {0});
        QuestLog* log = stage->Storage().GetQuestLogByEntry(kTimed);
        // The record is copied, one field is changed and the whole is handed back, so the other
        // properties stay as Accept left them. The expiry is a point in server time, not a
        // duration: Hold(1) means one second from now.
        inst_quest_prop prop = log->GetQuestProp();
        prop.questExpireTime = AppTime::RealServerTime() + seconds;
        log->Update(prop);
    }
    yurk_QuestLimitTimeView* OpenView(CodeShare::FormParamterPtr arg) {
        return dynamic_cast<yurk_QuestLimitTimeView*>(Main().PushForm("yurk_QuestLimitTimeView", arg));
    }
    // Null counts as not open. The tests also ask this about a form that has closed itself, so
    // they depend on the object outliving its close.
    static bool Open(const CodeShare::Form* form) { return form && !form->IsClosed(); }

    std::unique_ptr<questwindowtest::QuestWindowStage> stage;
};

// The second value of the parameter, 1, asks for the automatic close. After 1.2 + 4.5 = 5.7 s the
// view is still open, after 6.2 s it is gone. With 1000 s left on the quest, the expiry cannot be
// what closed it.
TEST_F(QuestBannersTest, AnAutoClosingViewClosesAfterSixSecondsOfRealTime) {
    Hold(1000);
    auto* view = OpenView(std::make_shared<CodeShare::FormParamter>(kTimed, int32_t{1}));
    ASSERT_NE(view, nullptr);
    stage->Run(1.2);
    EXPECT_EQ(view->lblDesc2->Text().rfind("Left ", 0), 0u) << view->lblDesc2->Text();
    stage->Run(4.5);
    EXPECT_TRUE(Open(view));
    stage->Run(0.5);
    EXPECT_FALSE(Open(view));
}

// Without a call to Hold the storage has no such quest. The view notices this at its tick and not
// while opening, hence still open at 0.5 s and closed at 1.2 s.
TEST_F(QuestBannersTest, AViewWithoutItsQuestClosesAtTheFirstTick) {
    auto* view = OpenView(std::make_shared<CodeShare::FormParamter>(kTimed));
    ASSERT_NE(view, nullptr);
    stage->Run(0.5);
    EXPECT_TRUE(Open(view));
    stage->Run(0.7);
    EXPECT_FALSE(Open(view));
}

// With one second left, the tick within the first 1.05 s reaches zero and must still draw it. The
// tick within the following second closes the view, well before the six seconds of an automatic
// close.
TEST_F(QuestBannersTest, TheLastSecondShowsZeroAndTheNextTickCloses) {
    Hold(1);
    auto* view = OpenView(std::make_shared<CodeShare::FormParamter>(kTimed, int32_t{0}));
    ASSERT_NE(view, nullptr);
    stage->Run(1.05);
    EXPECT_EQ(view->lblDesc2->Text(), "Left 00:00:00") << "the zero time is shown";
    EXPECT_TRUE(Open(view));
    stage->Run(1.0);
    EXPECT_FALSE(Open(view));
}

// An expiry time of 114 beyond what the clock's arithmetic holds is kept at the span's end
// where the record is read, with one warning: the view counts down to the far end, or closes
// at its first tick for a quest long expired.
TEST_F(QuestBannersTest, AnExpiryBeyondTheClockIsKeptAtTheSpansEnd) {
    struct Case {
        int64_t sent, kept;
        bool open;
    };
    const int64_t end = servervalue::kMaxSpanSeconds;
    for (const Case& c : {Case{std::numeric_limits<int64_t>::max(), end, true},
                          Case{std::numeric_limits<int64_t>::min(), -end, false}}) {
        questfeed::Accept(stage->Storage(), 1, kTimed, {0});
        // Order and widths must match what HandleUpdateQuestPacket reads: three 32-bit fields,
        // starting with the key 1 that Accept used and the quest id, then the 64-bit expiry and
        // two single bytes.
        NetBuffer update;
        for (uint32_t field : {uint32_t{1}, kTimed, uint32_t{0}}) update.Write(field);
        update.Write(c.sent);
        update.Write(uint8_t{0});
        update.Write(uint8_t{0});
        // The capture has to exist before the packet is handled, and it lives for one round of the
        // loop, so the count of one warning belongs to this case alone.
        plaf::LogCapture log(true);
        stage->Storage().HandleUpdateQuestPacket(update);
        EXPECT_EQ(stage->Storage().GetQuestLogByEntry(kTimed)->GetQuestProp().questExpireTime, c.kept);
        EXPECT_EQ(log.CountContaining(plaf::LogLevel::Warning, "SMSG_UPDATE_QUEST: quest expiry time " + std::to_string(c.sent) +
                                                                   " lies outside"),
                  1u);
        auto* view = OpenView(std::make_shared<CodeShare::FormParamter>(kTimed));
        ASSERT_NE(view, nullptr);
        stage->Run(1.2);
        EXPECT_EQ(Open(view), c.open) << c.sent;
        if (c.open) {
            EXPECT_EQ(view->lblDesc2->Text().rfind("Left ", 0), 0u) << view->lblDesc2->Text();
        }
        // Both cases share key 1, so the view and the quest are cleared away before the next
        // Accept. In the second case the view has already closed by itself when this runs.
        CodeShare::Form::SafeClose(view, true);
        questfeed::ByKey(stage->Storage(), questfeed::KeyMessage::Remove, 1);
    }
}

TEST_F(QuestBannersTest, TheCompletionWindowFadesAndClosesOnlyItself) {
    // Another window of kind 0 below it, or pushed on top of it while it fades.
    for (bool otherOnTop : {false, true}) {
        SCOPED_TRACE(otherOnTop ? "the other window on top" : "the other window below");
        CodeShare::Form* other = otherOnTop ? nullptr : Main().PushForm(questwindowtest::QuestWindowStage::kPlainForm, nullptr);
        auto* window = dynamic_cast<TaskFinishWindow*>(Main().PushForm("TaskFinishWindow", nullptr));
        ASSERT_NE(window, nullptr);
        if (otherOnTop) other = Main().PushForm(questwindowtest::QuestWindowStage::kPlainForm, nullptr);
        ASSERT_NE(other, nullptr);
        plaf::Panel* panel = window->GetGameObject()->GetComponent<plaf::Panel>();
        // Frames of 10 ms: each wait of 0.05 s lasts five of them.
        stage->Run(1.02, 0.01);
        // The fade is summed up from many small float steps, so the check allows a small remainder
        // instead of asking for exactly zero.
        EXPECT_LE(panel->alpha, 1e-4f) << "transparent after 1 s";
        EXPECT_TRUE(Open(window));
        stage->Run(1.55, 0.01);
        EXPECT_FALSE(Open(window)) << "gone after 2.5 s";
        // With the other window on top, a close that simply popped the top form would take the
        // wrong one. Both orders must leave the other window open and topmost.
        EXPECT_TRUE(Open(other)) << "the other window stays";
        EXPECT_EQ(Main().TopForm(), other);
        Main().PopForm();
        EXPECT_EQ(Main().GetFormFromStack("TaskFinishWindow"), nullptr) << "its entry went with the window above";
    }
}

TEST_F(QuestBannersTest, ThePanelHidesAfterItsFirstFallAndRestartsWhenShownAgain) {
    auto* panel = dynamic_cast<TaskFinishPanel*>(Main().PushForm("TaskFinishPanel", nullptr));
    ASSERT_NE(panel, nullptr);
    plaf::GameObject* object = panel->GetGameObject();
    plaf::GameObject* text = panel->text.Get();
    stage->Run(0.5);
    EXPECT_LT(text->GetTransform().LocalPosition().y, 450.0f);
    EXPECT_TRUE(object->ActiveSelf());
    stage->Run(10);
    EXPECT_FALSE(object->ActiveSelf()) << "hidden when its first fall ends";
    // No frame runs between showing the object and the two checks, so the restart has to happen
    // within SetActive itself: the text is back at 450 and alpha is 1 less one step of 0.01.
    object->SetActive(true);
    EXPECT_FLOAT_EQ(text->GetTransform().LocalPosition().y, 450.0f);
    EXPECT_FLOAT_EQ(object->GetComponent<plaf::Panel>()->alpha, 0.99f) << "full again, less its first step";
}

} // namespace
} // namespace questtest::banners
