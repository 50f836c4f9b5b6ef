// The headless widget toolkit: activation, label sizes, grid layout, scroll views,
// springs, tweens and the value controls.
#include <cmath>

#include "platform/SceneTestSupport.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Tween.h"
#include "platform/ui/UiTools.h"
#include "platform/ui/Widget.h"

namespace {

using plaf::GameObject;

class UiToolkitTest : public scenetest::SceneTest {};

TEST_F(UiToolkitTest, ActivationWakesChildrenOnlyWhenAllAreInactive) {
    GameObject* root = GameObject::Create("root");
    GameObject* a = GameObject::Create("a", root);
    GameObject* b = GameObject::Create("b", root);
    GameObject* deep = GameObject::Create("deep", a);
    // Every object is switched off by its own flag, so waking the root alone would leave the three
    // below it off.
    a->SetActive(false);
    b->SetActive(false);
    deep->SetActive(false);
    root->SetActive(false);
    plaf::UiTools::SetActive(root, true);
    EXPECT_TRUE(a->ActiveSelf());
    EXPECT_TRUE(b->ActiveSelf());
    EXPECT_TRUE(deep->ActiveSelf()) << "the same rule one level down";
    // "a" is still on from the first round, so not all children are inactive and "b" must keep its
    // state.
    b->SetActive(false);
    root->SetActive(false);
    plaf::UiTools::SetActive(root, true);
    EXPECT_FALSE(b->ActiveSelf()) << "one active child: the others stay as they are";
}

TEST_F(UiToolkitTest, LabelSizeCountsCharactersButNotMarkup) {
    struct Case {
        const char* text;
        int spacing;
        plaf::Label::Overflow overflow;
        float width, height;
    };
    using O = plaf::Label::Overflow;
    const Case cases[] = {
        {"abcd", 0, O::ShrinkContent, 40, 20},
        {"[ff0000]ab[-]", 0, O::ShrinkContent, 20, 20},
        {"[url=go]x[/url][es:smile][11223344]y", 0, O::ShrinkContent, 20, 20},
        {"ab", 10, O::ShrinkContent, 30, 20},
        {"ab\ncdef", 0, O::ShrinkContent, 40, 40},
        {"abcdefghijk", 0, O::ResizeHeight, 50, 60},  // wraps at 5 characters
        {"中文", 0, O::ShrinkContent, 20, 20},
        {"[zz]", 0, O::ShrinkContent, 40, 20},  // not mark-up
    };
    for (const Case& c : cases) {
        GameObject* o = GameObject::Create("label");
        auto* label = o->AddComponent<plaf::Label>();
        label->width = 50;
        label->spacingX = c.spacing;
        label->overflow = c.overflow;
        label->SetText(c.text);
        EXPECT_EQ(label->PrintedSize(), (plaf::Vector2{c.width, c.height})) << c.text;
    }
}

TEST_F(UiToolkitTest, GridPlacesActiveChildrenByColumnAndRow) {
    struct Case {
        plaf::Grid::Arrangement arrangement;
        int perLine;
        plaf::Vector3 fifth;  // where the 5th laid-out child goes
    };
    using A = plaf::Grid::Arrangement;
    // The fifth child has index 4. Horizontal with 3 per line puts it in column 4 % 3 = 1 and row
    // 4 / 3 = 1, so (10, -20); rows go downwards. Vertical fills columns first, so 2 per line
    // gives column 2, row 0, which is (20, 0). With 0 the line never breaks: 4 * 10 = 40 across,
    // or 4 * 20 = 80 down.
    const Case cases[] = {
        {A::Horizontal, 3, {10, -20, 0}},
        {A::Vertical, 3, {10, -20, 0}},
        {A::Horizontal, 2, {0, -40, 0}},
        {A::Vertical, 2, {20, 0, 0}},
        {A::Horizontal, 0, {40, 0, 0}},
        {A::Vertical, 0, {0, -80, 0}},
    };
    for (const Case& c : cases) {
        GameObject* g = GameObject::Create("grid");
        auto* grid = g->AddComponent<plaf::Grid>();
        grid->cellWidth = 10;
        grid->cellHeight = 20;
        grid->arrangement = c.arrangement;
        grid->maxPerLine = c.perLine;
        std::vector<GameObject*> kids;
        for (int i = 0; i < 6; ++i) kids.push_back(GameObject::Create("c", g));
        kids[1]->SetActive(false);  // skipped: the 5th laid-out child is kids[5]
        grid->Reposition();
        EXPECT_EQ(kids[5]->GetTransform().LocalPosition(), c.fifth)
            << static_cast<int>(c.arrangement) << " per line " << c.perLine;
    }
}

class ScrollViewTest : public UiToolkitTest {
protected:
    // A vertical view with a 100 x 100 clip region around the origin and `rows` 40-high rows.
    plaf::ScrollView* MakeView(int rows, plaf::UiPivot pivot = plaf::UiPivot::Top) {
        GameObject* v = GameObject::Create("view");
        auto* panel = v->AddComponent<plaf::Panel>();
        panel->clipping = plaf::Panel::Clipping::SoftClip;
        // Centred on the origin, so the region runs from -50 to 50 both ways.
        panel->baseClipRegion = {0, 0, 100, 100};
        auto* view = v->AddComponent<plaf::ScrollView>();
        view->movement = plaf::ScrollView::Movement::Vertical;
        view->contentPivot = pivot;
        for (int i = 0; i < rows; ++i) {
            GameObject* row = GameObject::Create("row", v);
            auto* w = row->AddComponent<plaf::Sprite>();
            w->width = 100;
            w->height = 40;
            // With the pivot at the top, a row's position is its top edge. The first row therefore
            // starts at 50, flush with the region, and five rows reach down to 50 - 200 = -150.
            w->pivot = plaf::UiPivot::Top;
            row->GetTransform().SetLocalPosition({0, 50.0f - 40 * i, 0});
        }
        return view;
    }
};

TEST_F(ScrollViewTest, RelativeMoveShiftsTheObjectAndTheClipOffsetOppositely) {
    plaf::ScrollView* view = MakeView(5);
    // The clip offset takes the opposite value so that the visible window stays where it is on
    // screen while the content moves through it.
    view->MoveRelative({0, 30, 0});
    EXPECT_EQ(view->GetTransform().LocalPosition(), (plaf::Vector3{0, 30, 0}));
    EXPECT_EQ(view->GetPanel()->clipOffset, (plaf::Vector2{0, -30}));
    EXPECT_EQ(view->Bounds().max.y, 50) << "content stays put in panel space";
    view->ResetPosition();
    EXPECT_EQ(view->GetTransform().LocalPosition(), (plaf::Vector3{}));
    EXPECT_EQ(view->GetPanel()->clipOffset, (plaf::Vector2{}));
}

TEST_F(ScrollViewTest, RestrictKeepsLongContentInsideAndAlignsShortContent) {
    plaf::ScrollView* view = MakeView(5);  // 200 high content in a 100 high region
    // The move by -40 would leave a gap of 40 above the first row, so it is taken back completely.
    // The 30 across is dropped because the view moves vertically.
    view->Drag({30, -40});                 // pulls the top edge down into the region
    EXPECT_EQ(view->GetTransform().LocalPosition(), (plaf::Vector3{0, 0, 0})) << "x ignored, y pushed back";
    // The content's bottom at -150 may rise only to the region's bottom at -50, which is 100 of
    // the 500 asked for.
    view->Drag({0, 500});
    EXPECT_EQ(view->GetTransform().LocalPosition().y, 100) << "stops at the bottom edge";

    // The content fits, so there is no range to scroll in and contentPivot decides where it rests:
    // from its lower edge at 10 down to -50 is -60.
    plaf::ScrollView* shortView = MakeView(1, plaf::UiPivot::Bottom);  // 40 high content
    EXPECT_TRUE(shortView->RestrictWithinBounds(true));
    EXPECT_EQ(shortView->GetTransform().LocalPosition().y, -60) << "content [10, 50] aligned to the bottom at -50";
    int finished = 0;
    shortView->onDragFinished.push_back([&] { ++finished; });
    shortView->Drag({0, 5});
    EXPECT_EQ(finished, 1);
}

TEST_F(ScrollViewTest, SpringClosesAFixedShareOfTheDistanceEachFrame) {
    plaf::ScrollView* view = MakeView(5);
    int finished = 0;
    auto* spring = plaf::SpringPanel::Begin(view->GetGameObject(), {0, 100, 0}, 13);
    spring->onFinished = [&] { ++finished; };
    Step(0);  // the spring takes part from the next frame on
    Step(0.1);
    // The remaining distance shrinks by exp(-strength * time). Here exp(-1.3) is about 0.273, so
    // the view has covered about 72.7 of the 100.
    float expected = 100 * (1 - std::exp(-13 * 0.1f));
    EXPECT_NEAR(view->GetTransform().LocalPosition().y, expected, 1e-3);
    EXPECT_NEAR(view->GetPanel()->clipOffset.y, -expected, 1e-3);
    // Bounded, so a spring that never settles fails the test instead of hanging it.
    for (int i = 0; i < 60 && !finished; ++i) Step(0.1);
    EXPECT_EQ(finished, 1);
    // Compared exactly: the spring must land on its target at the end, though the decay alone
    // would only come closer and closer. It then switches itself off.
    EXPECT_EQ(view->GetTransform().LocalPosition().y, 100);
    EXPECT_FALSE(spring->Enabled());
}

TEST_F(UiToolkitTest, TweensPlayOncePingPongAndLoop) {
    GameObject* o = GameObject::Create("o");
    auto* sprite = o->AddComponent<plaf::Sprite>();
    int finished = 0;
    // Starts from the sprite's present alpha of 1 and goes to 0 in half a second, so 0.25 seconds
    // gives 0.5.
    auto* fade = plaf::TweenAlpha::Begin(o, 0.5f, 0);
    fade->onFinished.push_back([&] { ++finished; });
    Step(0);
    Step(0.25);
    EXPECT_NEAR(sprite->Alpha(), 0.5f, 1e-4);
    // 0.75 seconds in all overshoots the duration; the alpha stops at 0 and the finish is reported
    // once.
    Step(0.5);
    EXPECT_EQ(sprite->Alpha(), 0);
    EXPECT_EQ(finished, 1);

    auto* scale = o->AddComponent<plaf::TweenScale>();
    scale->from = {1, 1, 1};
    scale->to = {3, 3, 3};
    scale->duration = 1;
    scale->style = plaf::Tweener::Style::PingPong;
    Step(0);
    // One second takes the scale from 1 to 3, and the remaining half second brings it half way
    // back: 3 - 2 * 0.5 = 2.
    Step(1.5);
    EXPECT_NEAR(o->GetTransform().LocalScale().x, 2, 1e-4) << "back half way";
    EXPECT_FALSE(scale->IsForward());
    scale->style = plaf::Tweener::Style::Loop;
    // The ping-pong left the tween running backwards, so the direction and the start are both set
    // again before the loop is measured.
    scale->PlayForward();
    scale->ResetToBeginning();
    // 1.25 durations wrap to 0.25, and 1 + 2 * 0.25 = 1.5.
    Step(1.25);
    EXPECT_NEAR(o->GetTransform().LocalScale().x, 1.5f, 1e-4) << "wrapped around";
}

TEST_F(UiToolkitTest, ControlsReportEveryChangeAlsoFromCode) {
    GameObject* parent = GameObject::Create("group");
    auto* a = GameObject::Create("a", parent)->AddComponent<plaf::Toggle>();
    auto* b = GameObject::Create("b", parent)->AddComponent<plaf::Toggle>();
    // A shared non-zero number makes the two toggles exclude each other.
    a->group = b->group = 1;
    std::vector<bool> changes;
    a->onChange.push_back([&](bool v) { changes.push_back(v); });
    a->SetValue(true);
    b->Click();
    // The listener sits on "a" alone: true comes from its own SetValue, false from the click on
    // "b".
    EXPECT_EQ(changes, (std::vector<bool>{true, false})) << "the radio group turns a off";
    b->Click();
    EXPECT_TRUE(b->Value()) << "a ticked toggle of a group stays ticked";

    auto* input = GameObject::Create("input")->AddComponent<plaf::InputField>();
    std::vector<std::string> texts;
    input->onChange.push_back([&](const std::string& t) { texts.push_back(t); });
    input->characterLimit = 3;
    input->SetValue("abcdef");
    input->SetValue("abc");
    // "abcdef" is cut to "abc" before it is reported. Setting "abc" again changes nothing, so
    // there is no second report.
    EXPECT_EQ(texts, (std::vector<std::string>{"abc"}));
    input->isPassword = true;
    EXPECT_EQ(input->DumpTag(), "[Input \"***\"]");

    auto* slider = GameObject::Create("slider")->AddComponent<plaf::Slider>();
    // Five steps include both ends: 0, 0.25, 0.5, 0.75 and 1. The nearest to 0.6 is 0.5, and 7 is
    // held at 1.
    slider->numberOfSteps = 5;
    slider->SetValue(0.6f);
    EXPECT_FLOAT_EQ(slider->Value(), 0.5f);
    slider->SetValue(7);
    EXPECT_EQ(slider->DumpTag(), "[Slider 1.00]");
}

TEST_F(UiToolkitTest, ByteLimitCutsAfterTheLastWholeCharacter) {
    auto* input = GameObject::Create("input")->AddComponent<plaf::InputField>();
    struct Case {
        int limit;
        std::string value, kept;
    };
    // Characters of two, three and four bytes in UTF-8, in this order.
    const std::string e = "\xC3\xA9", han = "\xE4\xB8\xAD", clef = "\xF0\x9D\x84\x9E";
    // A character is kept only if all its bytes fit. Three two-byte letters under a limit of 5
    // keep two, 4 bytes, and leave one byte unused. With 6, "ab" and the four-byte character fill
    // the limit exactly and "c" is dropped.
    for (const Case& c : std::vector<Case>{{4, "abcdef", "abcd"},
                                           {5, e + e + e, e + e},       // never half of a two-byte letter
                                           {4, e + e, e + e},           // exactly full
                                           {5, "a" + han + "b", "a" + han + "b"},
                                           {3, "a" + han, "a"},         // a three-byte letter that does not fit
                                           {6, "ab" + clef + "c", "ab" + clef},
                                           {0, e + e + e, e + e + e}}) {  // 0: no limit
        SCOPED_TRACE(c.limit);
        // The limit is lifted and the text emptied first, so neither carries over from the case
        // before.
        input->byteLimit = 0;
        input->SetValue("");
        input->byteLimit = c.limit;
        input->SetValue(c.value);
        EXPECT_EQ(input->Value(), c.kept);
    }
    // The text is still that of the last case, 6 bytes long, so a limit of 10 leaves it whole and
    // only adds the limit to the tag.
    input->byteLimit = 10;
    EXPECT_EQ(input->DumpTag(), "[Input \"" + e + e + e + "\" bytes<=10]");
}

} // namespace
