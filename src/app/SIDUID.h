// Server id and user id pair: SID in the low 32 bits, UID in the high 32 bits.
#pragma once

#include <cstdint>
#include <functional>

// Both halves live in one integer, so equality and hashing work on the whole pair at once.
struct SIDUID {
    uint64_t sidUID = 0;

    static const SIDUID SIDUID_NULL;

    constexpr SIDUID() = default;
    // The uid is widened before the shift, since shifting a 32-bit value by 32 is undefined. SID 1
    // with UID 2 packs to 0x200000001.
    constexpr SIDUID(uint32_t sid, uint32_t uid) : sidUID((uint64_t(uid) << 32) | sid) {}
    static constexpr SIDUID FromValue(uint64_t v) {
        SIDUID s;
        s.sidUID = v;
        return s;
    }

    constexpr uint32_t SID() const { return static_cast<uint32_t>(sidUID); }
    constexpr uint32_t UID() const { return static_cast<uint32_t>(sidUID >> 32); }
    // Null needs both halves zero; a pair with only one zero half is not null.
    constexpr bool IsNull() const { return sidUID == 0; }

    friend constexpr bool operator==(SIDUID a, SIDUID b) { return a.sidUID == b.sidUID; }
};

inline constexpr SIDUID SIDUID::SIDUID_NULL{};

template <> struct std::hash<SIDUID> {
    size_t operator()(SIDUID s) const noexcept { return std::hash<uint64_t>()(s.sidUID); }
};
