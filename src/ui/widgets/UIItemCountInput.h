// A count field for unsigned whole numbers between a minimum and a maximum, with plus,
// minus, maximum and minimum buttons and, optionally, repetition while plus or minus is
// held. The field's change event (typed, or text set by code) re-reads the count.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "app/DirtyNode.h"
#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/Controls.h"
#include "ui/AwakeOnEnable.h"

namespace CodeShare {

class UIItemCountInput : public AwakeOnEnable<DirtyNode>, public plaf::UiMessageReceiver {
public:
    using OnValueChanged = std::function<void()>;
    // The bits of m_onPress (bit numbers as Utils::BIT_SET counts them).
    static constexpr int32_t kAddHeld = 1;
    static constexpr int32_t kSubHeld = 2;

    plaf::Ref<plaf::InputField> m_countLbl;
    plaf::Ref<plaf::GameObject> m_addObj;
    plaf::Ref<plaf::GameObject> m_subObj;
    plaf::Ref<plaf::GameObject> m_maxObj;
    plaf::Ref<plaf::GameObject> m_minObj;
    uint64_t m_maxValue = 0;
    uint64_t m_minValue = 0;
    bool m_isLongPressAble = false;
    uint64_t m_onPress = 0;
    OnValueChanged m_onValueChanged;

    // --- the virtual slots, in order (after Dirty, OnReset and the per-frame step) ---
    // Keeps the value within the bounds; true when it changed it.
    virtual bool LimitValue(uint64_t& value);
    virtual void RefreshBtnInfo();
    virtual void RealSetValue(uint64_t value);

    uint64_t maxValue() const { return m_maxValue; }
    void maxValue(uint64_t value);
    uint64_t minValue() const { return m_minValue; }
    void minValue(uint64_t value);
    uint64_t CurValue() const { return m_curValue; }
    void CurValue(uint64_t value) { SetValue(value); }
    bool LongPressMod() const { return m_isLongPressAble; }
    void LongPressMod(bool value);

    void SetValue(uint64_t value);
    void SetMaxAndMin();
    void OnInputValueChanged();
    void OnClickAdd() { SetValue(m_curValue + 1); }
    void OnClickSub() { SetValue(m_curValue - 1); }
    void OnClickMax() { SetValue(m_maxValue); }
    void OnClickMin() { SetValue(m_minValue); }
    // The repeat step of a held plus or minus.
    void OnLongPressUpdate();
    void OpenLongPressMod();
    void CloseLongPressMod();

    // The four buttons' clicks bound in the template ("OnClickAdd", "OnClickSub", "OnClickMax", "OnClickMin").
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    void Awake() override;
    void OnDestroyed() override;

    uint64_t m_curValue = 0;

private:
    // A held plus or minus sets `bit` on its long press and clears it on its release.
    void WatchHold(plaf::GameObject* button, int32_t bit);
};

} // namespace CodeShare
