/*
 * Resolves a Purchase row into a payment call that waits for its order, and passes purchase ids on
 * to the current game session.
 */
#include "features/commerce/vip/OrderFlow.h"

#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/rows/VipWelfareRows.h"
#include "frontend/CenterServer.h"
#include "net/GameSession.h"

namespace OrderFlow {

std::function<void(const std::string&)> PaymentOf(uint32_t purchaseId) {
    const Purchase* row = DBMgr::Instance().tblPurchase->GetEntry(purchaseId);
    if (!row) return {};
    // Price and product id are captured by value, so the call needs nothing from the row later.
    return [price = row->buyPrice, productId = row->gotoURL](const std::string& order) {
        CenterServer::SendPayCommand(order, price, productId);
    };
}

void Buy(uint32_t purchaseId) {
    if (GameSession* session = GameSession::Instance()) session->SendNewOrderAndPurchase(purchaseId);
}

} // namespace OrderFlow
