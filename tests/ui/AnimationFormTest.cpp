// Animated windows on the fake clock: enter and exit clips, reopening during the exit
// clip, immediate closes.
#include <algorithm>

#include "platform/LegacyAnimation.h"
#include "platform/ui/Panel.h"
#include "ui/UiTestSupport.h"

namespace uitest {
namespace {

// Opens a window template with half-second clips through the form manager, steps the fake clock to
// points inside or past a clip, and checks the journal of form events against the window's state.
// Closing has two stages: the form counts as closed at once, while OnClose and the return to the
// pool wait for the exit clip. The tests cover that wait and the ways round it.
class AnimationFormTest : public UiTest {
protected:
    // "Anim": enter clip "in" and exit clip "out", 0.5 s each, and an anchor.
    void SetUp() override {
        plaf::GameObject* root = plaf::GameObject::Create("Anim", templates);
        root->AddComponent<plaf::Panel>();
        auto* anim = root->AddComponent<plaf::Animation>();
        anim->clips = {{"in", 0.5f}, {"out", 0.5f}};
        auto* form = root->AddComponent<TestAnimForm>();
        form->mEnterAnimation = "in";
        form->mExitAnimation = "out";
        plaf::GameObject* anchored = plaf::GameObject::Create("anchored", root);
        // Disabled in the template, so an enabled anchor in an opened window shows that the form
        // switched it on.
        anchored->AddComponent<plaf::Anchor>()->SetEnabled(false);
        AddTemplate("Anim", root);
    }
    // The cast is unchecked, so it relies on the template's form being a TestAnimForm.
    TestAnimForm* Open() { return static_cast<TestAnimForm*>(Push("Anim")); }
    // Counts since the journal was last cleared, so a test that clears it midway starts again from
    // 0.
    size_t Count(const std::string& e) { return static_cast<size_t>(std::count(Events().begin(), Events().end(), e)); }
};

TEST_F(AnimationFormTest, CloseWaitsForTheExitClipThenPoolsTheWindow) {
    TestAnimForm* f = Open();
    StepSeconds(1);
    Main().PopForm();
    EXPECT_TRUE(f->IsClosed());
    EXPECT_TRUE(f->GetGameObject()->ActiveInHierarchy()) << "still visible during the exit clip";
    EXPECT_EQ(Count("Anim.OnClose"), 0u);
    StepSeconds(0.3);
    EXPECT_EQ(Count("Anim.OnClose"), 0u);
    // 0.7 s into the exit clip of 0.5 s, so its end has passed; at 0.3 s it had not.
    StepSeconds(0.4);
    EXPECT_EQ(Count("Anim.OnClose"), 1u);
    EXPECT_FALSE(f->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(Manager().Pool("Anim")->IsIdle(f->GetGameObject()));
    f->Close();  // closed already: nothing
    EXPECT_EQ(Count("Anim.OnClose"), 1u);
}

TEST_F(AnimationFormTest, ReopeningDuringTheExitClipFinishesTheCloseWithoutDeactivating) {
    TestAnimForm* f = Open();
    StepSeconds(1);
    f->Close();
    StepSeconds(0.2);
    Events().clear();
    // The clip has 0.3 s left. Open() settles the pending close within the call, and the journal
    // shows the new OnOpen ahead of the old OnClose.
    f->Open();
    EXPECT_TRUE(f->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Events(), (Journal{"Anim.OnOpen", "Anim.OnClose"}));
    EXPECT_TRUE(f->IsOpening());
    EXPECT_FALSE(f->IsClosed());
    StepSeconds(1);
    EXPECT_EQ(Count("Anim.OnClose"), 1u) << "the old exit clip's end closes nothing";
    EXPECT_FALSE(f->IsClosed());
    EXPECT_FALSE(Manager().Pool("Anim")->IsIdle(f->GetGameObject()));
}

TEST_F(AnimationFormTest, ClearAllFormsAndCloseImmediatelySkipTheExitClip) {
    plaf::Ref<TestAnimForm> cleared(Open());
    Manager().ClearAllForms();
    EXPECT_EQ(Count("Anim.OnClose"), 1u);
    EXPECT_FALSE(cleared) << "closed at once, pooled, and destroyed with the idle copies";
    TestAnimForm* f = nullptr;

    f = Open();
    f->CloseImmediately();
    // Adds no event: the total is one from ClearAllForms() and one from CloseImmediately().
    f->Close();
    EXPECT_EQ(Count("Anim.OnClose"), 2u);
    f = Open();
    StepSeconds(1);
    f->Close();
    EXPECT_TRUE(f->IsClosing()) << "the flag was cleared by the close it skipped";
}

TEST_F(AnimationFormTest, AnchorsWaitForTheEndOfTheEnterClip) {
    TestAnimForm* f = Open();
    auto* anchor = f->GetGameObject()->FindChild("anchored")->GetComponent<plaf::Anchor>();
    EXPECT_FALSE(anchor->Enabled());
    EXPECT_TRUE(f->IsPlayingAnimation());
    StepSeconds(0.3);
    EXPECT_FALSE(anchor->Enabled());
    // 0.8 s in all, past the enter clip's 0.5 s.
    StepSeconds(0.5);
    EXPECT_TRUE(anchor->Enabled());
    EXPECT_EQ(Count("Anim.EnterOver"), 1u);
    EXPECT_FALSE(f->IsPlayingAnimation());
    StepSeconds(1);
    EXPECT_EQ(Count("Anim.EnterOver"), 1u);
}

// This template has no Animation component either. No step runs between the calls, so neither
// opening nor closing may wait for a clip that cannot end.
TEST_F(AnimationFormTest, AMissingClipOpensAndClosesAtOnce) {
    plaf::GameObject* root = plaf::GameObject::Create("Plain", templates);
    root->AddComponent<plaf::Panel>();
    auto* form = root->AddComponent<TestAnimForm>();
    form->mEnterAnimation = "nothing";
    form->mExitAnimation = "nothing";
    AddTemplate("Plain", root);
    auto* f = static_cast<TestAnimForm*>(Push("Plain"));
    EXPECT_FALSE(f->IsPlayingAnimation());
    Main().PopForm();
    EXPECT_FALSE(f->GetGameObject()->ActiveSelf());
}

} // namespace
} // namespace uitest
