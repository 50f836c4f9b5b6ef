#include "features/trade/playershop/PlayerShopForm.h"

#include <memory>

#include "ui/FormParamter.h"
#include "world/Hero.h"

void PlayerShopForm::Awake() {
    TableForm::Awake();
    for (const char* view : {kBuyView, kSellView}) AddChild(view, true);
}

void PlayerShopForm::SetupArg(const CodeShare::FormParamterPtr& p) {
    TableForm::SetupArg(p);
    m_playerGuid = ObjGUID::ObjGUID_NULL;
    m_arg = p;
    if (!p) return;
    if (const auto* owner = CodeShare::ArgAs<ObjGUID>(p->mArg0)) m_playerGuid = *owner;
}

void PlayerShopForm::Open() {
    TableForm::Open();
    const bool own = m_playerGuid == Hero::Instance().Guid();
    // The owner's id is the view's own argument too (the buying view reads argument 0); the
    // view is entered anew at every opening.
    bForceSwitchTable = true;
    SetNextTable(own ? kSellView : kBuyView, m_arg ? m_arg : std::make_shared<CodeShare::FormParamter>());
}

bool PlayerShopForm::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message != "OnClickClose") return false;
    SafeClose();
    return true;
}
