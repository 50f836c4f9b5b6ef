#include "features/trade/TradeModule.h"

#include "features/trade/TradeForms.h"

namespace TradeModule {

void Install() { TradeForms::Register(); }

void Uninstall() {}

} // namespace TradeModule
