// The prompts on the stepped clock with the built-in windows: the pacing of a burst, the
// shared duplicate rule, the time-out of unseen texts, the pause while the hero loads, the
// sliding lines and the timed box.
#include <string>
#include <vector>

#include "app/AppState.h"
#include "data/ports/GameStatePort.h"
#include "data/ports/PromptPort.h"
#include "data/rows/MapRows.h"
#include "hud/HudHooks.h"
#include "hud/HudModule.h"
#include "hud/PromptBoxMgr.h"
#include "hud/prompts/PromptListBox.h"
#include "hud/prompts/PromptMsgBox.h"
#include "platform/Log.h"
#include "platform/ui/Tween.h"
#include "ui/UiTestSupport.h"

namespace {

// PromptBoxMgr runs as a component of the UI root, so Step drives the queues and the windows
// together. Its queues are reached through static calls, and a case table has to call Reset
// between its rows.
class PromptsTest : public uitest::UiTest {
protected:
    PromptsTest() {
        HudModule::Install();
        uiRoot->AddComponent<PromptBoxMgr>();
    }
    // The game state port and the scene name are global, so a map or login scene set by one test
    // must be cleared before the next.
    ~PromptsTest() override {
        HudModule::Uninstall();
        GameStatePort::Get().Clear();
        AppState::SceneModelFile.clear();
    }

