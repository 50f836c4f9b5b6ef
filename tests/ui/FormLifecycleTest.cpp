// Windows: the open sequence, depths, the close request, red dots and SafeClose.
#include <algorithm>

#include "app/MPEventArgs.h"
#include "platform/Layers.h"
#include "ui/lists/RedDotManager.h"
#include "ui/UiTestSupport.h"

namespace uitest {
namespace {

using CodeShare::Form;
using CodeShare::FormType;

// Adds nothing to UiTest; the separate name only groups these cases in the test report.
class FormLifecycleTest : public UiTest {};

// Counts entries equal to the whole string, so "A.On" would not count "A.OnOpen". The cast is
// there because std::count gives a signed number, while the tests compare with unsigned ones such
// as 1u.
size_t CountOf(const Journal& j, const std::string& e) { return static_cast<size_t>(std::count(j.begin(), j.end(), e)); }

TEST_F(FormLifecycleTest, OpeningSubscribesThenRedrawsOnceInOnOpen) {
    AddTestTemplate("A", 1);
    Form* a = Push("A");
    ASSERT_NE(a, nullptr);
    // A reference, not a copy: the counts further down must also see what later frames append.
    Journal& j = Events();
    // The prepare enables the new copy once; the open enables it again, then OnOpen redraws.
    auto lastEnable = std::find(j.rbegin(), j.rend(), "A.Enabled");
    ASSERT_NE(lastEnable, j.rend());
    // The search runs backwards, and base() of a reverse iterator points one entry past the one
    // found. The copy therefore starts right after the last "A.Enabled" and holds only what the
    // open itself did.
    Journal afterOpen(lastEnable.base(), j.end());
    EXPECT_EQ(afterOpen, (Journal{"A.OnOpen", "A.OnReset"}));
    EXPECT_TRUE(bus->HasHandlerOfObj(a));
    EXPECT_FALSE(a->IsDirty());
    Step(2);
    EXPECT_EQ(CountOf(j, "A.OnReset"), 1u) << "the open's redraw leaves nothing for the next frame";
    // One dirty mark followed by one frame must add exactly one redraw, which takes the count from
    // 1 to 2. This also shows that the clean state after the open does not block later redraws.
    a->Dirty(false);
    Step();
    EXPECT_EQ(CountOf(j, "A.OnReset"), 2u);
}

// A main stack window's depth is its place counted from 1, and each place is worth 100 panel
// depths and 0.1 units of z. The third window, C, gets 300 on its own panel, 5 + 300 = 305 on its
// body and z = -0.3. The hint stack counts in steps of 101 instead, so its second window has depth
// 202.
TEST_F(FormLifecycleTest, StackDepthsRaisePanelsAndShiftTowardTheCamera) {
    for (const char* n : {"A", "B", "C"}) AddTestTemplate(n, 1);
    std::vector<Form*> forms{Push("A"), Push("B"), Push("C")};
    for (int i = 0; i < 3; ++i) {
        Form* f = forms[i];
        int d = i + 1;
        EXPECT_EQ(f->Depth(), d);
        EXPECT_EQ(f->GetGameObject()->GetComponent<plaf::Panel>()->depth, 100 * d);
        plaf::GameObject* body = f->GetGameObject()->FindChild("body");
        EXPECT_EQ(body->GetComponent<plaf::Panel>()->depth, 5 + 100 * d);
        EXPECT_NEAR(f->GetTransform().Position().z, -0.1f * d, 1e-5);
    }
    for (const char* n : {"H1", "H2", "H3"}) AddTestTemplate(n, 1);
    EXPECT_EQ(Hint().PushForm("H1", nullptr)->Depth(), 101);
    EXPECT_EQ(Hint().PushForm("H2", nullptr)->Depth(), 202);
    EXPECT_EQ(Hint().PushForm("H3", nullptr)->Depth(), 303);
}

// Raising a window and lowering it again must not wear its layout down. The body gets fractions
// such as 0.37 because adding a shift to a float and taking it off again can round to a
// neighbouring value.
TEST_F(FormLifecycleTest, SetDepthUndoRestoresEveryPanelExactly) {
    AddTestTemplate("A", 1);
    Form* a = Manager().GetFreeInCache("A");
    plaf::GameObject* body = a->GetGameObject()->FindChild("body");
    body->GetTransform().SetLocalPosition({1.7f, -3.3f, 0.37f});
    plaf::Vector3 before = body->GetTransform().Position();
    a->SetDepth(0, 0);
    EXPECT_EQ(body->GetTransform().Position(), before) << "depth 0 on depth 0 changes nothing";
    // Each depth counts from the panel's own value, not from the last one set: 5 + 3 * 100 = 305
    // here, and 5 again at depth 0. If the steps piled up, a reused window would climb a little at
    // each opening.
    a->SetDepth(3, 0);
    EXPECT_NE(body->GetTransform().Position(), before);
    EXPECT_EQ(body->GetComponent<plaf::Panel>()->depth, 305);
    a->SetDepth(0, 0);
    EXPECT_EQ(body->GetTransform().Position(), before);
    EXPECT_EQ(body->GetComponent<plaf::Panel>()->depth, 5);
    EXPECT_EQ(a->Depth(), 0);
}

// IsMustClose(true) closes a window at once only when it is on top. Here A is asked first and
// merely keeps the mark; when B is popped A comes to the top, and its mark takes it away too, so
// one request empties the stack.
TEST_F(FormLifecycleTest, CloseRequestClosesTheTopAndMarksAWindowBelow) {
    AddTestTemplate("A", 11);
    AddTestTemplate("B", 12);
    Form* a = Push("A");
    Form* b = Push("B");
    a->IsMustClose(true);  // not the top: marked
    EXPECT_TRUE(a->IsMustClose());
    EXPECT_FALSE(a->IsClosed());
    b->IsMustClose(true);  // the top: popped, and the marked window with it
    EXPECT_TRUE(b->IsClosed());
    EXPECT_TRUE(a->IsClosed());
    EXPECT_EQ(Main().GetFormStackNum(), 0);
}

// Both windows have kind 40, one on each stack, so three equal calls show the order: the main
// stack's window goes first, the hint stack's second, and the third call finds nothing and returns
// false.
TEST_F(FormLifecycleTest, SafeClosePrefersTheMainStackAndKeepsThePowerSavingWindow) {
    AddTestTemplate("M", 40);
    AddTestTemplate("H", 40);
    Form* m = Push("M");
    Form* h = Hint().PushForm("H", nullptr);
    EXPECT_TRUE(Form::SafeClose(static_cast<FormType>(40), true, false));
    EXPECT_TRUE(m->IsClosed());
    EXPECT_FALSE(h->IsClosed());
    EXPECT_TRUE(Form::SafeClose(static_cast<FormType>(40), true, false));
    EXPECT_TRUE(h->IsClosed());
    EXPECT_FALSE(Form::SafeClose(static_cast<FormType>(40), true, false)) << "on top of neither stack";

    AddTestTemplate("qir_PowerSavingForm", static_cast<int>(FormType::FORM_TYPE_ZOV_POWER_SAVING));
    Form* ps = Push("qir_PowerSavingForm");
    EXPECT_FALSE(Form::SafeClose(FormType::FORM_TYPE_ZOV_POWER_SAVING, true, false));
    EXPECT_FALSE(ps->IsClosed());
    // Only the third argument differs from the refused call above, so it alone decides whether
    // this kind may be closed.
    EXPECT_TRUE(Form::SafeClose(FormType::FORM_TYPE_ZOV_POWER_SAVING, true, true));
    EXPECT_TRUE(ps->IsClosed());
}

// The first call pops B and stops at A, which leaves 1 window. The second names a kind that
// neither window has, so nothing stops the popping and A goes as well.
TEST_F(FormLifecycleTest, ForceCloseTopWithAnAbsentKindEmptiesTheMainStack) {
    AddTestTemplate("A", 1);
    AddTestTemplate("B", 2);
    Push("A");
    Push("B");
    Form::ForceCloseTop(FormType::FORM_TYPE_LOGIN);
    EXPECT_EQ(Main().GetFormStackNum(), 1) << "stops at a window of that kind";
    Form::ForceCloseTop(FormType::FORM_TYPE_MAIL);
    EXPECT_EQ(Main().GetFormStackNum(), 0);
}

TEST_F(FormLifecycleTest, RedDotsFollowTheirNodesOnEveryEnabledWindow) {
    // Counts how often the marker is switched on, which its active flag alone cannot tell: off and
    // on again within one refresh would look unchanged.
    struct Counter : plaf::Component {
        int enables = 0;
        void OnEnabled() override { ++enables; }
    };
    AddTestTemplate("A", 1);
    AddTestTemplate("Cover", 2, /*needSetLayer=*/true);
    AddTestTemplate("Gone", 3);
    Form* a = Push("A");
    plaf::GameObject* dot = plaf::GameObject::Create("dot", a->GetGameObject());
    dot->SetActive(false);
    auto* counter = dot->AddComponent<Counter>();
    auto pair = std::make_shared<Form::RedDotPair>();
    // Only node 8 is registered below and 7 stays unknown, so the marker must light when a single
    // one of its ids is lit.
    pair->nIds = {7, 8};
    pair->gbRedDot = plaf::Ref<plaf::GameObject>(dot);
    // The null entry and the pair without ids or marker come first, so a refresh has to get past
    // both to reach the real pair.
    a->gbRedDotList = {nullptr, std::make_shared<Form::RedDotPair>(), pair};

    Form* gone = Push("Gone");
    plaf::GameObject* goneDot = plaf::GameObject::Create("dot", gone->GetGameObject());
    goneDot->SetActive(false);
    // The copy keeps the ids 7 and 8 but points to its own marker. Had the closed window still
    // listened, that marker would light as well.
    auto gonePair = std::make_shared<Form::RedDotPair>(*pair);
    gonePair->gbRedDot = plaf::Ref<plaf::GameObject>(goneDot);
    gone->gbRedDotList = {gonePair};
    Main().PopForm();  // closed: it hears nothing
    Push("Cover");     // A is hidden now, but still enabled
    ASSERT_FALSE(a->IsFormShow());

    // The manager is a single shared instance. It is reset before and after, so that nodes of
    // other tests do not count here and the node added here does not outlive this test.
    RedDotManager::ResetInstance();
    RedDotManager& dots = RedDotManager::Instance();
    dots.AddNode(RedDotManager::NODE_ROOT, 8, [] { return true; });
    // The node is evaluated before the event goes out, because the windows read its state when
    // they handle the event.
    dots.DirtyNode(8);
    dots.Update();
    bus->AddNewEvent(MPETypes::RED_DOT_UPDATE);
    Step();
    EXPECT_TRUE(dot->ActiveSelf());
    EXPECT_FALSE(goneDot->ActiveSelf());
    int enables = counter->enables;
    a->RefreshRedDot();
    EXPECT_EQ(counter->enables, enables) << "a marker already in its state is not toggled";
    RedDotManager::ResetInstance();
}

} // namespace
} // namespace uitest
