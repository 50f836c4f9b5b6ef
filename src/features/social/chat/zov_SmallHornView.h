// The small-horn dialog: how many small horns the hero owns, as a hint or beside the horn
// input, and the chat window's option to use small horns automatically.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/ObjectRef.h"
#include "platform/ui/Widget.h"
#include "ui/TableForm.h"

namespace plaf {
class GameObject;
class InputField;
class Label;
class Toggle;
}

class zov_SmallHornView : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    enum class OPENTYPE : int32_t { TIP = 0, WRTIE = 1 };
    static constexpr uint32_t kSmallHornItemId = 1001356;

    plaf::Ref<plaf::Label> m_remainingCountTip, m_remainingCountWrite;
    plaf::Ref<plaf::Toggle> m_isAutoUseHorn;
    plaf::Ref<plaf::InputField> m_input;  // read by no operation of the view
    plaf::Ref<plaf::GameObject> m_tipObj, m_writeObj;
    OPENTYPE m_openType = OPENTYPE::WRTIE;

    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_ZOV_SMALL_HORN; }
    // mArg0 (an OPENTYPE or its i32 value) picks the layout; without it the input layout.
    void SetupArg(const CodeShare::FormParamterPtr& p) override;
    void OnReset() override;

    void OnAutoUseChange();
    // Closes the view (its window kind with the close sound, else directly), then switches
    // the chat window's small-horn toggle off.
    void OnClickCancel();
    // Sending a horn line is no operation of this view.
    void OnClickUseHorn() {}
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;
};
