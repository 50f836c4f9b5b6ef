/*
 * Runs texts as a moving strip, horizontally or vertically. PushString queues a text behind the
 * last visible one, and GenerateElementHere places a label there and starts its tween. OnFrame
 * hides labels whose tween has ended, and TakeElement hands those hidden labels out again. Appear
 * is called when a text arrives at an empty strip, Disappear when the last one has left.
 */
#include "ui/text/TextScroll.h"

#include <algorithm>
#include <cmath>

#include "platform/BundleTree.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/Tween.h"
#include "platform/ui/Widget.h"

namespace CodeShare {

namespace {
bool IsShowing(const plaf::Label* label) { return label && label->GetGameObject()->ActiveSelf(); }
} // namespace

void TextScroll::OnEnabled() {
    DirtyNode::OnEnabled();
    // Later enables, such as the one in PushString, must not record the template's position again.
    if (mAwake) return;
    mAwake = true;  // the creation hook, once the template's fields are set
    if (plaf::Label* label = LabelTemplate.Get()) m_LablePos = label->GetTransform().LocalPosition();
}

bool TextScroll::IsExistActiveText() const {
    return std::any_of(mLabels.begin(), mLabels.end(), [](const auto& l) { return IsShowing(l.Get()); });
}

void TextScroll::PushString(const std::string& str) {
    // A hidden label from earlier can carry the text even without a template, so the error is
    // raised only when neither exists, and logged once per component.
    bool reusable = std::any_of(mLabels.begin(), mLabels.end(), [](const auto& l) { return l && !IsShowing(l.Get()); });
    if (!LabelTemplate && !reusable) {
        if (!mLoggedNoTemplate) plaf::Log::Error("TextScroll " + GetGameObject()->Name() + " has no LabelTemplate");
        mLoggedNoTemplate = true;
        return;
    }
    // Has to be tested before the new label is activated, or the strip would never count as empty.
    if (!IsExistActiveText() && Appear) {
        Appear();
        SetEnabled(true);
    }
    GenerateElementHere(str);
}

float TextScroll::QueryBackPointX() const {
    float back = StartPointX;
    for (const auto& ref : mLabels)
        if (const plaf::Label* label = ref.Get(); IsShowing(label))
            back = std::max(back, label->GetTransform().LocalPosition().x + label->PrintedSize().x);
    return back + Spacing;
}

float TextScroll::QueryBackPointY() const {
    float back = StartPointY;
    for (const auto& ref : mLabels)
        if (const plaf::Label* label = ref.Get(); IsShowing(label))
            back = std::min(back, label->GetTransform().LocalPosition().y - label->PrintedSize().y);
    return back - Spacing;
}

float TextScroll::GetLocalW(const std::string& str) const {
    // Measures on a temporary label, so no visible one is disturbed; without a template its
    // default font size and spacing apply.
    plaf::Label measure;
    if (const plaf::Label* label = LabelTemplate.Get()) {
        measure.fontSize = label->fontSize;
        measure.spacingX = label->spacingX;
    }
    measure.SetText(str);
    return measure.PrintedSize().x;
}

plaf::Label* TextScroll::TakeElement() {
    // Reuse comes first, so the list grows only when every live label is showing.
    for (const auto& ref : mLabels)
        if (plaf::Label* label = ref.Get(); label && !IsShowing(label)) return label;
    plaf::Label* model = LabelTemplate.Get();
    if (!model) return nullptr;
    plaf::GameObject* copy = plaf::Instantiate(*model->GetGameObject(), GetGameObject());
    plaf::Label* label = copy->GetComponent<plaf::Label>();
    mLabels.emplace_back(label);
    return label;
}

void TextScroll::GenerateElementHere(const std::string& str) {
    bool horizontal = m_ShowType == ShowType::Horizontal;
    // Once active, a reused label would be counted with its old position and text.
    float start = horizontal ? QueryBackPointX() : QueryBackPointY();  // before the element shows
    plaf::Label* label = TakeElement();
    if (!label) return;
    plaf::GameObject* element = label->GetGameObject();
    element->SetActive(true);
    plaf::Vector3 from, to;
    if (horizontal) {
        label->overflow = plaf::Label::Overflow::ResizeFreely;
        label->SetText(str);
        from = {start, 0, 0};
        // The text leaves completely: with EndPointX -400 and a width of 120 it runs to -520.
        to = {EndPointX - label->PrintedSize().x, 0, 0};
    } else {
        label->pivot = plaf::UiPivot::Top;
        label->overflow = plaf::Label::Overflow::ResizeHeight;
        // The width is set before the text so that the height read below fits the template's line
        // width.
        if (const plaf::Label* model = LabelTemplate.Get()) label->width = model->width;
        label->SetText(str);
        from = {0, start, 0};
        to = {0, EndPointY + label->PrintedSize().y, 0};
    }
    element->GetTransform().SetLocalPosition(from);
    float distance = horizontal ? std::fabs(from.x - to.x) : std::fabs(from.y - to.y);
    // Dividing by the speed keeps the pace equal for all lengths: a distance of 1010 at speed 100
    // takes 10.1. A speed of 0 or less gives a duration of 0.
    plaf::TweenPosition::Begin(element, SliderSpeed > 0 ? distance / SliderSpeed : 0.0f, to);
}

void TextScroll::OnFrame() {
    DirtyNode::OnFrame();
    for (const auto& ref : mLabels) {
        plaf::Label* label = ref.Get();
        if (!IsShowing(label)) continue;
        auto* tween = label->GetGameObject()->GetComponent<plaf::TweenPosition>();
        // A label without a tween counts as finished; otherwise it would stay visible and hold
        // back Disappear.
        if (!tween || tween->IsFinished()) label->GetGameObject()->SetActive(false);
    }
    // The component disables itself only when Disappear is set, and PushString enables it again
    // only when Appear is set, so the two should be set together.
    if (!IsExistActiveText() && Disappear) {
        Disappear();
        SetEnabled(false);
    }
}

} // namespace CodeShare
