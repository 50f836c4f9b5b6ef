/*
 * Sends the shop, reward, card and VIP requests in two ways. Plain SendMessage calls hand back no
 * reply to the caller, while the RPC calls attach a lambda that handles the reply and then runs
 * the caller's callback if one was given. Hooks link the requests to the rest of the client: one
 * records a reward index before a buy or claim, another supplies the payment function before an
 * order is requested.
 */
#include "app/ServerValue.h"
#include "net/CommerceMessages.h"
#include "net/GameSession.h"
#include "net/GameSessionHooks.h"

void GameSession::SendOperatingGetDetail(uint64_t key) {
    SendMessage(netmsg::Make<CMsgOperatingGetDetail>(key));
}

void GameSession::SendOperatingGetQueryShort(uint64_t key) {
    SendMessage(netmsg::Make<CMsgOperatingQueryShortHot>(key));
}

void GameSession::SendOperatingGetGroup() { SendMessage(CMsgOperatingGetGroup{}); }

namespace {
// A buy or claim request; its index is stored first, for the reward window to read back.
template <class Request> Request OperatingIndexed(uint64_t key, uint32_t index) {
    // The helper is evaluated as the argument of SendMessage, so the index is stored before
    // sending starts. Buy and claim go through the same hook.
    RunHook(GameSessionHooks::Get().StoreOperatingRewardIndex, index);
    return netmsg::Make<Request>(key, index);
}
} // namespace

void GameSession::SendOperatingGetShortHot(uint64_t key) { SendMessage(netmsg::Make<CMsgOperatingGetShortHot>(key)); }

void GameSession::SendOperatingGetQueryDeail(uint64_t key) { SendMessage(netmsg::Make<CMsgOperatingQueryDetail>(key)); }

void GameSession::SendOperatingBuy(uint64_t key, uint32_t index) { SendMessage(OperatingIndexed<CMsgOperatingBuy>(key, index)); }

void GameSession::SendOperatingGetReward(uint64_t key, uint32_t index) {
    SendMessage(OperatingIndexed<CMsgOperatingGetReward>(key, index));
}

void GameSession::SendGetExchangeItemReward(uint32_t cfgId, uint32_t index) {
    SendMessage(netmsg::Make<CMsgGetExchangeItemReward>(cfgId, index));
}

void GameSession::SendGetExchangeItemInfo() { SendMessage(CMsgGetExchangeItemInfo{}); }

void GameSession::SendNewOrderAndPurchase(uint32_t purchaseId) {
    // The payment function is fetched before the order is requested. If it is empty, which is also
    // the fallback passed here, the method stops and no order is created that could not be paid.
    auto pay = AskHook<std::function<void(const std::string&)>>(GameSessionHooks::Get().PurchasePayment, {}, purchaseId);
    if (!pay) return;
    const auto request = netmsg::Make<CMsgOrderNew>(purchaseId);
    // The reply arrives after this method has returned, so the lambda owns the payment function by
    // move.
    AsyncRPCInvoke<OrderNewReply>(PackMessage(request), [pay = std::move(pay)](const OrderNewReply& reply, bool) {
        // An empty order string means there is nothing to pay for, and payment is not started.
        if (reply.order.empty()) return;
        pay(reply.order);
    });
}

void GameSession::SendBuyCard(uint32_t cardType) {
    SendMessage(netmsg::Make<CMsgBuyCard>(cardType));
}

void GameSession::SendReceiveCardBenefit(uint32_t cardType) {
    SendMessage(netmsg::Make<CMsgReceiveCardBenefit>(cardType));
}

void GameSession::SendGetAllCardStatus(std::function<void(const CardStatusReply&)> onReply) {
    AsyncRPCInvokeAndCheck(PackMessage(CMsgGetAllCardStatus{}), [onReply = std::move(onReply)](NetBuffer& body, bool) {
        CardStatusReply reply;
        netmsg::Decode(reply, body, "(the reply to request 832)");
        // The card window counts the days left and the time since the last claim from these.
        constexpr const char* kReply = "reply to CMSG_GET_ALL_CARD_STATUS";
        // The loop needs a reference: both times are replaced inside the reply, and onReply then
        // receives the adjusted values. With a copy, the callback would still see the raw ones.
        for (CardStatus& card : reply.cards) {
            card.expiry = servervalue::SecondsWithinSpan(card.expiry, kReply, "card expiry");
            card.lastClaim = servervalue::SecondsWithinSpan(card.lastClaim, kReply, "card last claim time");
        }
        if (onReply) onReply(reply);
    });
}

void GameSession::SendGetVipPrivilege(uint32_t) {}

void GameSession::SendVipStorageBuyVipBag(uint32_t vipLevel, std::function<void()> onBought) {
    const auto request = netmsg::Make<CMsgVipStorageBuyVipBag>(vipLevel);
    // The reply body is not read, so onBought gets no details. It may be empty, hence the test
    // before the call.
    AsyncRPCInvokeAndCheck(PackMessage(request), [onBought = std::move(onBought)](NetBuffer&, bool) {
        if (onBought) onBought();
    });
}

void GameSession::SendChangeSelfVipShow(bool show, std::function<void()> onReply) {
    const auto request = netmsg::Make<CMsgChangeSelfVipShow>(show);
    AsyncRPCInvoke(PackMessage(request), [onReply = std::move(onReply)](NetBuffer&, bool) {
        if (onReply) onReply();
    });
}

void GameSession::SendExchangeCode(const std::string& code, std::function<void(int32_t, uint32_t)> onReply) {
    const auto request = netmsg::Make<CMsgActivationCodeUse>(code);
    AsyncRPCInvoke(PackMessage(request), [onReply = std::move(onReply)](NetBuffer& body, int32_t err, bool) {
        ExchangeCodeReply reply;
        // The body is decoded only when err is 0. On an error onReply still runs, but with the
        // result of a default-built reply, so the callback has to check err before using the
        // second value.
        if (err == 0) netmsg::Decode(reply, body, "(the reply to request 479)");
        if (onReply) onReply(err, reply.result);
    });
}

void GameSession::SendGetSignInReward(uint32_t type, uint32_t day) {
    // The empty lambda discards the reply, so the caller gets no result through this method.
    AsyncRPCInvoke(PackMessage(netmsg::Make<CMsgWealGetSignInReward>(type, day)), [](NetBuffer&, bool) {});
}

void GameSession::SendGetRewardByType(uint32_t id) {
    AsyncRPCInvoke(PackMessage(netmsg::Make<CMsgWealGetRewardForType>(id)), [](NetBuffer&, bool) {});
}
