// 64-bit instance identifier: map type in bits 48-63, map id in bits 32-47,
// instance id in bits 0-31.
#pragma once

#include <cstdint>
#include <functional>

struct InstGUID {
    uint64_t value = 0;

    constexpr InstGUID() = default;
    constexpr explicit InstGUID(uint64_t v) : value(v) {}

    constexpr uint16_t TID() const { return static_cast<uint16_t>(value >> 48); }
    constexpr uint16_t MAPID() const { return static_cast<uint16_t>(value >> 32); }
    constexpr uint32_t UID() const { return static_cast<uint32_t>(value); }
    constexpr bool IsNull() const { return value == 0; }

    // The full map passes (map type, map id, 0xFFFFFFFF).
    static constexpr InstGUID MakeInstGuid(uint32_t tid, uint32_t mapId, uint32_t uid) {
        return InstGUID((uint64_t(static_cast<uint16_t>(tid)) << 48) |
                        (uint64_t(static_cast<uint16_t>(mapId)) << 32) | uid);
    }
    // Map type and id equal, and the instance equal or the given one 0xFFFFFFFF.
    constexpr bool IsEqual(uint32_t mapType, uint32_t mapId, uint32_t instanceId) const {
        return TID() == static_cast<uint16_t>(mapType) && MAPID() == static_cast<uint16_t>(mapId) &&
               (instanceId == 0xFFFFFFFFu || UID() == instanceId);
    }

    friend constexpr bool operator==(InstGUID a, InstGUID b) { return a.value == b.value; }
};

template <> struct std::hash<InstGUID> {
    size_t operator()(InstGUID g) const noexcept { return std::hash<uint64_t>()(g.value); }
};
