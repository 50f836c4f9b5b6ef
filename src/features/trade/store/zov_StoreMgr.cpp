/*
 * Requests store lists from the server and answers queries over the goods held. A sell-list reply
 * is loaded into m_fixedStore and announced by an event, so views query again on the event rather
 * than wait on the request. Queries look a type up in m_sellData and in the normal goods through
 * ForBothMaps, then merge the two results. The refresh-time methods work apart from this, on times
 * of day counted from the device's midnight.
 */
#include "features/trade/store/zov_StoreMgr.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <set>

#include "app/CTimeZoneMgr.h"
#include "app/MPEventManager.h"
#include "buffer/NetBuffer.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/GameConfig.h"
#include "features/trade/store/SellListReply.h"
#include "features/trade/store/StoreConfig.h"
#include "features/trade/store/StoreMessages.h"
#include "net/GameSession.h"
#include "platform/Clock.h"
#include "platform/Log.h"

namespace {

// Both kinds of request share one list of pending keys. The offset keeps store types apart from
// the consignment key: without it, store type 498 would block the consignment request.
constexpr uint32_t kSellListKeyBase = 290000;
constexpr uint32_t kConsignmentKey = 498;

} // namespace

bool zov_StoreMgr::MarkWaiting(uint32_t key) {
    if (std::find(m_waitingForReply.begin(), m_waitingForReply.end(), key) != m_waitingForReply.end()) return false;
    m_waitingForReply.push_back(key);
    return true;
}

void zov_StoreMgr::DropWaiting(uint32_t key) {
    auto it = std::find(m_waitingForReply.begin(), m_waitingForReply.end(), key);
    if (it != m_waitingForReply.end()) m_waitingForReply.erase(it);
}

void zov_StoreMgr::RefreshStoreItem() {
    const std::vector<uint32_t> types = GameConfig::Instance().StoreShopType;
    for (uint32_t type : types) SendGetFixedSellList(type, false);
}

void zov_StoreMgr::SendGetFixedSellList(uint32_t type, bool noCallBeforeAnswer) {
    const uint32_t key = type + kSellListKeyBase;
    // MarkWaiting runs only when the flag is set, so an unguarded request neither checks nor
    // records a key, and its reply removes none.
    if (noCallBeforeAnswer && !MarkWaiting(key)) return;
    GameSession* session = GameSession::Instance();
    if (!session) return;
    CMsgGetFixedShopItemList request;
    request.storeType = type;
    NetPacketPtr pck = NetPacket::New(CMsgGetFixedShopItemList::kOpcode);
    request.Write(*pck);
    // The callback holds a raw `this`, so it tests this weak pointer before touching any member;
    // the pointer expires when the manager is destroyed.
    std::weak_ptr<bool> alive = mAlive;
    session->AsyncRPCInvoke(std::move(pck), [this, alive, type, key, noCallBeforeAnswer](NetBuffer& reply, int32_t err, bool) {
        if (alive.expired()) return;
        // Released before the error check, so a failed request can be sent again.
        if (noCallBeforeAnswer) DropWaiting(key);
        if (err != 0) return;
        // Views are told only when the packet loaded; otherwise no event goes out.
        if (m_fixedStore.LoadFromPacket(type, reply)) MPEventManager::Post(MPETypes::RefreshSpecialSellList);
    });
}

// `fn` gets a null pointer for a map without the type. The tables are pointers into the maps, so
// `fn` must not keep them or change the maps.
template <class Fn> auto zov_StoreMgr::ForBothMaps(uint32_t type, Fn fn) const {
    const SubTypeTable* tables[2] = {nullptr, nullptr};
    const SellMap* maps[2] = {&m_sellData, &m_fixedStore.m_selfNormalSellData};
    for (int i = 0; i < 2; ++i) {
        auto it = maps[i]->find(type);
        if (it != maps[i]->end()) tables[i] = &it->second;
    }
    return fn(tables[0], tables[1]);
}

std::vector<uint32_t> zov_StoreMgr::GetStoreCostChequeList() const {
    // The set gives each type once in ascending order, even when both maps hold it.
    std::set<uint32_t> types;
    for (const SellMap* map : {&m_sellData, &m_fixedStore.m_selfNormalSellData})
        for (const auto& [type, table] : *map) types.insert(type);
    return {types.begin(), types.end()};
}

