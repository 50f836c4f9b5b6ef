// The VIP progress that the recharge views show: the player's VIP level, the next level
// (held at MAX_VIP_LEVEL at the top), that level's LvSummary row and the total VIP
// experience.
#pragma once

#include <cstdint>

class LvSummary;

struct VipProgress {
    int32_t level = 0;
    uint32_t next = 0;
    uint64_t total = 0;
    const LvSummary* row = nullptr;  // none: the steps that need it are skipped

    static VipProgress OfHero();
    // The player's VIP level property (38) or VIP experience (1015).
    static bool IsVipAttr(uint32_t attrId);
    // Copies the player's VIP level into the VIP manager's cached level.
    static void CopyLevel();

    uint32_t NeededExp() const;
    // total / VipExp; 0 when the total is 0 (or there is no row).
    float Fraction() const;
    bool AtTop() const;
};
