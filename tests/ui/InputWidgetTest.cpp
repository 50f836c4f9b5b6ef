// Count fields (bounds, typed text, buttons, held repetition on the stepped clock), the
// shop count bounded by what the player owns, the repeat button, the drop-down that closes
// when the selection leaves it, the trailing drain, the colour ramp and the slider's
// following sprites.
#include <cmath>

#include "data/ports/ItemPort.h"
#include "platform/Colliders.h"
#include "platform/Time.h"
#include "platform/ui/UiInput.h"
#include "ui/UiTestSupport.h"
#include "ui/ports/HeroPort.h"
#include "ui/text/ColorTools.h"
#include "ui/widgets/UIItemCountInput.h"
#include "ui/widgets/UIRepeatButton.h"
#include "ui/widgets/UIShopCountInput.h"
#include "ui/widgets/UISlideToggle.h"
#include "ui/widgets/UISliderChangeAnim.h"
#include "ui/widgets/UISliderColors.h"
#include "ui/widgets/UISliderExt.h"

namespace uitest {
namespace {

using namespace CodeShare;

// A click makes ButtonMessage send functionName to the target object. In a count panel the target
// is the panel itself, so "OnClickAdd" reaches the input component there without any direct link
// to it.
plaf::GameObject* MakeButton(const std::string& name, plaf::GameObject* parent, plaf::GameObject* target,
                             const std::string& message) {
    plaf::GameObject* o = plaf::GameObject::Create(name, parent);
    o->AddComponent<plaf::Button>();
    auto* send = o->AddComponent<plaf::ButtonMessage>();
    send->target = plaf::Ref<plaf::GameObject>(target);
    send->functionName = message;
    return o;
}

// A count panel: the input component on "count", its field and four buttons below it.
template <class Input> Input* MakeCountPanel(plaf::GameObject* parent, bool longPress, uint64_t min, uint64_t max) {
    plaf::GameObject* panel = plaf::GameObject::Create("count", parent);
    // The panel stays inactive until the field, the buttons and the bounds are set. The component
    // thus starts with everything in place, and its first text and hidden buttons already follow
    // from the real bounds.
    panel->SetActive(false);
    auto* input = panel->AddComponent<Input>();
    plaf::GameObject* field = plaf::GameObject::Create("field", panel);
    input->m_countLbl = plaf::Ref<plaf::InputField>(field->AddComponent<plaf::InputField>());
    input->m_addObj = plaf::Ref<plaf::GameObject>(MakeButton("add", panel, panel, "OnClickAdd"));
    input->m_subObj = plaf::Ref<plaf::GameObject>(MakeButton("sub", panel, panel, "OnClickSub"));
    input->m_maxObj = plaf::Ref<plaf::GameObject>(MakeButton("max", panel, panel, "OnClickMax"));
    input->m_minObj = plaf::Ref<plaf::GameObject>(MakeButton("min", panel, panel, "OnClickMin"));
    input->m_isLongPressAble = longPress;
    input->m_minValue = min;
    input->m_maxValue = max;
    panel->SetActive(true);
    return input;
}

// Text reads what the field displays, which the tests compare with CurValue, the number behind it;
// the two could drift apart. Shown reads the button's own active flag, whatever its parents are.
class CountInputTest : public UiTest {
protected:
    std::string Text(UIItemCountInput* in) { return in->m_countLbl->Value(); }
    static bool Shown(const plaf::Ref<plaf::GameObject>& o) { return o->ActiveSelf(); }
};

// The count starts at the minimum of 1, where going lower is pointless, so minus and min are
// hidden. At 10 plus and max are hidden instead, and one step down to 9 brings plus back.
TEST_F(CountInputTest, BoundsTypedTextAndButtons) {
    auto* in = MakeCountPanel<UIItemCountInput>(nullptr, false, 1, 10);
    int changes = 0;
    in->m_onValueChanged = [&] { ++changes; };
    EXPECT_EQ(Text(in), "1");
    EXPECT_FALSE(Shown(in->m_subObj));
    EXPECT_FALSE(Shown(in->m_minObj));

    plaf::UiInput::Type(in->m_countLbl->GetGameObject(), "0");
    EXPECT_EQ(in->CurValue(), 1u);
    EXPECT_EQ(Text(in), "1");
    plaf::UiInput::Type(in->m_countLbl->GetGameObject(), "7x");
    EXPECT_EQ(in->CurValue(), 7u) << "a typed non-digit is refused";
    // Only some notification is required, as one typed text may change the value more than once.
    EXPECT_GT(changes, 0);
    // This number does not fit into 64 bits, so it cannot be compared with the maximum. It
    // therefore ends at 1, not at 10 as one might expect of something too large.
    plaf::UiInput::Type(in->m_countLbl->GetGameObject(), "99999999999999999999999");
    EXPECT_EQ(in->CurValue(), 1u) << "too large to read: the minimum";
    EXPECT_EQ(Text(in), "1");

    plaf::UiInput::Click(in->m_maxObj.Get());
    EXPECT_EQ(in->CurValue(), 10u);
    EXPECT_EQ(Text(in), "10") << "a value set by code shows in the field";
    EXPECT_FALSE(Shown(in->m_addObj));
    EXPECT_FALSE(Shown(in->m_maxObj));
    plaf::UiInput::Click(in->m_subObj.Get());
    EXPECT_EQ(in->CurValue(), 9u);
    EXPECT_TRUE(Shown(in->m_addObj));

    // The order matters: raising the minimum to 5 leaves the count at 9, and then the maximum of 3
    // is lifted to 5. The range is now 5 to 5, which pulls the count down to 5.
    in->minValue(5);
    in->maxValue(3);
    EXPECT_EQ(in->maxValue(), 5u) << "a maximum below the minimum becomes the minimum";
    EXPECT_EQ(in->CurValue(), 5u);
    in->m_countLbl->SetValue("");
    EXPECT_EQ(in->CurValue(), 5u) << "an empty field reads as the minimum";
}

// The press lasts 0.45 + 0.3 + 1 = 1.75 seconds. After 0.75 the count must lie strictly between 1
// and 5, a loose range because steps can only happen on frames. By the end it has run into the
// maximum, which hides the plus under the finger.
TEST_F(CountInputTest, AHeldPlusStepsEveryTenthOfASecondAndStopsAtTheMaximum) {
    auto* in = MakeCountPanel<UIItemCountInput>(nullptr, true, 1, 5);
    plaf::GameObject* add = in->m_addObj.Get();
    plaf::UiInput::BeginPress(add);
    StepSeconds(0.45);
    EXPECT_EQ(in->CurValue(), 1u) << "nothing before the long-press threshold";
    StepSeconds(0.3);
    uint64_t mid = in->CurValue();
    EXPECT_GT(mid, 1u);
    EXPECT_LT(mid, 5u);
    StepSeconds(1);
    EXPECT_EQ(in->CurValue(), 5u);
    EXPECT_FALSE(add->ActiveSelf());
    // m_onPress is nonzero while a repetition runs. A hidden button might never get its release,
    // so reaching the maximum has to end the repetition by itself.
    EXPECT_EQ(in->m_onPress, 0u) << "the hidden plus stopped the repetition";
    // The late release of a button that is already hidden must neither restart the steps nor
    // change the count.
    plaf::UiInput::EndPress(add, 1.75f);
    StepSeconds(0.5);
    EXPECT_EQ(in->CurValue(), 5u);

    plaf::GameObject* sub = in->m_subObj.Get();
    // The minus goes the other way from 5. The count is noted right after the release and compared
    // half a second later, long enough for several more steps had they gone on.
    plaf::UiInput::BeginPress(sub);
    StepSeconds(0.75);
    plaf::UiInput::EndPress(sub, 0.75f);
    uint64_t released = in->CurValue();
    EXPECT_LT(released, 5u);
    StepSeconds(0.5);
    EXPECT_EQ(in->CurValue(), released) << "the release stops the steps";
}

// Replaces the game's money and item queries with functions that read this fixture's members, so a
// test changes what the player owns by setting owned. The functions capture this, so TearDown
// clears the ports before the fixture is destroyed.
class ShopCountTest : public UiTest {
protected:
    void SetUp() override {
        // Only currency 11 has an amount; any other kind reads as 0, so asking for the wrong one
        // would show as a count of 1.
        HeroPort::Get().GetCheque = [this](uint32_t type) { return type == 11 ? owned : int64_t{0}; };
        HeroPort::Get().GetHaveChequeString = [](uint32_t type, bool) { return "[money " + std::to_string(type) + "]"; };
        ItemPort::Get().GetItemAmount = [this](uint32_t type, uint32_t flags, int32_t hints) {
            // Keeps the last arguments so that a test can check how the item amount was asked for,
            // besides the answer of 45.
            asked = {type, flags, hints};
            return 45u;
        };
        in = MakeCountPanel<UIShopCountInput>(nullptr, false, 1, 99);
        plaf::GameObject* cost = plaf::GameObject::Create("cost", in->GetGameObject());
        in->m_costMoney = plaf::Ref<plaf::Label>(cost->AddComponent<plaf::Label>());
        plaf::GameObject* have = plaf::GameObject::Create("have", in->GetGameObject());
        in->m_haveMoney = plaf::Ref<plaf::Label>(have->AddComponent<plaf::Label>());
    }
    void TearDown() override {
        HeroPort::Get().Clear();
        ItemPort::Get().Clear();
    }
    UIShopCountInput* in = nullptr;
    int64_t owned = 100;
    std::tuple<uint32_t, uint32_t, int32_t> asked{};
};

// The bound is the amount owned divided by the unit price, rounded down: 100 / 30 gives 3, which
// costs 90 and shows green. With 20 owned the division gives 0, the minimum lifts it to 1, and the
// cost of 30 shows red.
TEST_F(ShopCountTest, TheCountIsBoundedByWhatThePlayerCanPay) {
    in->costType(11);
    in->unitPrice(30);
    in->CurValue(10);
    EXPECT_EQ(in->CurValue(), 3u);
    EXPECT_EQ(in->m_costMoney->Text(), "90");
    EXPECT_EQ(in->m_costMoney->color, ColorTools::GetColorByColorType(CommonColorType::Text_Green));
    EXPECT_EQ(in->m_haveMoney->Text(), "[money 11]");

    owned = 20;
    in->CurValue(10);
    EXPECT_EQ(in->CurValue(), 1u) << "at least one, even when it cannot be paid";
    EXPECT_EQ(in->m_costMoney->Text(), "30");
    EXPECT_EQ(in->m_costMoney->color, ColorTools::GetColorByColorType(CommonColorType::Text_Red));

    // Only the low 32 bits count: 2^32 + 60 becomes 60, and 60 / 30 gives 2. With the full amount,
    // the 10 asked for would have stood.
    owned = (int64_t{1} << 32) + 60;
    in->CurValue(10);
    EXPECT_EQ(in->CurValue(), 2u) << "the currency amount is cut to 32 bits";
}

// From kind 23 on the bound comes from the item amount, 45 / 10 = 4, and the owned label shows the
// plain number instead of the currency text. A price of 0 cannot be divided by, so only the
// maximum of 99 is left as a bound and 50 stands.
TEST_F(ShopCountTest, ACostKindFrom23OnCountsItemsAndAPriceOfZeroCostsNothing) {
    in->unitPrice(10);
    in->costType(23);
    in->CurValue(50);
    EXPECT_EQ(in->CurValue(), 4u);
    EXPECT_EQ(asked, std::make_tuple(23u, 0u, -1));
    EXPECT_EQ(in->m_haveMoney->Text(), "45");
    in->unitPrice(0);
    in->CurValue(50);
    EXPECT_EQ(in->CurValue(), 50u);
    EXPECT_EQ(in->m_costMoney->Text(), "0");
}

// Runs with the button's default intervals. The first call must come one frame after the press,
// which is 1/30 second on the stepped clock, and no two calls may be closer than 0.2 seconds.
TEST_F(CountInputTest, TheRepeatButtonFiresInTheFirstFrameAndNeverTwiceWithinItsGap) {
    plaf::GameObject* o = plaf::GameObject::Create("repeat");
    auto* button = o->AddComponent<UIRepeatButton>();
    std::vector<double> fired;
    button->onPressListeners.push_back([&] { fired.push_back(plaf::Time::RealtimeSinceStartup()); });
    plaf::UiInput::BeginPress(o);
    double pressed = plaf::Time::RealtimeSinceStartup();
    Step();
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_NEAR(fired[0] - pressed, 1.0 / 30, 1e-6);
    StepSeconds(1);
    ASSERT_GE(fired.size(), 4u);
    // The small allowance covers rounding in the summed frame times.
    for (size_t i = 1; i < fired.size(); ++i) EXPECT_GE(fired[i] - fired[i - 1], 0.2 - 1e-6);
    plaf::UiInput::EndPress(o, 1);
    size_t count = fired.size();
    StepSeconds(0.5);
    EXPECT_EQ(fired.size(), count);
}

// Each gap is 0.7 times the one before, starting from interval: 0.5 becomes 0.35, then 0.245, then
// 0.1715. The last is already below intervalMin, so it is not shrunk further. The floor thus stops
// the shrinking but does not round the gap up to 0.2.
TEST_F(CountInputTest, TheRepeatGapsShrinkBySevenTenthsThenHoldAtTheFloor) {
    // Millisecond frames, so that a gap shows as it is instead of rounded up to a frame.
    plaf::GameObject* o = plaf::GameObject::Create("repeat");
    auto* button = o->AddComponent<UIRepeatButton>();
    button->interval = 0.5f;
    button->intervalMin = 0.2f;
    std::vector<double> fired;
    button->onPressListeners.push_back([&] { fired.push_back(plaf::Time::RealtimeSinceStartup()); });
    plaf::UiInput::BeginPress(o);
    // The five gaps add up to about 1.11 seconds, so 1.3 seconds of frames leave room for the
    // first call and for a frame of delay at each gap.
    for (int frame = 0; frame < 1300; ++frame) driver->Step(0.001);
    const std::vector<double> gaps = {0.35, 0.245, 0.1715, 0.1715, 0.1715};
    // Five gaps need six calls; without this check the loop would read past the end of the list.
    ASSERT_GE(fired.size(), gaps.size() + 1);
    for (size_t i = 0; i < gaps.size(); ++i) {
        SCOPED_TRACE(i);
        const double gap = fired[i + 1] - fired[i];
        EXPECT_GE(gap, gaps[i] - 1e-6);
        EXPECT_LT(gap, gaps[i] + 0.001 + 1e-6) << "at most one frame late";
    }
    plaf::UiInput::EndPress(o, 1.3f);
}

TEST_F(CountInputTest, TheDropDownStaysOpenForItsItemsAndClosesWhenTheSelectionLeaves) {
    plaf::GameObject* drop = plaf::GameObject::Create("drop");
    // Kept inactive until the list is assigned, because the component closes its list when it
    // starts.
    drop->SetActive(false);
    drop->AddComponent<plaf::BoxCollider>();
    auto* toggle = drop->AddComponent<UISlideToggle>();
    plaf::GameObject* list = plaf::GameObject::Create("list", drop);
    toggle->m_table = plaf::Ref<plaf::Table>(list->AddComponent<plaf::Table>());
    plaf::GameObject* item = plaf::GameObject::Create("item", list);
    item->AddComponent<plaf::BoxCollider>();
    item->AddComponent<plaf::Button>();
    // This object has no parent in the drop-down, so selecting it counts as leaving, whereas the
    // item lies below the list and does not.
    plaf::GameObject* elsewhere = plaf::GameObject::Create("elsewhere");
    elsewhere->AddComponent<plaf::Button>();
    drop->SetActive(true);
    EXPECT_FALSE(list->ActiveSelf()) << "closed at creation";

    plaf::UiInput::Click(drop);
    EXPECT_TRUE(toggle->value());
    plaf::UiInput::Click(item);
    EXPECT_TRUE(toggle->value()) << "an item of the list keeps it open";
    EXPECT_TRUE(list->ActiveSelf());
    plaf::UiInput::Click(drop);
    EXPECT_FALSE(toggle->value()) << "a second click closes it";

    plaf::UiInput::Click(drop);
    plaf::UiInput::Click(elsewhere);
    EXPECT_FALSE(toggle->value());
    EXPECT_FALSE(list->ActiveSelf());
}

class SliderWidgetTest : public UiTest {};

// The bar drops from 1 to 0.4. The trail holds at 1 for the first 0.9 seconds, is on its way down
// at 1.5 and has arrived at 2.1; the middle check is a range, because the exact value depends on
// the frames.
TEST_F(SliderWidgetTest, TheTrailFollowsARiseAtOnceAndDrainsADropAfterASecond) {
    plaf::GameObject* barObject = plaf::GameObject::Create("bar");
    auto* bar = barObject->AddComponent<plaf::ProgressBar>();
    auto* anim = barObject->AddComponent<UISliderChangeAnim>();
    plaf::GameObject* trailObject = plaf::GameObject::Create("trail", barObject);
    auto* trail = trailObject->AddComponent<plaf::Sprite>();
    trail->type = plaf::Sprite::Type::Filled;
    anim->sprite = plaf::Ref<plaf::Sprite>(trail);
    // The new value is not passed on, and the animation is given no link to the bar. It sits on
    // the bar's own object and has to read the value there.
    bar->onChange.push_back([anim](float) { anim->OnChangeValue(); });
    bar->SetValue(1);
    bar->SetValue(0.4f);
    StepSeconds(0.9);
    EXPECT_FLOAT_EQ(trail->FillAmount(), 1) << "the old fill holds";
    StepSeconds(0.6);
    EXPECT_GT(trail->FillAmount(), 0.45f);
    EXPECT_LT(trail->FillAmount(), 0.95f);
    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(trail->FillAmount(), 0.4f);
    Step();
    EXPECT_FALSE(anim->Enabled()) << "asleep once it reached the bar";
    // No frame runs between this and the check, and the component is disabled by now. The rise is
    // therefore handled in OnChangeValue itself, not in the frame update.
    bar->SetValue(0.9f);
    EXPECT_FLOAT_EQ(trail->FillAmount(), 0.9f) << "a rise moves it at once";
}

// The ramp may write red, green and blue only. The alpha of 0.5 is set beforehand and must survive
// both a colour between two stops and the final pure green.
TEST_F(SliderWidgetTest, TheColourRampKeepsTheSpritesAlpha) {
    plaf::GameObject* o = plaf::GameObject::Create("bar");
    auto* bar = o->AddComponent<plaf::ProgressBar>();
    auto* ramp = o->AddComponent<UISliderColors>();
    auto* s = plaf::GameObject::Create("fill", o)->AddComponent<plaf::Sprite>();
    s->color.a = 0.5f;
    ramp->sprite = plaf::Ref<plaf::Sprite>(s);
    bar->onChange.push_back([ramp](float) { ramp->OnChangeValue(); });
    bar->SetValue(0.25f);
    EXPECT_FLOAT_EQ(s->color.r, 1);
    EXPECT_NEAR(s->color.g, 0.4608f, 1e-4);
    EXPECT_NEAR(s->color.b, 0.0078f, 1e-4);
    EXPECT_FLOAT_EQ(s->color.a, 0.5f);
    bar->SetValue(1);
    EXPECT_EQ(s->color, (plaf::UiColor{0, 1, 0, 0.5f}));
}

// A draw region holds left, bottom, right and top as fractions. At 0.5 from left to right that is
// (0, 0, 0.5, 1); at 0.25 from top to bottom only the upper quarter is left, (0, 0.75, 1, 1).
// Filled sprites take the value as their fill amount instead, and their direction and invert flag
// follow the slider.
TEST_F(SliderWidgetTest, FollowingSpritesTakeTheValueByFillOrDrawRegion) {
    plaf::GameObject* o = plaf::GameObject::Create("slider");
    auto* slider = o->AddComponent<UISliderExt>();
    plaf::GameObject* fg = plaf::GameObject::Create("fg", o);
    auto* fgSprite = fg->AddComponent<plaf::Sprite>();
    slider->foregroundWidget = plaf::Ref<plaf::Widget>(fgSprite);
    auto* plain = plaf::GameObject::Create("plain", fg)->AddComponent<plaf::Sprite>();
    auto* filled = plaf::GameObject::Create("filled", fg)->AddComponent<plaf::Sprite>();
    filled->type = plaf::Sprite::Type::Filled;
    filled->fillDirection = plaf::Sprite::FillDirection::Vertical;
    // Its direction is not set here, so the default of a new sprite, Radial360, is what the later
    // check finds unchanged.
    auto* radial = plaf::GameObject::Create("radial", fg)->AddComponent<plaf::Sprite>();
    radial->type = plaf::Sprite::Type::Filled;
    slider->SetValue(0.5f);
    EXPECT_EQ(plain->drawRegion, (plaf::Vector4{0, 0, 0.5f, 1}));
    EXPECT_TRUE(plain->Enabled());
    EXPECT_EQ(filled->fillDirection, plaf::Sprite::FillDirection::Horizontal);
    EXPECT_FLOAT_EQ(filled->FillAmount(), 0.5f);
    EXPECT_EQ(radial->fillDirection, plaf::Sprite::FillDirection::Radial360) << "a radial fill keeps its direction";
    EXPECT_EQ(fgSprite->drawRegion, (plaf::Vector4{0, 0, 0.5f, 1}));
    slider->SetValue(0);
    EXPECT_FALSE(plain->Enabled()) << "a non-filled sprite at 0 is disabled";
    slider->fillDirection = plaf::ProgressBar::FillDirection::TopToBottom;
    slider->SetValue(0.25f);
    EXPECT_EQ(plain->drawRegion, (plaf::Vector4{0, 0.75f, 1, 1}));
    EXPECT_TRUE(filled->invert);
}

} // namespace
} // namespace uitest
