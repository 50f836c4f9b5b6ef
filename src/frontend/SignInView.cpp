/*
 * Runs the registration window from input to result. The boxes sit in a vector indexed by
 * SignInBoxType, and Box is the one bounds-checked way to them for the other methods. Sign-in
 * checks the account and password boxes, then hands their texts to LoginRequestManager.
 * OnRegisterSuccessfully and OnRegisterFailed handle the outcome, and success leads back to the
 * login form. Instance gives the window only between OnOpen and OnClose.
 */
#include "frontend/SignInView.h"

#include <memory>

#include "app/MPEventManager.h"
#include "data/DataNames.h"
#include "data/ports/PromptPort.h"
#include "frontend/LoginRequestManager.h"
#include "frontend/settings/GameSetting.h"
#include "platform/GameObject.h"
#include "ui/FormParamter.h"
#include "ui/UIMainLayer.h"
#include "ui/UiClassFields.h"

namespace {

// The prompt is a replaceable hook; while none is set, the message is dropped.
void SignInViewPrompt(Text4UI text) {
    if (const auto& prompt = PromptPort::Get().PopPromptBubblingBox) prompt(DataNames::GetText4UI(text), true);
}

constexpr size_t kBoxes = static_cast<size_t>(SignInView::SignInBoxType::Count);

} // namespace

// One box per type from the start, so Box finds an entry before a template has filled the vector.
SignInView::SignInView() : m_signInInputs(kBoxes) {}

SignInView::~SignInView() {
    // Cleared only if it still points here, so destroying an old window does not unregister a
    // newer one that has opened since.
    if (sInstance == this) sInstance = nullptr;
}

void SignInView::Awake() {
    Form::Awake();
    // A template with fewer boxes leaves the rest without a widget.
    if (m_signInInputs.size() < kBoxes) m_signInInputs.resize(kBoxes);
    // Must follow the resize, so that added boxes are covered too; Init returns at once for a box
    // without a widget.
    for (SignInInput& box : m_signInInputs) box.Init();
}

void SignInView::OnOpen() {
    Form::OnOpen();
    for (SignInInput& box : m_signInInputs) box.Reset();
    sInstance = this;
}

void SignInView::OnClose() {
    Form::OnClose();
    if (sInstance == this) sInstance = nullptr;
}

// Null when the type's index is past the vector, as Count is with ten boxes; callers must test the
// result.
SignInInput* SignInView::Box(SignInBoxType type) {
    const auto index = static_cast<size_t>(type);
    return index < m_signInInputs.size() ? &m_signInInputs[index] : nullptr;
}

// The cast only reuses the lookup above, which changes nothing in the window.
const SignInInput* SignInView::Box(SignInBoxType type) const { return const_cast<SignInView*>(this)->Box(type); }

void SignInView::OnClickSignIn() {
    // The first failure ends the click: with both boxes wrong, only the account's message is shown
    // and no request starts.
    for (SignInBoxType type : {SignInBoxType::Account, SignInBoxType::Password}) {
        SignInInput* box = Box(type);
        // A box that does not exist counts as passed, and GetInputStr then gives an empty text for
        // it.
        const Text4UI result = box ? box->CheckCanPass() : Text4UI::Common_Success;
        if (result != Text4UI::Common_Success) {
            SignInViewPrompt(result);
            return;
        }
    }
    LoginRequestManager::Instance().StartCreateAccount(GetInputStr(SignInBoxType::Account),
                                                       GetInputStr(SignInBoxType::Password));
}

void SignInView::BackToLoginForm() {
    CodeShare::UIMainLayer* main = CodeShare::UIMainLayer::Instance();
    if (!main) return;
    main->SwitchForm(main->TopForm(), "LoginForm", std::make_shared<CodeShare::FormParamter>(false));
}

void SignInView::OnClickGoback() { BackToLoginForm(); }

void SignInView::OnClickOpenAgreement() {
    if (plaf::GameObject* panel = m_AgreementObj.Get()) panel->SetActive(true);
}

void SignInView::OnClickCloseAgreement() {
    if (plaf::GameObject* panel = m_AgreementObj.Get()) panel->SetActive(false);
}

std::string SignInView::GetInputStr(SignInBoxType type) const {
    const SignInInput* box = Box(type);
    return box ? box->Text() : std::string();
}

const std::any* SignInView::GetInputParams(SignInBoxType type, size_t idx) const {
    const SignInInput* box = Box(type);
    // Only a Date box's successful check adds a value, and just one, so idx 0 is the only index
    // that can give a result. The pointer goes stale at that box's next check, which clears the
    // vector.
    return box && idx < box->m_params.size() ? &box->m_params[idx] : nullptr;
}

void SignInView::OnRegisterSuccessfully(const std::string& account, const std::string& password) {
    SignInViewPrompt(Text4UI::ScriptText365);
    GameSetting& settings = GameSetting::Instance();
    // Stored before the event and the form switch, so code run by either already finds the new
    // account.
    settings.m_userName_save = account;
    settings.m_password_save = password;
    if (MPEventManager* bus = MPEventManager::Instance()) bus->AddNewEvent(MPETypes::RegisterSuccess);
    BackToLoginForm();
}

void SignInView::OnRegisterFailed() { SignInViewPrompt(Text4UI::ScriptText366); }

bool SignInView::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    // Messages are matched by the handler's name; false tells the caller that this window did not
    // take the message.
    if (message == "OnClickSignIn") OnClickSignIn();
    else if (message == "OnClickGoback") OnClickGoback();
    else if (message == "OnClickOpenAgreement") OnClickOpenAgreement();
    else if (message == "OnClickCloseAgreement") OnClickCloseAgreement();
    else return false;
    return true;
}

void SignInView::Register() {
    auto b = plaf::ComponentFactory::Instance().Register<SignInView>("SignInView");
    CodeShare::FormFields(b);
    b.Field("m_signInInputs", &SignInView::m_signInInputs)
        .Field("m_AgreementObj", &SignInView::m_AgreementObj)
        .Field("m_agreementToggle", &SignInView::m_agreementToggle);
}
