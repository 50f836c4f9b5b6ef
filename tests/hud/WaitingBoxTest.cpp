// The waiting box: its arguments, the time-out on game time, the close that cancels it, the
// reopen that restarts it, the push without arguments and the spinner.
#include <string>
#include <vector>

#include "hud/HudModule.h"
#include "hud/WaitingBox.h"
#include "platform/Transform.h"
#include "ui/UiTestSupport.h"

namespace {

using CodeShare::Form;

// Opens the waiting box through the UI's form manager and checks which of its three callbacks run
// and in what order. The constructor registers a hand-built template under the name WaitingBox,
// Open passes callbacks that each append a word to journal, and the tests move the stepped clock
// and compare journal with the expected sequence. The journal starts empty in each test, but
// within one test it gathers the words of every box opened until it is cleared.
class WaitingBoxTest : public uitest::UiTest {
protected:
    WaitingBoxTest() {
        HudModule::Install();
        auto* root = plaf::GameObject::Create("WaitingBox");
        root->SetActive(false);
        root->AddComponent<plaf::Panel>();
        auto* spinner = plaf::GameObject::Create("spinner", root);
        auto* tips = plaf::GameObject::Create("tips", root);
        auto* box = root->AddComponent<WaitingBox>();
        box->loadingSpr = plaf::Ref<plaf::Sprite>(spinner->AddComponent<plaf::Sprite>());
        box->tipsLabel = plaf::Ref<plaf::Label>(tips->AddComponent<plaf::Label>());
        AddTemplate("WaitingBox", root);
    }
    ~WaitingBoxTest() override { HudModule::Uninstall(); }

    WaitingBox* Open(const std::string& text, float seconds, bool closeOnTimeOut) {
        Form* f = Main().OpenWaitingForm(
            text, seconds, [this](Form*) { journal.push_back("do"); }, [this](Form*) { journal.push_back("timeout"); },
            [this] { journal.push_back("close"); }, closeOnTimeOut);
        return dynamic_cast<WaitingBox*>(f);
    }

    std::vector<std::string> journal;
};

TEST_F(WaitingBoxTest, RunsItsActionAtOnceAndItsTimeOutAfterTheWaitTime) {
    WaitingBox* box = Open("Waiting Login...", 3, true);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"do"}));
    EXPECT_EQ(box->tipsLabel->Text(), "Waiting Login...");
    EXPECT_TRUE(box->tipsLabel->GetGameObject()->ActiveSelf());
    // The wait is 3 s: at 2.5 s nothing more may have run, and the further second takes the clock
    // to 3.5 s, past the limit.
    StepSeconds(2.5);
    EXPECT_EQ(journal.size(), 1u);
    StepSeconds(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"do", "close", "timeout"})) << "closes first when asked to";
    EXPECT_TRUE(box->IsClosed());
}

TEST_F(WaitingBoxTest, ATimeOutWithoutCloseLeavesTheBoxOpenAndRunsOnce) {
    WaitingBox* box = Open("", 1, false);
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->tipsLabel->GetGameObject()->ActiveSelf()) << "an empty text hides the label";
    StepSeconds(5);
    EXPECT_EQ(journal, (std::vector<std::string>{"do", "timeout"}));
    EXPECT_FALSE(box->IsClosed());
}

TEST_F(WaitingBoxTest, ClosingCancelsTheTimeOutAndAReopenedBoxGetsAFreshOne) {
    WaitingBox* box = Open("a", 2, false);
    ASSERT_NE(box, nullptr);
    StepSeconds(1.5);
    Main().CloseWaitingForm();
    EXPECT_TRUE(box->IsClosed());
    // This takes the clock to 4.5 s after the opening, past the 2 s wait, so a time-out left armed
    // by the close would show up in journal.
    StepSeconds(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"do", "close"}));

    journal.clear();
    WaitingBox* again = Open("b", 2, false);
    ASSERT_NE(again, nullptr);
    StepSeconds(1.5);
    EXPECT_EQ(journal, (std::vector<std::string>{"do"})) << "the wait starts again from the reopen";
    StepSeconds(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"do", "timeout"}));
}

TEST_F(WaitingBoxTest, OpeningAnotherClosesTheOldOneThroughItsCloseCallback) {
    ASSERT_NE(Open("a", 2, false), nullptr);
    ASSERT_NE(Open("b", 2, false), nullptr);
    // The old box's close callback comes between the two actions, so the old box is gone before
    // the new one's action runs.
    EXPECT_EQ(journal, (std::vector<std::string>{"do", "close", "do"}));
    EXPECT_EQ(Main().GetFormStackNum(), 1);
}

TEST_F(WaitingBoxTest, APushWithoutArgumentsKeepsThePreviousValues) {
    ASSERT_NE(Open("kept", 1, true), nullptr);
    Main().CloseWaitingForm();
    journal.clear();
    auto* box = dynamic_cast<WaitingBox*>(Push("WaitingBox"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->tipsLabel->Text(), "kept");
    // The 1 s wait, the callbacks and the close on time-out are kept as well, so 1.5 s is enough
    // for the whole sequence.
    StepSeconds(1.5);
    EXPECT_EQ(journal, (std::vector<std::string>{"do", "close", "timeout"}));
}

TEST_F(WaitingBoxTest, TheSpinnerTurnsOnRealTime) {
    WaitingBox* box = Open("a", 100, false);
    ASSERT_NE(box, nullptr);
    StepSeconds(0.1);
    // 0.1 s at -300 degrees per second is a turn of -30 degrees, which reads back as 330. The
    // tolerance of 5 degrees equals about 0.017 s of turning.
    plaf::Vector3 angles = plaf::EulerAngles(box->loadingSpr->GetGameObject()->GetTransform().LocalRotation());
    EXPECT_NEAR(angles.z, 330, 5) << "-300 degrees per second";
}

} // namespace
