// The local player's paid-service state as the game server pushes it: how often each
// recharge offer was bought, the VIP levels whose gift box was bought, the owned cards, a
// cached copy of the VIP level, the trial-VIP expiry and the per-service counters. Made with
// the hero (HeroHooks::MakeVipManager) and cleared with it. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

class NetBuffer;
class vip_privilege;

class VipManager {
public:
    // The flag bits of the status message (365): which blocks follow, in this order.
    enum VipSyncStatus : int32_t { VSS_BuyCount = 1, VSS_GiftBag = 2, VSS_Card = 4 };
    enum VipCardType : int32_t { VCT_Month = 0, VCT_Forever = 1, VCT_Privilege = 2 };

    // i32 flags, then each block whose bit is set; an absent block takes no bytes and leaves
    // its state as it was.
    void VipStatusUnPack(NetBuffer& packet);
    // u16 n, n x {u32 id, u32 count}: replaces m_PayCounts, then PAY_SUCCESS (799).
    void BuyCountUnPack(NetBuffer& packet);
    // u16 n, n x u32 VIP level: replaces m_HasGetGifts.
    void GiftBagUnPack(NetBuffer& packet);
    // u16 n, n x {u32 id, i64 expiry}, u16 m, m x u32 permanent id: replaces m_MonthCards
    // and m_BuyCards, then VIP_CARD_REFRESH (798).
    void CardUnPack(NetBuffer& packet);
    // Empties alreadyBuyVipPrivilegeList, skips u16 n and n u32 card ids, then 798.
    void PrivilegeUnPack(NetBuffer& packet);

    // Resets the cached level and the trial expiry; the maps keep their content.
    void Clear();

    // The value of global value MaxVipLv (10220); 0 without the row.
    static uint32_t MAX_VIP_LEVEL();
    // The gift box of `level` can be bought now: level 0 never, else up to the player's VIP
    // level and not bought yet.
    bool HasGetVipGiftBox(uint32_t level) const;
    bool HasBuyVipGiftBox(uint32_t level) const;
    bool IsExperienced() const { return m_vipExperienceExpired != 0; }
    // Up to and including the expiry second, on the server clock.
    bool IsInExperience() const;

    // The waiting benefit of one card: `key` is owned (in m_BuyCards with `buyCard`, else in
    // m_MonthCards) and not in alreadyBuyVipPrivilegeList.
    bool IsCardUnclaimed(uint32_t key, bool buyCard) const;
    // The card rule: monthly cards 1 and 2, or the lifelong card, of global value CardsID
    // (10241) wait for their benefit. No such row: false.
    bool HasUnclaimedCardBenefit() const;

    uint32_t GetServiceExt(uint32_t type) const;
    uint32_t GetExtCount(uint32_t type) const { return GetServiceExt(type); }
    // max = the type's buy maximum; when it has one, now = the times bought (0 when none);
    // without a maximum, max = 0 and `now` is left as it was.
    void GetServiceBuyInfo(uint32_t type, uint32_t& max, uint32_t& now) const;
    // Counts `n` more uses of a known service type; unknown types are ignored.
    void AddServiceType(uint32_t type, uint32_t n);
    void SetCardServiceType(uint32_t type, uint32_t expiry) { cardsTimes[type] = expiry; }
    void ResetTimes() { vipNowCount.clear(); }
    void CalcVip() { vipMapService.clear(); }

    // Extension points: no data of the server fills them yet.
    void LoadPlayerVipPacket(NetBuffer& packet);
    void GetServiceType(uint32_t type, uint32_t& maxCount, uint32_t& nowCount) const;
    void SetServiceType(uint32_t type, uint32_t vipCount, uint32_t buyCount, uint32_t specialCount);
    // Looks at the hero's scene controller only; changes nothing.
    void CheckVipExperience();

    int32_t m_vipLevel = 0;
    uint64_t m_totalExp = 0;
    std::vector<uint32_t> m_HasGetGifts;
    int32_t m_vipRealLevel = 0;
    uint32_t m_adduprmb = 0;
    uint32_t m_vipExperienceExpired = 0;
    uint32_t m_lastgettime = 0;
    std::map<uint32_t, uint32_t> vipMapService;
    std::map<uint32_t, uint32_t> vipNowCount;
    std::map<uint32_t, uint32_t> vipSpecialUse;
    std::map<uint32_t, uint32_t> vipMapBuyMaxCount;
    std::map<uint32_t, uint32_t> vipNowBuyCount;
    std::map<uint32_t, uint32_t> cardsTimes;
    std::map<uint32_t, const vip_privilege*> alreadyBuyVipPrivilegeList;
    std::map<uint32_t, uint32_t> m_PayCounts;
    std::map<uint32_t, int64_t> m_MonthCards;
    std::map<uint32_t, uint32_t> m_BuyCards;
};
