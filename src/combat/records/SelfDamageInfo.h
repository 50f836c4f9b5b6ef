// The local player's own row of a boss fight's damage ranking.
#pragma once

#include <cstdint>
#include <string>

class NetBuffer;

class SelfDamageInfo {
public:
    // u32 selfRank, i64 selfDamage. A row cut short throws NetBufferOutOfRange and keeps the
    // row it had.
    void LoadSelfData(NetBuffer& packet);
    // Rank, name and damage cleared.
    void ResetData() { *this = SelfDamageInfo(); }

    uint32_t selfRank = 0;
    std::string selfName;
    int64_t selfDamage = 0;
};
