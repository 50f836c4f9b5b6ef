/*
 * Keeps a global reference to the store window and passes the opening parameter down to the
 * current tab. SetupArg stores the parameter and, when it carries a FUNC_FORM_ARG, the view to
 * open; OnOpen then gives it to the child, so SetupArg has to come first.
 */
#include "features/trade/store/wupa_StoreTableForm.h"

#include <any>

#include "platform/ObjectRef.h"
#include "ui/FUNC_FORM_ARG.h"

namespace {
plaf::Ref<wupa_StoreTableForm> gInstance;
}

wupa_StoreTableForm* wupa_StoreTableForm::Instance() { return gInstance.Get(); }

void wupa_StoreTableForm::Awake() {
    TableForm::Awake();
    gInstance = this;
    m_bReceiveHeroAttrChange = true;
}

void wupa_StoreTableForm::OnDestroyed() {
    // Cleared only by its owner: a newer window may have replaced the reference in its own Awake.
    if (gInstance.Get() == this) gInstance = nullptr;
    TableForm::OnDestroyed();
}

void wupa_StoreTableForm::SetupArg(const CodeShare::FormParamterPtr& p) {
    TableForm::SetupArg(p);
    if (p) {
        if (const auto* view = std::any_cast<CodeShare::FUNC_FORM_ARG>(&p->mArg0)) mOpenView = *view;
    }
    mFormParamter = p;
}

void wupa_StoreTableForm::OnOpen() {
    TableForm::OnOpen();
    if (!mFormParamter) return;
    if (CodeShare::TableForm* child = GetCurTable()) child->SetupArg(mFormParamter);
}

bool wupa_StoreTableForm::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message != "OnClickClose") return false;
    OnClickClose();
    return true;
}