std::vector<uint32_t> zov_StoreMgr::GetStoreSubTypeList(uint32_t type) const {
    const StoreConfig& config = StoreConfig::Instance();
    auto subTypesOf = [&config](const SubTypeTable* table) -> std::optional<std::vector<uint32_t>> {
        if (!table) return std::nullopt;
        std::vector<uint32_t> list;
        for (const auto& [subType, goods] : table->Entries()) list.push_back(subType);
        // Recommended and new goods appear as extra sub types. One may be added several times
        // here, once for each sub type with such goods; IntegrationTypeList reduces it to one.
        for (const auto& [subType, goods] : table->Entries()) {
            if (CheckHaveRecommend(goods)) list.push_back(config.m_storeRecommondType);
            if (CheckHaveNew(goods)) list.push_back(config.m_storeNewGoodsType);
        }
        return list;
    };
    return ForBothMaps(type, [&](const SubTypeTable* own, const SubTypeTable* normal) {
        const auto a = subTypesOf(own), b = subTypesOf(normal);
        return IntegrationTypeList(a ? &*a : nullptr, b ? &*b : nullptr);
    });
}

ShopItemList zov_StoreMgr::GetStoreSellListByDoubleType(uint32_t type, uint32_t subType) const {
    const StoreConfig& config = StoreConfig::Instance();
    auto goodsOf = [&](const SubTypeTable* table) -> std::optional<ShopItemList> {
        if (!table) return std::nullopt;
        // A stored list comes first: the recommended and new lists are built only when the table
        // has no entry under that code.
        if (const ShopItemList* stored = table->Find(subType)) return *stored;
        if (subType == config.m_storeRecommondType) return GetRecommendList(*table);
        if (subType == config.m_storeNewGoodsType) return GetNewGoodsList(*table);
        return std::nullopt;
    };
    return ForBothMaps(type, [&](const SubTypeTable* own, const SubTypeTable* normal) {
        const auto a = goodsOf(own), b = goodsOf(normal);
        return IntegrationShopList(a ? &*a : nullptr, b ? &*b : nullptr);
    });
}

ShopItemList zov_StoreMgr::GetRecommendList(const SubTypeTable& map) {
    ShopItemList list;
    for (const auto& [subType, goods] : map.Entries())
        for (const stShopItemPtr& entry : goods)
            if (entry->m_isRecommend) list.push_back(entry);
    return list;
}

ShopItemList zov_StoreMgr::GetNewGoodsList(const SubTypeTable& map) {
    ShopItemList list;
    for (const auto& [subType, goods] : map.Entries())
        for (const stShopItemPtr& entry : goods)
            if (entry->m_isNew) list.push_back(entry);
    return list;
}

bool zov_StoreMgr::CheckHaveRecommend(const ShopItemList& list) {
    return std::any_of(list.begin(), list.end(), [](const stShopItemPtr& e) { return e->m_isRecommend; });
}

bool zov_StoreMgr::CheckHaveNew(const ShopItemList& list) {
    return std::any_of(list.begin(), list.end(), [](const stShopItemPtr& e) { return e->m_isNew; });
}

std::vector<uint32_t> zov_StoreMgr::IntegrationTypeList(const std::vector<uint32_t>* a, const std::vector<uint32_t>* b) {
    std::set<uint32_t> values;
    for (const std::vector<uint32_t>* list : {a, b})
        if (list) values.insert(list->begin(), list->end());
    return {values.begin(), values.end()};
}

ShopItemList zov_StoreMgr::IntegrationShopList(const ShopItemList* a, const ShopItemList* b) {
    ShopItemList list;
    for (const ShopItemList* part : {a, b})
        if (part) list.insert(list.end(), part->begin(), part->end());
    // The stable sort keeps m_sellData's entry ahead when goods ids are equal. Ids 5, 2 from the
    // first list and 5, 3 from the second come out as 2, 3, 5, 5, with the first list's 5 leading.
    std::stable_sort(list.begin(), list.end(),
                     [](const stShopItemPtr& x, const stShopItemPtr& y) { return x->m_goodsId < y->m_goodsId; });
    return list;
}

