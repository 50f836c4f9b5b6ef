// The trade module: trades, duels, personal shops and the stores.
#pragma once

namespace TradeModule {
void Install();
void Uninstall();
} // namespace TradeModule
