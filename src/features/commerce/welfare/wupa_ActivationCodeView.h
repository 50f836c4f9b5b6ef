// The gift-code page of the welfare hall ("wupa_ActivationCodeView"): a code of 7-bit ASCII
// characters goes to the server exactly as typed (479); its success shows a prompt, even when
// it arrives after the page closed.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "ui/TableForm.h"

namespace plaf {
class InputField;
}

// The gift-code error codes of the server's error enumeration.
enum class ActivationCodeError : uint32_t {
    ActivationCodeBegin = 4300,
    ActivationCodeSucess = 4300,
    ActivationCodeFatalError = 4301,
    ActivationCodeNotExist = 4302,
    ActivationCodeBatchIsUsed = 4303,
    ActivationCodeIsUsed = 4304,
    ActivationCodeBagFull = 4305,
};

class wupa_ActivationCodeView : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    static constexpr uint32_t kNotAsciiText = 400100347, kClaimedText = 4602;

    plaf::Ref<plaf::InputField> m_InputCode;
    std::string m_code;

    void OnOpen() override;
    // Every event is ignored (none reaches the base handler).
    void OnMPEventHandler(const MPEventArgs&) override {}
    void MySubmitFunction();
    void OnClickGetGift();
    // Whether a code may be sent: no UTF-16 unit above 127 (no byte above 127 in UTF-8).
    static bool IsSendable(const std::string& code);
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    void Awake() override;
};
