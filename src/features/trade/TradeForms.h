// The player-shop windows the item windows reach, until the player shops are built: each keeps
// the arguments it was last opened with and the tip events it received (put in 842, take out
// 843, up for sale 846) in order: the placeholders "PlayerShopForm", "PlayerShopBuyView" and
// "PlayerShopSellView".
#pragma once

#include <vector>

#include "app/MPETypes.h"
#include "ui/Form.h"

class TradeWindowStandIn : public CodeShare::Form {
public:
    void SetupArg(const CodeShare::FormParamterPtr& p) override { lastArg = p; }
    void OnMPEventHandler(const MPEventArgs& args) override;

    CodeShare::FormParamterPtr lastArg;
    std::vector<MPETypes> tipEvents;
};

namespace TradeForms {
// Registers the classes with the component factory (the templates name them).
void Register();
} // namespace TradeForms
