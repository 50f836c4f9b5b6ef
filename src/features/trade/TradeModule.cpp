#include "features/trade/TradeModule.h"

namespace TradeModule {

void Install() {}

void Uninstall() {}

} // namespace TradeModule
