/*
 * Sends the player-shop requests and turns their replies into callbacks. Opening and closing a
 * shop are one-way messages, while the other requests are RPCs that report a plain success flag
 * or, for SendGetShopInfo(), a list of offers. A request that is not sent, for want of a session
 * or of valid content, never calls its callback, so callers must not wait on it.
 */
#include "features/trade/playershop/PlayerShopManager.h"

#include "features/items/Item.h"
#include "features/trade/playershop/PlayerShopMessages.h"
#include "features/trade/playershop/PlayerShopSellInfo.h"
#include "net/GameSession.h"

namespace {

template <class Message> void SendShopOneWay(const Message& request) {
    if (GameSession* session = GameSession::Instance()) session->SendMessage(request);
}

// Sends an RPC whose reply is a u32 result; `cb` learns whether it was 0.
template <class Message> void SendShopForResult(const Message& request, PlayerShopManager::ResultCallback cb) {
    GameSession* session = GameSession::Instance();
    if (!session) return;
    session->AsyncRPCInvoke<PersonalShopResultReply>(
        GameSession::PackMessage(request),
        [cb = std::move(cb)](const PersonalShopResultReply& reply, bool) {
            // Success is judged by the result in the reply alone, and the second argument of the
            // RPC callback is ignored.
            if (cb) cb(reply.result == 0);
        });
}

} // namespace

PlayerShopManager& PlayerShopManager::Instance() {
    static PlayerShopManager instance;
    // A static initialiser runs once, so Init() is called at the first use and not again. Init()
    // must not call Instance() itself, because that would re-enter this initialiser while it is
    // still running.
    static const bool initialised = (instance.Init(), true);
    (void)initialised;
    return instance;
}

void PlayerShopManager::SendOpenShop(const std::string& shopName) {
    SendShopOneWay(netmsg::Make<CMsgPersonalShopOpen>(shopName));
}

void PlayerShopManager::SendSetShopItem(const PlayerShopSellInfo& sellInfo, ResultCallback cb) {
    CMsgPersonalShopSet request;
    for (const auto& [item, count] : sellInfo.m_sellItemList) {
        // Unset items and zero counts are dropped. A list of a potion with count 3, a null item
        // with count 5 and a sword with count 0 yields one entry, the potion.
        if (!item || count == 0) continue;
        PersonalShopSetEntry entry;
        entry.slot = item->GetItemSlot();
        entry.count = count;
        entry.quality = item->GetQuality();
        request.entries.push_back(entry);
    }
    // With nothing left to sell, no request goes out, even if prices are set.
    if (request.entries.empty()) return;
    // Counted after the filtering, so n matches the entries sent and not the length of
    // m_sellItemList.
    request.n = static_cast<uint32_t>(request.entries.size());
    request.soulGemNum = sellInfo.m_soulGemNum;
    request.blessingGemNum = sellInfo.m_blessingGemNum;
    request.goldNum = sellInfo.m_goldNum;
    request.diamondNum = sellInfo.m_diamondNum;
    SendShopForResult(request, std::move(cb));
}

void PlayerShopManager::SendGetShopInfo(uint32_t playerUID, std::function<void(Offers)> cb) {
    GameSession* session = GameSession::Instance();
    if (!session) return;
    CMsgPersonalShopInfo request;
    request.playerUID = playerUID;
    session->AsyncRPCInvoke<PersonalShopInfoReply>(GameSession::PackMessage(request),
                                                   [cb = std::move(cb)](const PersonalShopInfoReply& reply, bool) {
                                                       // A reply without shops still reaches the callback,
                                                       // as an empty list, so the caller can clear what it
                                                       // shows.
                                                       Offers offers;
                                                       for (const PersonShop& record : reply.shops)
                                                           offers.push_back(PlayerShopSellInfo::CreateFromPersonShop(record));
                                                       if (cb) cb(std::move(offers));
                                                   });
}

// The itemID is the m_id of an offer, as PlayerShopBuyView passes it, and not the id of an item
// kind.
void PlayerShopManager::SendBuyShopItem(ObjGUID playerGuid, uint32_t itemID, ResultCallback cb) {
    SendShopForResult(netmsg::Make<CMsgPersonalShopBuy>(itemID, playerGuid), std::move(cb));
}

void PlayerShopManager::SendCloseShop() { SendShopOneWay(CMsgPersonalShopStop{}); }

void PlayerShopManager::SendRenameShop(const std::string& shopName, ResultCallback cb) {
    SendShopForResult(netmsg::Make<CMsgPersonalShopRename>(shopName), std::move(cb));
}

void PlayerShopManager::SendCancelShopItem(const PlayerShopSellInfo& sellInfo, ResultCallback cb) {
    // An offer with id 0 is treated as having nothing to cancel.
    if (sellInfo.m_id == 0) return;
    SendShopForResult(netmsg::Make<CMsgPersonalShopCancel>(sellInfo.m_id), std::move(cb));
}
