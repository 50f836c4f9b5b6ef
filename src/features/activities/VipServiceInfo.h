// The service counters of one activity as the server keeps them: entries used, bought,
// accumulated, grown (with the last growth time) and granted as a benefit. 28 bytes.
#pragma once

#include "net/NetMessage.h"

struct VipServiceInfo : NetMessage {
#define VIPSERVICEINFO_FIELDS(F) \
    F(useCount, u32)             \
    F(buyCount, u32)             \
    F(accuCount, u32)            \
    F(growCount, u32)            \
    F(lastGrowTime, i64)         \
    F(benefitCount, u32)
    NET_RECORD(VipServiceInfo, VIPSERVICEINFO_FIELDS)
    static constexpr size_t kSize = 28;
    // Reads the six fields in wire order; with `raise`, then RefreshActivityData (11).
    void LoadInfo(NetBuffer& buffer, bool raise = false);
    void Reset() { *this = VipServiceInfo{}; }
};
