// The hero's VIP storage as the server syncs it: purchase counts, the VIP levels whose gift
// box was taken, and the month cards with their expiry and the permanent cards. Made with the
// hero (HeroHooks::MakeVipManager) and emptied with it.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

class NetBuffer;

class VipManager {
public:
    // Bits of the sync message's flags: which blocks follow, in this order.
    static constexpr int32_t VSS_BuyCount = 1, VSS_GiftBag = 2, VSS_Card = 4;

    // i32 flags, then each block whose bit is set: purchase counts (u16 n, n x {u32 id,
    // u32 count}; posts PAY_SUCCESS), gift boxes (u16 n, n x u32 VIP level), cards (u16 n,
    // n x {u32 id, i64 expiry}, u16 m, m x u32 permanent id; posts VIP_CARD_REFRESH). A block
    // that is absent leaves its state as it was.
    void VipStatusUnPack(NetBuffer& packet);
    void Clear();

    int32_t m_vipLevel = 0;
    std::map<uint32_t, uint32_t> m_PayCounts;
    std::vector<uint32_t> m_HasGetGifts;
    std::map<uint32_t, int64_t> m_MonthCards;
    std::map<uint32_t, uint32_t> m_BuyCards;
};
