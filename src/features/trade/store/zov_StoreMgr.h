// The hero's store manager: the sell-list requests with their pending keys, the store queries
// over the goods of its FixedStore, and the consignment list request and refresh times.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "app/DateTime.h"
#include "app/RefreshTime.h"
#include "app/TimeSpan.h"
#include "features/trade/store/FixedStore.h"

class zov_StoreMgr {
public:
    zov_StoreMgr() = default;
    zov_StoreMgr(const zov_StoreMgr&) = delete;
    zov_StoreMgr& operator=(const zov_StoreMgr&) = delete;

    FixedStore m_fixedStore;
    SellMap m_sellData;  // merged ahead of the normal goods by every query; nothing fills it
    std::vector<uint32_t> m_waitingForReply;  // store type + 290000, or 498

    // A sell-list request for every configured store type, in order, never suppressed.
    void RefreshStoreItem();
    // With `noCallBeforeAnswer`, nothing goes out while a request for `type` is pending.
    void SendGetFixedSellList(uint32_t type, bool noCallBeforeAnswer);

    std::vector<uint32_t> GetStoreCostChequeList() const;
    std::vector<uint32_t> GetStoreSubTypeList(uint32_t type) const;
    ShopItemList GetStoreSellListByDoubleType(uint32_t type, uint32_t subType) const;
    static ShopItemList GetRecommendList(const SubTypeTable& map);
    static ShopItemList GetNewGoodsList(const SubTypeTable& map);
    static bool CheckHaveRecommend(const ShopItemList& list);
    static bool CheckHaveNew(const ShopItemList& list);
    // Each value once, ascending.
    static std::vector<uint32_t> IntegrationTypeList(const std::vector<uint32_t>* a, const std::vector<uint32_t>* b);
    // The entries of both, by goods id ascending.
    static ShopItemList IntegrationShopList(const ShopItemList* a, const ShopItemList* b);
    stShopItemPtr GetShopItemByShopProto(const shop_prototype& row) const;

    // --- the consignment ---
    void TryRefreshConsignment() { SendGetConsignmentList(true); }
    void SendGetConsignmentList(bool noCallBeforeAnswer);
    // Reads the consignment table without keeping anything; raises RefreshConsignmentList.
    void InitConsignmentData();
    std::vector<uint32_t> GetConsignmentTypeList() const { return {}; }
    std::vector<uint32_t> GetConsignmentSubTypeList(uint32_t) const { return {}; }
    // The passed marker when no refresh time is configured.
    TimeSpan GetConsignmentNextRefreshStoreTimeLeft() const;
    static std::optional<RefreshTime> GetNearestRefreshTime(const std::vector<RefreshTime>* list);
    static TimeSpan GetTimeNeed(DateTime start, TimeSpan passed);
    void SendSellConsignmentItem(uint32_t, uint32_t) {}

    // The smallest duration: a time already passed.
    static constexpr TimeSpan kPassedMarker = TimeSpan::min();

private:
    // Adds `key` to the pending keys; false when it is pending already.
    bool MarkWaiting(uint32_t key);
    void DropWaiting(uint32_t key);
    // The sub-type lists of `type` in m_sellData, then in the normal goods (either may be absent).
    template <class Fn> auto ForBothMaps(uint32_t type, Fn fn) const;
    // The time left to `entry`'s next occurrence after the device's midnight.
    static TimeSpan NeedOf(const RefreshTime& entry, DateTime start);
    static DateTime DeviceToday();

    // Replies that arrive after the manager is gone are dropped.
    std::shared_ptr<bool> mAlive = std::make_shared<bool>(true);
};
