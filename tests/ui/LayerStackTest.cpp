// The window stacks: refusal, reuse by name, covering windows, the close chain, the
// power-saving lift and the switch operations.
#include <algorithm>

#include "platform/Layers.h"
#include "ui/UiTestSupport.h"

namespace uitest {
namespace {

using CodeShare::Form;
using CodeShare::FormParamter;
using CodeShare::FormType;

class LayerStackTest : public UiTest {
protected:
    // The number is looked up by name on each call, so the tests compare with whatever number the
    // platform gives that layer.
    int Hidden() const { return plaf::LayerMask::NameToLayer("UnActiveGUILayer"); }
};

TEST_F(LayerStackTest, AnOpenWaitingBoxOnTopRefusesEveryPush) {
    AddTestTemplate("WaitingBox", static_cast<int>(FormType::FORM_TYPE_WAITINGBOX));
    AddTestTemplate("LoadingForm", static_cast<int>(FormType::FORM_TYPE_LOADING));
    AddTestTemplate("A", 1);
    // Both blockers run the same steps, which checks that the loading window refuses pushes just
    // as the waiting box does.
    for (const char* blocker : {"WaitingBox", "LoadingForm"}) {
        SCOPED_TRACE(blocker);
        Form* w = Push(blocker);
        ASSERT_NE(w, nullptr);
        // The pushes above may have logged lines of their own; with the log emptied, the counts
        // below cover just the two refused pushes.
        log.Clear();
        EXPECT_EQ(Push("A"), nullptr);
        // This parameter object names no window. Its refusal is logged too, which is why the
        // general count below is 2 while the one naming A is 1.
        EXPECT_EQ(Main().PushForm(std::make_shared<FormParamter>()), nullptr);
        EXPECT_EQ(Main().GetFormStackNum(), 1);
        // Every refusal says which window was kept out and by what.
        EXPECT_EQ(log.CountContaining(plaf::LogLevel::Info, std::string("refused the window A: ") + blocker), 1u);
        EXPECT_EQ(log.CountContaining(plaf::LogLevel::Info, "refused the window "), 2u);
        w->Close();  // a closed entry no longer refuses
        // Close leaves the entry in the stack, so the count stays at 1.
        EXPECT_EQ(Main().GetFormStackNum(), 1);
        EXPECT_NE(Push("A"), nullptr);
        // Without this, windows of the first round would still lie under the second blocker and
        // its stack count of 1 would fail.
        Main().ClearForms();
    }
}

TEST_F(LayerStackTest, PushingAWindowTwoDownPopsTheTwoAboveAndKeepsItsDepth) {
    // The first letter's character code serves as the kind, so A, B and C get 65, 66 and 67. The
    // kinds must differ, because the pops of a reuse stop at a window of the same kind.
    for (const char* n : {"A", "B", "C"}) AddTestTemplate(n, n[0]);
    Form* a = Push("A");
    Form* b = Push("B");
    Form* c = Push("C");
    Events().clear();
    auto arg = std::make_shared<FormParamter>(std::string("again"));
    // The same pointer comes back: the window is found by name and reused, not built again. The
    // new argument still reaches it, through one SetupArg call.
    EXPECT_EQ(Push("A", arg), a);
    EXPECT_TRUE(b->IsClosed());
    EXPECT_TRUE(c->IsClosed());
    EXPECT_EQ(Main().GetFormStackNum(), 1);
    EXPECT_EQ(a->Depth(), 1);
    EXPECT_EQ(static_cast<TestForm*>(a)->lastArg, arg);
    Journal& j = Events();
    EXPECT_EQ(std::count(j.begin(), j.end(), "A.SetupArg"), 1);
    EXPECT_FALSE(a->IsClosed());
}

TEST_F(LayerStackTest, ReusePopsStopAtAnotherWindowOfTheSameKind) {
    AddTestTemplate("A", 5);
    AddTestTemplate("A2", 5);
    AddTestTemplate("B", 6);
    Form* a = Push("A");
    Form* a2 = Push("A2");
    Push("B");
    // From the bottom the stack is A, A2, B. B is popped, then A2 shares A's kind 5 and ends the
    // pops, so two entries remain and A stays open beneath A2.
    Push("A");
    EXPECT_EQ(Main().TopForm(), a2) << "the pops stop at the first window of A's kind";
    EXPECT_EQ(Main().GetFormStackNum(), 2);
    EXPECT_FALSE(a->IsClosed());
}

TEST_F(LayerStackTest, CoveringWindowHidesThePreviousTopUntilItIsPopped) {
    AddTestTemplate("A", 1);
    AddTestTemplate("Cover", 2, /*needSetLayer=*/true);
    Form* a = Push("A");
    Push("Cover");
    EXPECT_EQ(a->GetGameObject()->Layer(), Hidden());
    // A nested object is checked as well, because hiding has to move the whole tree to the hidden
    // layer and not just the root.
    EXPECT_EQ(a->GetGameObject()->FindByPath("body/title")->Layer(), Hidden());
    EXPECT_FALSE(a->IsClosed()) << "hidden, not closed";
    Main().PopForm();
    EXPECT_TRUE(a->IsFormShow());
}

TEST_F(LayerStackTest, PoppingAboveTwoMarkedWindowsPopsAllThree) {
    for (const char* n : {"A", "B", "C", "D"}) AddTestTemplate(n, n[0]);
    Push("A");
    auto* b = static_cast<TestForm*>(Push("B"));
    auto* c = static_cast<TestForm*>(Push("C"));
    Push("D");
    b->MarkMustClose();
    c->MarkMustClose();
    Events().clear();
    // One call takes the stack from four to one. After D goes, the marks on C and B carry the pops
    // on; A has no mark, so it stays and is told that a pop uncovered it.
    Main().PopForm();
    EXPECT_EQ(Main().GetFormStackNum(), 1);
    EXPECT_EQ(Events(), (Journal{"D.OnClose", "C.OnClose", "B.OnClose", "A.DirtyFromPop"}));
}

TEST_F(LayerStackTest, AWindowPushedUnderThePowerSavingWindowLeavesItOnTop) {
    AddTestTemplate("qir_PowerSavingForm", static_cast<int>(FormType::FORM_TYPE_ZOV_POWER_SAVING));
    AddTestTemplate("A", 1);
    AddTestTemplate("Cover", 2, /*needSetLayer=*/true);
    Form* ps = Push("qir_PowerSavingForm");
    Form* a = Push("A");
    EXPECT_EQ(Main().TopForm(), ps);
    EXPECT_TRUE(Main().IsTopmostFormByType(FormType::FORM_TYPE_ZOV_POWER_SAVING));
    // A lies below the power-saving window and yet has the greater depth, so depth can't be read
    // as the position in the stack.
    EXPECT_EQ(a->Depth(), ps->Depth() + 1);
    Push("Cover");
    EXPECT_TRUE(ps->IsFormShow()) << "the power-saving window is never hidden";
}

TEST_F(LayerStackTest, SwitchFormClosesEveryWindowTopDownBeforeOpening) {
    for (const char* n : {"A", "B", "C", "D", "E"}) AddTestTemplate(n, n[0]);
    for (const char* n : {"A", "B", "C", "D"}) Push(n);
    Events().clear();
    Form* e = Main().SwitchForm("E");
    ASSERT_NE(e, nullptr);
    // The journal also holds other events, so the filter keeps just the closings and E's opening.
    // Their relative order is kept, and E.OnOpen in last place shows that the four closings were
    // finished first.
    Journal closes;
    for (const auto& ev : Events())
        if (ev.find(".OnClose") != std::string::npos || ev == "E.OnOpen") closes.push_back(ev);
    EXPECT_EQ(closes, (Journal{"D.OnClose", "C.OnClose", "B.OnClose", "A.OnClose", "E.OnOpen"}));
    EXPECT_EQ(Main().GetFormStackNum(), 1);
}

TEST_F(LayerStackTest, QueriesTreatClosedEntriesAsTheirPartsSay) {
    AddTestTemplate("A", 3);
    Form* a = Push("A");
    a->Close();
    // The entry is closed but still in the stack, so each query shows which part it looks at: the
    // kind alone, the name with the open state, or mere presence.
    EXPECT_TRUE(Main().IsTopmostFormByType(static_cast<FormType>(3))) << "kind only";
    EXPECT_FALSE(Main().IsTopmostFormByName("A")) << "must be open";
    EXPECT_FALSE(Main().IsFormActive(static_cast<FormType>(3)));
    EXPECT_EQ(Main().GetFormFromStack("A"), a);
    Form* b = Push("A");  // reopens the closed entry at depth 0
    EXPECT_EQ(b, a);
    EXPECT_EQ(a->Depth(), 0);
    AddTestTemplate("B", 4);
    // Worked through: A reopens at 0, so B gets 0 + 1 = 1, the same depth a first window has on an
    // empty stack.
    EXPECT_EQ(Push("B")->Depth(), 1) << "above a depth-0 entry the depth restarts";
}

} // namespace
} // namespace uitest
