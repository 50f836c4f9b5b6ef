/*
 * Builds the hosting requests and hands them to the current game session. Requests that expect an
 * answer go through Invoke, which packs an empty message with the caller's callback; the stop
 * request is sent without one, and the shop purchase uses the checked call.
 */
#include "features/activities/hosting/HostingRequests.h"

#include "features/activities/hosting/HostingMessages.h"
#include "net/GameSession.h"
#include "features/trade/store/StoreMessages.h"
#include "net/RPCSession.h"

namespace HostingRequests {

namespace {
// Works for messages that carry no data, since it sends a default-constructed one. On false the
// callback is destroyed without being run, so a caller that locks itself until the reply must not
// count on it.
template <class Message> bool Invoke(Reply cb) {
    GameSession* session = GameSession::Instance();
    if (!session) return false;
    session->AsyncRPCInvoke(RPCSession::PackMessage(Message{}), std::move(cb));
    return true;
}
} // namespace

bool SendGetHostingTimeInfo(Reply cb) { return Invoke<CMsgGetHostingTimeInfo>(std::move(cb)); }
void SendHostingOnlineStart(Reply cb) { Invoke<CMsgHostingOnlineStart>(std::move(cb)); }
void SendHostingOfflineReward(Reply cb) { Invoke<CMsgHostingOfflineReward>(std::move(cb)); }

void SendHostingOnlineStop() {
    if (GameSession* session = GameSession::Instance()) session->SendMessage(CMsgHostingOnlineStop{});
}

} // namespace HostingRequests

void HostingRequests::SendBuyFixedShopItem(uint32_t goodsId, uint32_t count, std::function<void()> onBought) {
    GameSession* session = GameSession::Instance();
    if (!session) return;
    CMsgBuyFixedShopItem request;
    request.goodsId = goodsId;
    request.count = count;
    // The reply's contents are ignored because the checked call has already judged the result. An
    // empty onBought is allowed.
    session->AsyncRPCInvokeAndCheck(RPCSession::PackMessage(request), [onBought = std::move(onBought)](NetBuffer&, bool) {
        if (onBought) onBought();
    });
}