// Searches the normal goods only, not m_sellData, and returns the first entry with the row's item
// id. An absent type, sub type or item gives null.
stShopItemPtr zov_StoreMgr::GetShopItemByShopProto(const shop_prototype& row) const {
    auto type = m_fixedStore.m_selfNormalSellData.find(row.shopType);
    if (type == m_fixedStore.m_selfNormalSellData.end()) return nullptr;
    const ShopItemList* goods = type->second.Find(row.shopSubType);
    if (!goods) return nullptr;
    for (const stShopItemPtr& entry : *goods)
        if (entry->m_itemId == row.itemTypeID) return entry;
    return nullptr;
}

// --- the consignment ---

void zov_StoreMgr::SendGetConsignmentList(bool noCallBeforeAnswer) {
    if (noCallBeforeAnswer && !MarkWaiting(kConsignmentKey)) return;
    GameSession* session = GameSession::Instance();
    if (!session) return;
    NetPacketPtr pck = NetPacket::New(CMsgGetConsignmentList::kOpcode);
    CMsgGetConsignmentList{}.Write(*pck);
    std::weak_ptr<bool> alive = mAlive;
    session->AsyncRPCInvoke(std::move(pck), [this, alive, noCallBeforeAnswer](NetBuffer& reply, int32_t err, bool) {
        if (alive.expired()) return;
        // As with the sell lists, the key is released on an error too, so a later guarded call can
        // go out.
        if (noCallBeforeAnswer) DropWaiting(kConsignmentKey);
        if (err != 0) return;
        ConsignmentListReply values;
        try {
            values.Read(reply);
        } catch (const std::exception& e) {
            // A reply that fails to read is logged and ends here, without the refresh event.
            plaf::Log::Error(std::string("store: the consignment list does not read, ") + e.what());
            return;
        }
        MPEventManager::Post(MPETypes::RefreshConsignmentData);
    });
}

void zov_StoreMgr::InitConsignmentData() {
    // The rows are walked and nothing is kept: a consignment view would list them.
    for ([[maybe_unused]] const auto& entry : DBMgr::Instance().tblShopConsignmentPrototype->GetHashTable()) {
    }
    MPEventManager::Post(MPETypes::RefreshConsignmentList);
}

TimeSpan zov_StoreMgr::GetTimeNeed(DateTime start, TimeSpan passed) {
    const DateTime at = start + passed;
    const DateTime now = CTimeZoneMgr::curTime();
    // A moment equal to now does not count as passed and gives zero.
    if (at < now) return kPassedMarker;
    return at - now;
}

TimeSpan zov_StoreMgr::NeedOf(const RefreshTime& entry, DateTime start) {
    TimeSpan need = GetTimeNeed(start, entry.m_refreshNeedTime);
    // A time already passed today is moved to tomorrow. At 10:00, a refresh at 08:00 becomes 32
    // hours after midnight, so 22 hours are left; one at 14:00 gives 4 hours directly.
    if (need == kPassedMarker) need = GetTimeNeed(start, entry.m_refreshNeedTime + std::chrono::hours(24));
    return need;
}

DateTime zov_StoreMgr::DeviceToday() {
    const int64_t nowMs = plaf::Clock::WallClockMs();
    // The offset is asked for in seconds, hence the division; Date() then drops the time of day,
    // leaving local midnight.
    return DateTime::FromUnixMs(nowMs, plaf::Clock::LocalOffsetSeconds(nowMs / 1000)).Date();
}

std::optional<RefreshTime> zov_StoreMgr::GetNearestRefreshTime(const std::vector<RefreshTime>* list) {
    if (!list || list->empty()) return std::nullopt;
    const DateTime start = DeviceToday();
    const RefreshTime* best = &list->front();
    TimeSpan bestNeed = NeedOf(*best, start);
    for (const RefreshTime& entry : *list) {
        const TimeSpan need = NeedOf(entry, start);
        // The strict comparison lets the earlier list entry win a tie. At 10:00, entries 08:00,
        // 14:00 and 12:00 need 22, 4 and 2 hours, so 12:00 is returned.
        if (need < bestNeed) {
            best = &entry;
            bestNeed = need;
        }
    }
    return *best;
}

TimeSpan zov_StoreMgr::GetConsignmentNextRefreshStoreTimeLeft() const {
    const std::optional<RefreshTime> nearest = GetNearestRefreshTime(&GameConfig::Instance().RefreshConsignmentNeedTime);
    if (!nearest) return kPassedMarker;
    // The search returns the entry and not its duration, so the time left is worked out again.
    return NeedOf(*nearest, DeviceToday());
}
