/*
 * Keeps the count, the text field and the buttons' visibility in step. Clicks, hold repeats and
 * code go through SetValue, which clamps, stores, writes the text and refreshes the buttons. Typed
 * text enters through OnInputValueChanged, which parses and clamps it, writes it back and is the
 * one place that calls m_onValueChanged. LimitValue relies on the minimum not exceeding the
 * maximum, which SetMaxAndMin restores after each bound set through the setters.
 */
#include "ui/widgets/UIItemCountInput.h"

#include <string>

#include "app/Utils.h"
#include "platform/GameObject.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/UiTools.h"

namespace CodeShare {

namespace {
// Both the delay before the first repeat tick and the time between ticks, so a held button steps
// about ten times a second.
constexpr float kRepeatSeconds = 0.1f;

// The whole text as an unsigned 64-bit decimal; none for anything else or an overflow.
bool ParseCount(const std::string& text, uint64_t& value) {
    if (text.empty()) return false;
    uint64_t v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        uint64_t digit = static_cast<uint64_t>(c - '0');
        // Tests before multiplying, since the product could wrap. With v at 1844674407370955161 a
        // next digit 5 gives exactly UINT64_MAX and passes, while 6 is refused.
        if (v > (UINT64_MAX - digit) / 10) return false;
        v = v * 10 + digit;
    }
    // Written only on success; a failed parse leaves the caller's value as it was.
    value = v;
    return true;
}

} // namespace

void UIItemCountInput::Awake() {
    if (plaf::InputField* field = m_countLbl.Get()) {
        field->validation = plaf::InputField::Validation::UnsignedInteger;
        field->onChange.push_back([self = plaf::Ref<UIItemCountInput>(this)](const std::string&) {
            if (UIItemCountInput* input = self.Get()) input->OnInputValueChanged();
        });
    }
    if (m_isLongPressAble) OpenLongPressMod();
    SetMaxAndMin();
    if (plaf::InputField* field = m_countLbl.Get()) field->SetValue(std::to_string(m_minValue));
    RefreshBtnInfo();
}

void UIItemCountInput::OnDestroyed() {
    if (plaf::InputField* field = m_countLbl.Get()) field->onChange.clear();
    if (m_isLongPressAble) CloseLongPressMod();
    DirtyNode::OnDestroyed();
}

void UIItemCountInput::maxValue(uint64_t value) {
    m_maxValue = value;
    SetMaxAndMin();
}

void UIItemCountInput::minValue(uint64_t value) {
    m_minValue = value;
    SetMaxAndMin();
}

void UIItemCountInput::LongPressMod(bool value) {
    // Keeps a repeated call with the same value from adding the hold handlers and the timer again.
    if (value == m_isLongPressAble) return;
    m_isLongPressAble = value;
    if (value) OpenLongPressMod();
    else CloseLongPressMod();
}

bool UIItemCountInput::LimitValue(uint64_t& value) {
    if (value < m_minValue) {
        value = m_minValue;
        return true;
    }
    if (value > m_maxValue) {
        value = m_maxValue;
        return true;
    }
    return false;
}

void UIItemCountInput::SetMaxAndMin() {
    // The maximum gives way to the minimum: on a fresh field minValue(5) lifts the maximum from 0
    // to 5, and maxValue(20) then opens the range 5 to 20 with the count at 5.
    if (m_maxValue < m_minValue) m_maxValue = m_minValue;
    if (LimitValue(m_curValue)) RealSetValue(m_curValue);
    RefreshBtnInfo();
}

void UIItemCountInput::SetValue(uint64_t value) {
    LimitValue(value);
    RealSetValue(value);
    RefreshBtnInfo();
}

void UIItemCountInput::RealSetValue(uint64_t value) {
    // Stored before the text is set, because the field's change event reads the count back from
    // the text.
    m_curValue = value;
    if (plaf::InputField* field = m_countLbl.Get()) field->SetValue(std::to_string(value));
}

// With bounds 1 to 99, "250" becomes 99, while an empty text or "abc" becomes 1.
void UIItemCountInput::OnInputValueChanged() {
    plaf::InputField* field = m_countLbl.Get();
    std::string text = field ? field->Value() : std::string();
    if (text.empty()) {
        m_curValue = m_minValue;
    } else if (!ParseCount(text, m_curValue)) {
        m_curValue = m_minValue;
        // The field cannot be null here: without one the text is empty and the first branch is
        // taken.
        field->SetValue(std::to_string(m_minValue));
    }
    LimitValue(m_curValue);
    RealSetValue(m_curValue);
    // Called once count and text are settled, so the callback reads a value within the bounds.
    plaf::UiTools::SafeCall("count input change", m_onValueChanged);
    RefreshBtnInfo();
}

void UIItemCountInput::RefreshBtnInfo() {
    bool canAdd = m_curValue < m_maxValue, canSub = m_minValue < m_curValue;
    plaf::SetActive(m_addObj, canAdd);
    // A button hidden at its bound may not deliver its release, so the held bit is dropped here;
    // otherwise the repeat would resume by itself once the bound moved.
    if (m_isLongPressAble && !canAdd) Utils::BIT_CLR(m_onPress, kAddHeld);
    plaf::SetActive(m_subObj, canSub);
    if (m_isLongPressAble && !canSub) Utils::BIT_CLR(m_onPress, kSubHeld);
    plaf::SetActive(m_maxObj, canAdd);
    plaf::SetActive(m_minObj, canSub);
}

void UIItemCountInput::WatchHold(plaf::GameObject* button, int32_t bit) {
    if (!button) return;
    plaf::Ref<UIItemCountInput> self(this);
    if (auto* b = button->GetComponent<plaf::Button>())
        b->onLongPress.push_back([self, bit] {
            if (UIItemCountInput* input = self.Get()) Utils::BIT_SET(input->m_onPress, bit);
        });
    auto* trigger = button->GetComponent<plaf::EventTrigger>();
    if (!trigger) trigger = button->AddComponent<plaf::EventTrigger>();
    trigger->onRelease.push_back([self, bit] {
        if (UIItemCountInput* input = self.Get()) Utils::BIT_CLR(input->m_onPress, bit);
    });
}

void UIItemCountInput::OpenLongPressMod() {
    WatchHold(m_addObj.Get(), kAddHeld);
    WatchHold(m_subObj.Get(), kSubHeld);
    // The timer ticks for as long as the mode is on; ticks with no held bit return at once.
    InvokeRepeating("OnLongPressUpdate", kRepeatSeconds, kRepeatSeconds, [this] { OnLongPressUpdate(); });
}

void UIItemCountInput::CloseLongPressMod() { CancelInvoke("OnLongPressUpdate"); }

void UIItemCountInput::OnLongPressUpdate() {
    if (!m_isLongPressAble || m_onPress == 0) return;
    if (Utils::BIT_ISSET(m_onPress, kAddHeld)) OnClickAdd();
    if (Utils::BIT_ISSET(m_onPress, kSubHeld)) OnClickSub();
}

bool UIItemCountInput::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message == "OnClickAdd") OnClickAdd();
    else if (message == "OnClickSub") OnClickSub();
    else if (message == "OnClickMax") OnClickMax();
    else if (message == "OnClickMin") OnClickMin();
    else return false;
    // True tells the sender that the message was one of the four handled here.
    return true;
}

} // namespace CodeShare
