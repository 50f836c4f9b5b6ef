// A cooldown record as the server sends it, and the rules that turn it into castability,
// time left and stored charges at any moment. Client time is the real time since start-up
// (not the game's time scale) in ms, truncated; see CoolDownClockMs.
#pragma once

#include <cstdint>
#include <string_view>

class NetBuffer;

// The cooldown kinds, in the order a create block sends them; also the cooldown store's
// map index.
enum class CooldownTypes : uint32_t {
    COOLDOWN_TYPE_SPELL = 0,
    COOLDOWN_TYPE_CATEGORY = 1,
    COOLDOWN_TYPE_GLOBAL = 2,
    COOLDOWN_TYPE_COUNT = 3,
};

// The real seconds since start-up times 1000, truncated (computed in double, so it keeps
// its milliseconds however long the client runs).
int64_t CoolDownClockMs();

class SpellCooldownInfo {
public:
    static constexpr int64_t kNoRecovery = -2147483648;

    // Reads u64 recovery time, u32 storage maximum, i64 elapsed (negative: not started),
    // i32 cooldown time, f32 more count, f32 extra maximum, f32 extra recovery; StartTime is
    // now - elapsed, or kNoRecovery for a negative elapsed. The recovery time and the elapsed
    // time are kept within what a TimeSpan holds (one warning naming `message` and the field
    // each), so the clock arithmetic on them cannot overflow. A record cut short throws
    // NetBufferOutOfRange at the first missing field.
    void Load(NetBuffer& pck, std::string_view message);

    // Brings the charges and the recovery start up to the present.
    void Flush();
    // A charge is there, or the running recovery has ended.
    bool CanCast() const;
    // ms left while no charge is there; 0 otherwise or once it has run out.
    uint64_t GetRemainder() const;
    bool IsShowCdCount() const;

    uint64_t RecoveryTime = 0;  // ms
    uint32_t StorageMax = 0;
    int64_t elapsed = 0;        // as read: ms since the running recovery began
    int64_t StartTime = kNoRecovery;
    int32_t CDTime = 0;         // ms added to the period; may be negative
    float MoreCount = 0;
    float ExtraMax = 0;
    float ExtraRecover = 0;

    friend bool operator==(const SpellCooldownInfo&, const SpellCooldownInfo&) = default;

private:
    int64_t Period() const { return static_cast<int64_t>(RecoveryTime) + CDTime; }
};
