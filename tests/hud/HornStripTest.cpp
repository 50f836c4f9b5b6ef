// The horn strip with its built-in window: line counts and alignment, two messages 2.5 s
// apart on real time, and the wait while the hero loads.
#include <string>
#include <vector>

#include "hud/HudHooks.h"
#include "hud/HudModule.h"
#include "hud/notices/HornScrollForm.h"
#include "ui/UiTestSupport.h"

namespace {

// Runs the horn strip on the test frame clock through its real template, taken from the manager's
// cache and opened in the constructor. One test hands text straight to the display call and reads
// back line count, height and alignment. The other goes through the queue, where the loading hook
// and the spacing between messages decide when a text appears. The strip pointer stays null if the
// cache gives another class, so each test asserts it first.
class HornStripTest : public uitest::UiTest {
protected:
    HornStripTest() {
        HudModule::Install();
        horn = dynamic_cast<HornScrollForm*>(Manager().GetFreeInCache("HornScrollForm"));
        if (horn) horn->Open();
    }
    ~HornStripTest() override { HudModule::Uninstall(); }
    HornScrollForm* horn = nullptr;
};

TEST_F(HornStripTest, LinesBackgroundAndAlignmentFollowTheLength) {
    ASSERT_NE(horn, nullptr);
    struct Case {
        size_t length;
        int lines, height;
        plaf::Label::Alignment alignment;
    };
    // The cases agree with whole division by 55 characters and 18 units of height per line: 54
    // gives 0 lines, 55 gives 1 and 18, 110 gives 2 and 36. Left alignment shows up at two lines.
    for (const Case& c : {Case{54, 0, 0, plaf::Label::Alignment::Center}, Case{55, 1, 18, plaf::Label::Alignment::Center},
                          Case{110, 2, 36, plaf::Label::Alignment::Left}}) {
        horn->ShowHornMessages(std::string(c.length, 'x'));
        EXPECT_EQ(horn->RollLines, c.lines) << c.length;
        EXPECT_EQ(horn->Bg->height, c.height) << c.length;
        EXPECT_EQ(horn->Message->alignment, c.alignment) << c.length;
    }
}

TEST_F(HornStripTest, TwoMessagesStartTwoAndAHalfSecondsApartAndWaitWhileLoading) {
    ASSERT_NE(horn, nullptr);
    bool loading = true;
    // The hook reads the local flag by reference, so clearing the flag below releases the queue
    // without setting the hook again.
    HudHooks::Get().HeroIsLoading = [&] { return loading; };
    horn->PushHornMessages("first");
    horn->PushHornMessages("second");
    StepSeconds(2);
    EXPECT_EQ(horn->m_TextScrollQueue.size(), 2u) << "nothing while the hero loads";
    loading = false;
    std::vector<std::pair<std::string, int>> starts;
    std::string shown;
    // At 30 frames a second this watches 8 seconds, long enough for both messages to start and for
    // the strip to hide again.
    for (int frame = 0; frame < 30 * 8; ++frame) {
        Step();
        if (!horn->IsCanInsert && horn->Message->Text() != shown) {
            shown = horn->Message->Text();
            starts.emplace_back(shown, frame);
        }
    }
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(starts[0].first, "first");
    EXPECT_EQ(starts[1].first, "second");
    // The tolerance is two frames: 2.5 s is 75 frames, so a gap of 73 to 77 frames passes.
    EXPECT_NEAR((starts[1].second - starts[0].second) / 30.0, 2.5, 2.0 / 30);
    EXPECT_FALSE(horn->Bg->GetGameObject()->ActiveSelf()) << "the strip hides once the queue is empty";
}

} // namespace
