// The client's half of a recharge: the payment of a Purchase row once the game server has
// given an order for it. The client credits nothing itself; the goods arrive with the VIP
// status message and the hero's properties.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace OrderFlow {
// The payment of row `purchaseId` (CenterServer::SendPayCommand with the row's buyPrice and
// gotoURL), or an empty call when the table has no such row.
std::function<void(const std::string& order)> PaymentOf(uint32_t purchaseId);
// Starts the order flow of row `purchaseId` on the game session, when there is one.
void Buy(uint32_t purchaseId);
} // namespace OrderFlow
