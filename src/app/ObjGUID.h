// 64-bit object identifier: server id in bits 48-63, object type in bits 32-47,
// unique id in bits 0-31.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

struct ObjGUID {
    uint64_t value = 0;

    static const ObjGUID ObjGUID_NULL;

    constexpr ObjGUID() = default;
    constexpr explicit ObjGUID(uint64_t v) : value(v) {}

    constexpr uint32_t UID() const { return static_cast<uint32_t>(value); }
    constexpr uint16_t TID() const { return static_cast<uint16_t>(value >> 32); }
    constexpr uint16_t SID() const { return static_cast<uint16_t>(value >> 48); }
    // The upper 32 bits: server id and object type.
    constexpr uint32_t High() const { return static_cast<uint32_t>(value >> 32); }
    constexpr bool IsNull() const { return value == 0; }

    static constexpr ObjGUID MakeGuid(uint16_t sid, uint16_t tid, uint32_t uid) {
        return ObjGUID((uint64_t(sid) << 48) | (uint64_t(tid) << 32) | uid);
    }
    static constexpr ObjGUID MakeGuid(uint32_t high, uint32_t uid) {
        return ObjGUID((uint64_t(high) << 32) | uid);
    }
    static constexpr ObjGUID GetGuidFromValue(uint64_t v) { return ObjGUID(v); }
    // The player id (object type 10, server id 0) whose unique id is `uid`.
    static constexpr ObjGUID GetGuidFromLowGuid4Player(uint32_t uid) { return MakeGuid(0, kPlayerType, uid); }
    // The id as the game server knows it: the local player's type (13) is a player (10)
    // there; every other id is unchanged.
    constexpr ObjGUID GetGuid4Gs() const {
        return TID() == kHeroType ? MakeGuid(SID(), kPlayerType, UID()) : *this;
    }

    // " SID : 1 TID : 10 UID : 5"
    std::string ToString() const;

    friend constexpr bool operator==(ObjGUID a, ObjGUID b) { return a.value == b.value; }
    friend constexpr bool operator<(ObjGUID a, ObjGUID b) { return a.value < b.value; }

private:
    // ObjectDef::OBJECT_TYPE values (the data folder sits above this one).
    static constexpr uint16_t kPlayerType = 10;
    static constexpr uint16_t kHeroType = 13;
};

inline constexpr ObjGUID ObjGUID::ObjGUID_NULL{};

template <> struct std::hash<ObjGUID> {
    size_t operator()(ObjGUID g) const noexcept { return std::hash<uint64_t>()(g.value); }
};
