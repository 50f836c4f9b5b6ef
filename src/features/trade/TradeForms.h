// The trade and shop windows the item windows reach, until the trade issues build them:
// each keeps the arguments it was last opened with and the tip events it received (put in
// 842, take out 843, up for sale 846) in order.
//   "RoleTradeForm" (the partner's PlayerController), "RoleDuelForm" (the partner's
//   PlayerController, the request's RPCReqMetaInfo or nothing, the partner's ObjGUID), and
//   the placeholders "PlayerShopForm", "PlayerShopBuyView" and "PlayerShopSellView".
#pragma once

#include <vector>

#include "app/MPETypes.h"
#include "ui/Form.h"
#include "ui/FormType.h"

class TradeWindowStandIn : public CodeShare::Form {
public:
    void SetupArg(const CodeShare::FormParamterPtr& p) override { lastArg = p; }
    void OnMPEventHandler(const MPEventArgs& args) override;

    CodeShare::FormParamterPtr lastArg;
    std::vector<MPETypes> tipEvents;
};

class RoleTradeForm : public TradeWindowStandIn {
public:
    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_ROLE_TRADE; }
};

class RoleDuelForm : public TradeWindowStandIn {};

namespace TradeForms {
// Registers the classes with the component factory (the templates name them).
void Register();
} // namespace TradeForms
