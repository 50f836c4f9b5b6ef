/*
 * Collects a typed gift code and sends it through GameSession when the button message arrives.
 * Each input change runs MySubmitFunction, which copies the text to the label and to m_code.
 * OnClickGetGift reads the input afresh, checks it and sends it with a free function as the reply
 * handler.
 */
#include "features/commerce/welfare/wupa_ActivationCodeView.h"

#include <algorithm>

#include "data/DataManager.h"
#include "hud/PromptBoxMgr.h"
#include "net/GameSession.h"
#include "platform/GameObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Widget.h"

namespace {

constexpr unsigned char kLastAscii = 127;

// The reply of every claim: it does not refer to the page.
void OnExchangeReply(int32_t err, uint32_t result) {
    // Both values must be 0 for the prompt; any other reply ends here silently.
    if (err != 0 || result != 0) return;
    PromptBoxMgr::PopPromtpBubblingBox(DataManager::GetText4UI(wupa_ActivationCodeView::kClaimedText), true);
}

} // namespace

void wupa_ActivationCodeView::Awake() {
    TableForm::Awake();
    // The handler holds a Ref and tests it on each call, so a change event that finds the page
    // gone does nothing.
    if (plaf::InputField* input = m_InputCode.Get())
        input->onChange.push_back([self = plaf::Ref<wupa_ActivationCodeView>(this)](const std::string&) {
            if (wupa_ActivationCodeView* view = self.Get()) view->MySubmitFunction();
        });
}

void wupa_ActivationCodeView::OnOpen() {
    TableForm::OnOpen();
    if (plaf::InputField* input = m_InputCode.Get()) input->SetValue("");
}

void wupa_ActivationCodeView::MySubmitFunction() {
    plaf::InputField* input = m_InputCode.Get();
    if (!input) return;
    plaf::Label* shown = input->GetGameObject()->GetComponentInChildren<plaf::Label>(true);
    if (!shown) {
        m_code = input->Value();
        return;
    }
    shown->SetText(input->Value());
    // Reads back what the label holds, which OnClickGetGift later replaces with the input's own
    // value.
    m_code = shown->Text();
}

bool wupa_ActivationCodeView::IsSendable(const std::string& code) {
    // The cast matters where char is signed: byte 0xC3 would be -61 and pass as below 127. An
    // empty code also returns true, so the caller tests for that first.
    return std::none_of(code.begin(), code.end(), [](char c) { return static_cast<unsigned char>(c) > kLastAscii; });
}

void wupa_ActivationCodeView::OnClickGetGift() {
    if (plaf::InputField* input = m_InputCode.Get()) m_code = input->Value();
    if (m_code.empty()) return;
    if (!IsSendable(m_code)) {
        PromptBoxMgr::PopPromtpBubblingBox(DataManager::GetTextById(kNotAsciiText), true);
        return;
    }
    if (GameSession* session = GameSession::Instance()) session->SendExchangeCode(m_code, &OnExchangeReply);
}

bool wupa_ActivationCodeView::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message != "OnClickGetGift") return false;
    OnClickGetGift();
    return true;
}
