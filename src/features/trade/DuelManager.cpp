/*
 * Turns duel actions into messages for the server and sends them through the current game session.
 * Stakes are sent as whole lists built from item records, together with the money, once for a
 * refresh and once for the lock. Without a session the requests are dropped silently, except a
 * challenge, which reports failure to its caller.
 */
#include "features/trade/DuelManager.h"

#include <utility>

#include "features/items/Item.h"
#include "features/items/ItemDataInfo.h"
#include "features/trade/exchange/DuelMessages.h"
#include "net/GameSession.h"

namespace {

// Records that are null or have no item are skipped, so three records with one empty give two
// entries. The count comes from the record and not from the item, while slot and container type
// come from the item.
template <class Entry> netmsg::List<Entry, int32_t> StakeEntries(const std::vector<std::shared_ptr<ItemDataInfo>>& records) {
    netmsg::List<Entry, int32_t> entries;
    for (const auto& record : records) {
        if (!record || !record->item) continue;
        Entry entry;
        entry.slot = record->item->GetItemSlot();
        entry.count = record->itemCount;
        entry.containerType = record->item->GetItemSlotType();
        entries.push_back(entry);
    }
    return entries;
}

template <class Message> void SendDuelMessage(const Message& message) {
    if (GameSession* session = GameSession::Instance()) session->SendMessage(message);
}

} // namespace

DuelManager& DuelManager::Instance() {
    static DuelManager instance;
    // Init runs once, on the first call, after the instance is constructed. It must not call
    // Instance() itself, as that would re-enter this initialisation.
    static const bool initialised = (instance.Init(), true);
    (void)initialised;
    return instance;
}

void DuelManager::ExitDuel() {
    if (GameSession* session = GameSession::Instance()) session->SendApplyDuelQuit();
}

void DuelManager::ApplyDuel(ObjGUID target, std::function<void(bool)> onOutcome) {
    GameSession* session = GameSession::Instance();
    if (!session) {
        // The callback runs before this method returns here; otherwise it is handed over to the
        // session.
        if (onOutcome) onOutcome(false);
        return;
    }
    session->SendApplyDuelField(target, std::move(onOutcome));
}

void DuelManager::RefreshDuelItem(ObjGUID targetid, uint64_t moneyCount, const std::vector<std::shared_ptr<ItemDataInfo>>& itemDataInfos) {
    SendDuelMessage(netmsg::Make<CMsgDuelItemRefresh>(targetid, moneyCount,
                                                      StakeEntries<TradeOfferEntry>(itemDataInfos)));
}

void DuelManager::LockingDuelItem(const std::vector<std::shared_ptr<ItemDataInfo>>& itemList, uint64_t moneyCount) {
    SendDuelMessage(netmsg::Make<CMsgLockingDuel>(moneyCount, StakeEntries<TradeLockEntry>(itemList)));
}

void DuelManager::CancelLokingDuelItem() { SendDuelMessage(CMsgCancelLockingDuel{}); }
void DuelManager::DeteRmineDuel() { SendDuelMessage(CMsgDetermineDuel{}); }
void DuelManager::CancelDuelBet() { SendDuelMessage(CMsgCancelBet{}); }
