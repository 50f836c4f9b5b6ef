// The registration window: a form of typed input boxes with per-box checks, an agreement
// panel, and a button that registers the account through the sign-in flow's waiting box.
#pragma once

#include <any>
#include <string>
#include <string_view>
#include <vector>

#include "frontend/SignInInput.h"
#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/Controls.h"
#include "ui/Form.h"

class SignInView : public CodeShare::Form, public plaf::UiMessageReceiver {
public:
    enum class SignInBoxType {
        Account = 0,
        Password = 1,
        RetypePassword = 2,
        PhoneNumber = 3,
        IdentityNumber = 4,
        Email = 5,
        FullName = 6,
        DateOfBirth = 7,
        Date = 8,
        Address = 9,
        Count = 10,
    };

    SignInView();
    ~SignInView() override;

    // The open window; null while none is open.
    static SignInView* Instance() { return sInstance; }

    std::vector<SignInInput> m_signInInputs;  // by SignInBoxType
    plaf::Ref<plaf::GameObject> m_AgreementObj;
    plaf::Ref<plaf::Toggle> m_agreementToggle;  // nothing reads it

    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_REGISTER; }
    void OnOpen() override;
    void OnClose() override;

    void OnClickSignIn();
    void OnClickGoback();
    void OnClickOpenAgreement();
    void OnClickCloseAgreement();
    std::string GetInputStr(SignInBoxType type) const;
    // The idx-th value parsed from that box; null when it has none.
    const std::any* GetInputParams(SignInBoxType type, size_t idx) const;
    void OnRegisterSuccessfully(const std::string& account, const std::string& password);
    void OnRegisterFailed();

    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

    static void Register();

protected:
    void Awake() override;

private:
    SignInInput* Box(SignInBoxType type);
    const SignInInput* Box(SignInBoxType type) const;
    static void BackToLoginForm();

    static inline SignInView* sInstance = nullptr;
};
