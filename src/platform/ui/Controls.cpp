/*
 * Holds the value logic of the toggle, input field and progress bar, and the click block of the
 * buttons. The setters share one path: bring the value into its allowed form, return if nothing
 * changed, store it, then tell the listeners. Because the value is stored first, a listener that
 * reads the control sees the new state. The click block is a single start time shared by the
 * buttons.
 */
#include "platform/ui/Controls.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiTools.h"

namespace plaf {

void Toggle::SetValue(bool value) {
    if (value == mValue) return;
    mValue = value;
    // Toggles under one parent with the same nonzero group act as a radio group. Switching the
    // others off passes false, which skips this branch, so the calls go one level deep. Their
    // listeners run before this toggle's own.
    if (value && group != 0 && GetGameObject() && GetGameObject()->Parent()) {
        GameObject* parent = GetGameObject()->Parent();
        for (size_t i = 0; i < parent->ChildCount(); ++i)
            for (Toggle* other : parent->Child(i)->GetComponents<Toggle>())
                if (other != this && other->group == group) other->SetValue(false);
    }
    // A copy, so a listener may add or remove listeners without disturbing the loop.
    auto listeners = onChange;
    for (auto& fn : listeners) UiTools::SafeCall("toggle", fn, mValue);
}

void Toggle::Click() {
    // A grouped toggle that is on cannot be clicked off; only turning on another one, or SetValue,
    // clears it.
    if (mValue && group != 0) return;
    SetValue(!mValue);
}

void InputField::SetValue(std::string value) {
    if (characterLimit > 0) {
        // Cut at a character boundary.
        size_t chars = 0, i = 0;
        // Counts bytes that start a UTF-8 character and stops at the first one past the limit:
        // "aéb" with a limit of 2 stops at "b", index 3, and keeps "aé".
        for (; i < value.size(); ++i) {
            if ((static_cast<unsigned char>(value[i]) & 0xC0) != 0x80 && chars++ == static_cast<size_t>(characterLimit)) break;
        }
        value.resize(i);
    }
    // Applied after the character limit, so both hold. "aéb" is 4 bytes; with a limit of 2, index
    // 2 lies inside "é", so the cut moves back to 1 and leaves "a".
    if (byteLimit > 0 && value.size() > static_cast<size_t>(byteLimit)) {
        // Back to the start of the character that does not fit whole.
        size_t end = static_cast<size_t>(byteLimit);
        while (end > 0 && (static_cast<unsigned char>(value[end]) & 0xC0) == 0x80) --end;
        value.resize(end);
    }
    // Compared after cutting, so text added beyond a limit changes nothing and calls no listener.
    if (value == mValue) return;
    mValue = std::move(value);
    auto listeners = onChange;
    for (auto& fn : listeners) UiTools::SafeCall("input", fn, mValue);
}

std::string InputField::DumpTag() const {
    std::string tag = "[Input \"" + ShownValue() + "\"";
    if (byteLimit > 0) tag += " bytes<=" + std::to_string(byteLimit);
    if (mValue.empty() && !placeholder.empty()) tag += " placeholder=\"" + placeholder + "\"";
    return tag + "]";
}

// Returns the characters that may stay and leaves the field alone. Only ASCII is accepted: "a1é"
// gives "a1" for Alphanumeric and "1" for the other filters.
std::string InputField::Validate(const std::string& typed) const {
    if (validation == Validation::None) return typed;
    const bool letters = validation == Validation::Alphanumeric;
    std::string kept;
    for (char c : typed) {
        const bool digit = c >= '0' && c <= '9';
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (digit || (letters && letter)) kept += c;
    }
    return kept;
}

void ProgressBar::SetValue(float value) {
    value = std::clamp(value, 0.0f, 1.0f);
    // Snaps to evenly spaced steps, both ends included: 5 steps leave 4 intervals, so 0.3 becomes
    // round(1.2) / 4 = 0.25. One step or fewer means no snapping, which also avoids dividing by
    // zero.
    if (numberOfSteps > 1) value = std::round(value * (numberOfSteps - 1)) / (numberOfSteps - 1);
    if (value == mValue) return;
    mValue = value;
    ForceUpdate();
    auto listeners = onChange;
    for (auto& fn : listeners) UiTools::SafeCall("progress", fn, mValue);
}

void ProgressBar::ForceUpdate() {
    if (Widget* fg = foregroundWidget.Get()) ShowValueOn(*fg);
}

void ProgressBar::ShowValueOn(Widget& widget) const {
    auto* sprite = dynamic_cast<Sprite*>(&widget);
    if (sprite && sprite->type == Sprite::Type::Filled) {
        // Only straight fills take the bar's direction; a sprite with another fill direction keeps
        // its own and just gets the amount.
        if (sprite->fillDirection == Sprite::FillDirection::Horizontal || sprite->fillDirection == Sprite::FillDirection::Vertical) {
            sprite->fillDirection = IsHorizontal() ? Sprite::FillDirection::Horizontal : Sprite::FillDirection::Vertical;
            sprite->invert = IsInverted();
        }
        sprite->SetFillAmount(mValue);
        return;
    }
    // Other widgets are cropped instead: at 0.25 a horizontal bar shows x from 0 to 0.25, or from
    // 0.75 to 1 when inverted.
    if (IsHorizontal()) widget.drawRegion = IsInverted() ? Vector4{1 - mValue, 0, 1, 1} : Vector4{0, 0, mValue, 1};
    else widget.drawRegion = IsInverted() ? Vector4{0, 1 - mValue, 1, 1} : Vector4{0, 0, 1, mValue};
    widget.MarkAsChanged();
    // A nearly empty bar is switched off and comes back once the value rises above 0.001.
    widget.SetEnabled(mValue > 0.001f);
}

std::string Slider::DumpTag() const { return "[Slider " + FormatUiNumber(Value()) + "]"; }

namespace {
// The real time the click block started; negative while it is off.
double gClickBlockStart = -1;
} // namespace

void Button::SetClickBlock(bool block) { gClickBlockStart = block ? Time::RealtimeSinceStartup() : -1; }

bool Button::ClickBlock() {
    // The block runs out by itself: started at 10.0 it holds until just before 10.5, and setting
    // it again restarts the time.
    return gClickBlockStart >= 0 && Time::RealtimeSinceStartup() - gClickBlockStart < kClickBlockSeconds;
}

} // namespace plaf
