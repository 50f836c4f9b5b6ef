/*
 * Registers the trade window component with the factory and lets it record three kinds of trade
 * item events in order of arrival.
 */
#include "features/trade/TradeForms.h"

#include "app/MPEventArgs.h"
#include "platform/ComponentFactory.h"
#include "ui/UiClassFields.h"

void TradeWindowStandIn::OnMPEventHandler(const MPEventArgs& args) {
    // The base form handles every event first, including those not recorded here.
    Form::OnMPEventHandler(args);
    if (args.Type == MPETypes::ROLE_TRADE_PUT_ITEM || args.Type == MPETypes::ROLE_TRADE_TAKE_OUT ||
        args.Type == MPETypes::ITEM_UP_TRADE_BACK)
        tipEvents.push_back(args.Type);
}

void TradeForms::Register() {
    auto& factory = plaf::ComponentFactory::Instance();
    {
        auto b = factory.Register<TradeWindowStandIn>("TradeWindowStandIn");
        CodeShare::FormFields(b);
    }
}
