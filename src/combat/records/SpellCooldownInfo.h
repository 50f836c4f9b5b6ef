// A cooldown as the server sends it in a create block; the cooldown store keeps it under
// its group and key.
#pragma once

#include <cstdint>

class NetBuffer;

// The cooldown groups, in the order a create block sends them.
enum class CooldownTypes : uint32_t {
    COOLDOWN_TYPE_SPELL = 0,
    COOLDOWN_TYPE_CATEGORY = 1,
    COOLDOWN_TYPE_GLOBAL = 2,
};

class SpellCooldownInfo {
public:
    // Reads u64 recovery time, u32 storage maximum, i64 elapsed (negative: not started),
    // i32 cooldown time, f32 more count, f32 extra maximum, f32 extra recovery. A record cut
    // short throws NetBufferOutOfRange at the first missing field.
    void Load(NetBuffer& pck);

    uint64_t RecoveryTime = 0;
    uint32_t StorageMax = 0;
    int64_t elapsed = 0;
    int32_t CDTime = 0;
    float MoreCount = 0;
    float ExtraMax = 0;
    float ExtraRecover = 0;

    friend bool operator==(const SpellCooldownInfo&, const SpellCooldownInfo&) = default;
};