    static void Float(const std::string& text, bool discard = true) { PromptBoxMgr::PopPromtpBubblingBox(text, discard); }
    // Null until the manager has shown its first floating text; a test has to step first.
    PromptBubblingBox* FloatBox() { return PromptBoxMgr::Instance()->m_CurPopBox.Get(); }
    static std::vector<std::string> Queue(const std::deque<std::string>& q) { return {q.begin(), q.end()}; }
};

TEST_F(PromptsTest, ABurstLeavesOnePerFrameWithFallingSpeeds) {
    // All ten are queued before the first frame, so the pace follows the size of the backlog. The
    // speeds expected below equal half the number waiting before each take, but at least 1: 10
    // waiting gives 5, 3 gives 1.5, and both 2 and 1 give 1.
    for (int i = 0; i < 10; ++i) Float("text " + std::to_string(i));
    std::vector<float> speeds;
    size_t waiting = PromptBoxMgr::BubblingQueue().size();
    for (int frame = 0; frame < 300 && waiting > 0; ++frame) {
        Step();
        size_t now = PromptBoxMgr::BubblingQueue().size();
        // The sizes are unsigned, so a queue that grew would wrap to a huge difference and fail
        // here too.
        ASSERT_LE(waiting - now, 1u) << "at most one text per frame";
        if (now < waiting) speeds.push_back(FloatBox()->mSpeed);
        waiting = now;
    }
    EXPECT_EQ(speeds, (std::vector<float>{5, 4.5f, 4, 3.5f, 3, 2.5f, 2, 1.5f, 1, 1}));
}

TEST_F(PromptsTest, ALineShownAtSpeedFiveLastsAboutHalfASecond) {
    Float("first");
    Step();
    PromptBubblingBox* box = FloatBox();
    ASSERT_NE(box, nullptr);
    // A single text would run at a slow speed. The new one is set before the next step starts the
    // line, as that is when the tween takes it over.
    box->SetSpeed(5);
    Step();  // the record goes to the list
    ASSERT_EQ(box->MessageList.size(), 1u);
    ASSERT_TRUE(box->MessageList[0]->IsShowing());
    auto tween = box->MessageTable->GetGameObject()->Child(0)->GetComponent<plaf::TweenPosition>();
    ASSERT_NE(tween, nullptr);
    EXPECT_FLOAT_EQ(tween->speed, 5);
    int frames = 0;
    while (!box->MessageList.empty() && frames < 100) {
        Step();
        ++frames;
    }
    // 2.4 / 5 = 0.48 s is 14.4 frames at 30 a second, so a frame and a half of tolerance covers
    // the rounding to whole frames.
    EXPECT_NEAR(frames / 30.0, 0.48, 1.5 / 30) << "2.4 / 5 seconds";
    // The window closes on the frame after its list has run empty, hence one more step.
    Step();
    EXPECT_TRUE(box->IsClosed()) << "an empty list closes the window";
}

TEST_F(PromptsTest, TheLastTextIsSharedButEachQueueIsTestedOnItsOwn) {
    struct Case {
        const char* name;
        std::vector<std::pair<char, std::string>> pops;  // 'f' floating, 'e' experience bottom, 'x' plain experience
        std::vector<std::string> floating, experience;
    };
    // A text is refused when it equals the last one and its own queue still holds something. So
    // "a" is taken at the bottom right after a floating "a", because the experience queue is
    // empty. Plain experience texts neither check the last text nor record it: otherwise the final
    // 'e' in that row would be refused and the queue would hold two, not three.
    const std::vector<Case> cases = {
        {"a repeat waits behind the first", {{'f', "a"}, {'f', "a"}}, {"a"}, {}},
        {"another text in between", {{'f', "a"}, {'f', "b"}, {'f', "a"}}, {"a", "b", "a"}, {}},
        {"the same text at the bottom with its queue empty", {{'f', "a"}, {'e', "a"}}, {"a"}, {"a"}},
        {"a repeat at the bottom", {{'e', "a"}, {'e', "a"}}, {}, {"a"}},
        {"plain experience texts skip the rule", {{'x', "a"}, {'x', "a"}, {'e', "a"}}, {}, {"a", "a", "a"}},
        {"empty texts are ignored", {{'f', ""}, {'e', ""}, {'x', ""}}, {}, {}},
    };
    for (const Case& c : cases) {
        // The last text outlives a row of the table just as the queues do, and would make the next
        // row refuse its first repeat too early.
        PromptBoxMgr::Reset();
        for (const auto& [kind, text] : c.pops) {
            if (kind == 'f') Float(text);
            else if (kind == 'e') PromptBoxMgr::PopExpBoxBottom(text, true);
            else PromptBoxMgr::PopPromtpExpBox(text);
        }
        EXPECT_EQ(Queue(PromptBoxMgr::BubblingQueue()), c.floating) << c.name;
        EXPECT_EQ(Queue(PromptBoxMgr::ExpQueue()), c.experience) << c.name;
    }
    PromptBoxMgr::Reset();
    Float("a");
    Step();
    EXPECT_TRUE(PromptBoxMgr::BubblingQueue().empty());
    // The last text is still "a" here; the empty queue is what lets it in again.
    Float("a");
    EXPECT_EQ(PromptBoxMgr::BubblingQueue().size(), 1u) << "accepted again once its queue is empty";
}

TEST_F(PromptsTest, ATextThatNeverGetsItsTurnIsDroppedAfterFiveSeconds) {
    Float("seen");
    Step(2);
    PromptBubblingBox* box = FloatBox();
    ASSERT_NE(box, nullptr);
    // The shown line stays and never lets the next one in.
    box->MessageList[0]->m_disappearTime = 100;
    box->MessageList[0]->TimeOut = 100;
    // A huge gap keeps the first line's place occupied, so the table does not accept the second
    // text while the first lasts.
    box->MessageTable->GetGameObject()->Child(0)->GetComponent<PromptMessageSlot>()->Interval = 100000;
    // Goes straight to the box, past the manager's queue, so its waiting time starts now.
    box->ShowPromptString("unseen");
    // 4.8 s and then 0.4 s more put the two checks on either side of the five-second limit.
    StepSeconds(4.8);
    ASSERT_EQ(box->MessageList.size(), 2u);
    EXPECT_EQ(box->MessageList[1]->m_Content, "unseen");
    EXPECT_FALSE(box->MessageList[1]->IsShowing());
    StepSeconds(0.4);
    ASSERT_EQ(box->MessageList.size(), 1u);
    EXPECT_EQ(box->MessageList[0]->m_Content, "seen");
}

TEST_F(PromptsTest, NothingMovesWhileTheHeroLoads) {
    bool loading = true;
    // Captures the flag by reference, so clearing it below takes effect on the next frame without
    // setting the hook again.
    HudHooks::Get().HeroIsLoading = [&] { return loading; };
    Float("after loading");
    PromptBoxMgr::PopExpBoxBottom("exp", false);
    Step(10);
    EXPECT_EQ(PromptBoxMgr::BubblingQueue().size(), 1u);
    EXPECT_EQ(PromptBoxMgr::ExpQueue().size(), 1u);
    // While the hero loads not even the window is created; the texts stay in their queues and are
    // taken on the first frame after loading.
    EXPECT_EQ(FloatBox(), nullptr);
    loading = false;
    Step();
    EXPECT_TRUE(PromptBoxMgr::BubblingQueue().empty());
    EXPECT_TRUE(PromptBoxMgr::ExpQueue().empty());
    ASSERT_NE(FloatBox(), nullptr);
    EXPECT_FALSE(FloatBox()->IsClosed());
}

TEST_F(PromptsTest, LinesSlideFromHalfTheirHeightAndFreeTheListAfterTheGap) {
    Float("tall");
    Step();
    PromptBubblingBox* box = FloatBox();
    ASSERT_NE(box, nullptr);
    // A line 41 high: positions use the exact half, the gap the truncated one (25 + 20).
    dynamic_cast<PromptMessageSlot*>(box->MessageTable->m_template->GetComponent<PromptMessageSlot>())
        ->m_Content->fontSize = 41;
    // The line is made on this step, so the template's font size had to change before it.
    Step();
    plaf::GameObject* line = box->MessageTable->GetGameObject()->Child(0);
    auto* slot = line->GetComponent<PromptMessageSlot>();
    EXPECT_FLOAT_EQ(slot->m_startY, -20.5f);
    // The slide covers 180 units: -20.5 + 180 = 159.5.
    EXPECT_FLOAT_EQ(line->GetComponent<plaf::TweenPosition>()->to.y, 159.5f);
    while (slot->IsOccupied) {
        EXPECT_FALSE(box->MessageTable->IsCanInsert());
        Step();
    }
    // The place is freed once the line has moved 25 + 41 / 2 = 45 in whole numbers. The position
    // moves in steps of 180 / 3.4 / 30, about 1.76 a frame, so it may be a little past 45 when the
    // loop sees it.
    EXPECT_GE(slot->GetMoveDis(), 45);
    EXPECT_LT(slot->GetMoveDis(), 45 + 2 * 180.0f / 3.4f / 30 + 0.01f) << "within two frames of the slide";
    EXPECT_TRUE(box->MessageTable->IsCanInsert());

    // A second message takes a parked line instead of a new clone once the first is gone.
    StepSeconds(3);
    ASSERT_TRUE(box->IsClosed()) << box->MessageList.size();
    Float("again");
    Step(2);
    // Still one child: the line that finished was reused, not joined by a second.
    EXPECT_EQ(box->MessageTable->GetGameObject()->ChildCount(), 1u);
    EXPECT_TRUE(line->ActiveSelf());
}

TEST_F(PromptsTest, TimedBoxCountsDownAndEndsOnAMapChange) {
    PromptBoxMgr::PopPromptMsgBox("left {0}", 4, nullptr);
    PromptMsgBox* box = PromptBoxMgr::CurrentMsgBox();
    ASSERT_NE(box, nullptr);
    StepSeconds(0.3);
    // The seconds left are cut, not rounded: 4 - 0.3 = 3.7 shows as 3.
    EXPECT_EQ(box->m_msg->Text(), "left 3") << "3.7 seconds left";

    MapInfo map;
    map.Id = 7;
    uint32_t mapId = 7;
    GameStatePort::Get().CurrentMapInfo = [&]() -> const MapInfo* { return &map; };
    GameStatePort::Get().MAPID = [&] { return mapId; };
    int done = 0;
    PromptBoxMgr::PopPromptMsgBox("[url=ui:x]go[/url] in {0}", 10, [&] { ++done; });
    box = PromptBoxMgr::CurrentMsgBox();
    // Read before any step, so {0} is still unfilled. The label loses the opening tag but keeps
    // [/url], while the collider width counts the nine characters of "go in {0}" at 26 each.
    EXPECT_EQ(box->m_msg->Text(), "go[/url] in {0}") << "link-opening tags leave the label";
    EXPECT_FLOAT_EQ(box->m_msgColliderl->size.x, 9 * 26.0f) << "\"go in {0}\" without any tag";
    Step(3);
    // A new map id ends the box long before its ten seconds are up, and the callback still runs,
    // once.
    mapId = 8;
    Step(3);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(box->IsClosed());

    // Brings the map info into line with the new id before the next box opens.
    map.Id = 8;
    PromptBoxMgr::PopPromptMsgBox("plain", 0.2f, [&] { ++done; });
    PromptMsgBox* first = PromptBoxMgr::CurrentMsgBox();
    Step();
    EXPECT_EQ(first->m_msg->Text(), "plain");
    // Replaces a box that had 0.2 s to run. The second that follows is well past that time, so a
    // callback left behind would have raised the count to 2.
    PromptBoxMgr::PopPromptMsgBox("second", 5, nullptr);
    EXPECT_EQ(PromptBoxMgr::CurrentMsgBox()->m_text, "second");
    StepSeconds(1);
    EXPECT_EQ(done, 1) << "a replaced box closes without its callback";
}

// A server's u32 of seconds beyond what the text's 32-bit count holds counts down from the
// longest count.
TEST_F(PromptsTest, ATimedBoxOfMoreSecondsThanTheCountHoldsCountsFromTheLongest) {
    // The largest u32 becomes 4294967296 as a float, beyond a signed 32-bit count. The limit is
    // the largest float below 2^31, which is 2^31 - 128 = 2147483520.
    PromptBoxMgr::PopPromptMsgBox("left {0}", static_cast<float>(~uint32_t{0}), nullptr);
    PromptMsgBox* box = PromptBoxMgr::CurrentMsgBox();
    ASSERT_NE(box, nullptr);
    Step();
    EXPECT_EQ(box->m_msg->Text(), "left 2147483520");
    EXPECT_FALSE(box->IsClosed());
}

TEST_F(PromptsTest, TimedBoxRunsItsCallbackOnceWhenTheTimeIsUp) {
    int done = 0;
    PromptBoxMgr::SpecialPopPromptMsgBox("wait %s s", 1, [&] { ++done; });
    PromptMsgBox* box = PromptBoxMgr::CurrentMsgBox();
    ASSERT_NE(box, nullptr);
    // The %s of this entry point is turned into {0} when the text is stored, so both kinds of text
    // are filled in the same way.
    EXPECT_EQ(box->m_text, "wait {0} s");
    // Runs a full second past the end, so a callback repeated on later frames would show in the
    // count.
    StepSeconds(2);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(box->IsClosed());
}

// A server's text that does not take the count-down shows as written, and the log says so once,
// not once a frame.
TEST_F(PromptsTest, ATimedBoxWhoseTextDoesNotFormatShowsItAndReportsItOnce) {
    plaf::LogCapture log;
    PromptBoxMgr::PopPromptMsgBox("left {0", 2, nullptr);
    PromptMsgBox* box = PromptBoxMgr::CurrentMsgBox();
    ASSERT_NE(box, nullptr);
    // About thirty frames try to show the broken text, yet just one warning may be logged.
    StepSeconds(1);
    EXPECT_EQ(box->m_msg->Text(), "left {0");
    EXPECT_EQ(log.Count(plaf::LogLevel::Warning), 1u);
    // The new text must clear the mark that stopped the formatting, or it would appear with {0} in
    // it. 3 - 0.5 = 2.5 shows as 2.
    PromptBoxMgr::PopPromptMsgBox("next {0}", 3, nullptr);
    StepSeconds(0.5);
    EXPECT_EQ(PromptBoxMgr::CurrentMsgBox()->m_msg->Text(), "next 2") << "a new text formats again";
    EXPECT_EQ(log.Count(plaf::LogLevel::Warning), 1u);
}

TEST_F(PromptsTest, QuestBannersOnTheLoginSceneAreDropped) {
    // The login scene is recognised by its model file name, which has to be set before the banner
    // is asked for.
    AppState::SceneModelFile = "xuanjue";
    PromptBoxMgr::PopPromtTextBubblingBox(3);
    Step();
    EXPECT_TRUE(PromptBoxMgr::TextBubblingQueue().empty());
}

}  // namespace
