// The trade module: trades, duels and personal shops.
#pragma once

namespace TradeModule {
void Install();
void Uninstall();
} // namespace TradeModule
