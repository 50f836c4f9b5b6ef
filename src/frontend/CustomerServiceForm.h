// The customer-service complaint window: a suggestion, a bug report or a recharge complaint
// as a short text (at most global value 266's bytes), sent to the customer-service site
// (AppStart::CSWebSite) over plain http. The request carries no credential, only the kind,
// the text, the hero's name, the server and the hero's id; every value is percent-encoded.
// The send task runs on the window: closing the window stops it and aborts the transfer.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ObjectRef.h"
#include "platform/Task.h"
#include "platform/ui/Button.h"
#include "platform/ui/Controls.h"
#include "ui/TableForm.h"

class CustomerServiceForm : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    enum class cType : int32_t { Suggestion = 0, Bug = 1, Recharge = 2 };

    plaf::Ref<plaf::InputField> m_Content;
    plaf::Ref<plaf::Toggle> m_Advice;
    plaf::Ref<plaf::Toggle> m_Bug;
    plaf::Ref<plaf::Toggle> m_Recharge;

    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_CUSTOMER_SERVICE_FORM; }
    void OnOpen() override;
    void OnClose() override;

    // The input's byte limit: the value of global value 266.
    void LimitInput();
    // The request address for the current input; empty text when no kind is chosen.
    std::string GetUrl() const;
    void OnClickSend();
    void OnClickClose();
    plaf::Task SendCustomerMessage(std::string url);
    // Whether a send task is still running.
    bool IsSending() const;

    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

    // Registers the window's class with the component factory.
    static void Register();

private:
    std::vector<plaf::TaskId> mSendTasks;
};
