// Test-only: fills every field of a row with values that differ per field and per seed,
// through the same field walk as the codec (containers get 1 to 3 elements).
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

#include "data/rows/RowFamily.h"

namespace rowfill {

// Declared ahead because FillRecord and Fill call each other for nested records.
template <class T> void Fill(T& v, uint64_t& seed);

template <class Row> void FillRecord(Row& row, uint64_t& seed) {
    Row::VisitAll([&](const char*, auto& field) { Fill(field, seed); }, row);
}

template <class T> void Fill(T& v, uint64_t& seed) {
    using namespace rowtraits;
    // Each call advances the shared seed; the multiplier is odd, so different seeds give different
    // products even though the multiplication wraps at 64 bits.
    uint64_t s = ++seed * 0x9E3779B97F4A7C15ull;
    if constexpr (kIsRecord<T>) {
        FillRecord(v, seed);
    } else if constexpr (kIsList<T>) {
        v.resize(1 + s % 3);
        for (auto& e : v) Fill(e, seed);
    } else if constexpr (kIsMap<T> || kIsSet<T>) {
        v.clear();
        // Equal keys collapse, so the container may end up with fewer entries than the loop has
        // passes, but at least one.
        for (uint64_t i = 0; i < 1 + s % 3; ++i) {
            typename T::key_type key{};
            Fill(key, seed);
            if constexpr (kIsMap<T>) Fill(v[key], seed);
            else v.insert(key);
        }
    } else if constexpr (std::is_same_v<T, std::string>) {
        v = "值" + std::to_string(s % 100000);
    } else if constexpr (std::is_same_v<T, Bytes>) {
        // The closing 0 byte shows up a codec that would stop at a terminator.
        v = Bytes{static_cast<uint8_t>(s), static_cast<uint8_t>(s >> 8), 0};
    } else if constexpr (std::is_same_v<T, BoolValue> || std::is_same_v<T, bool>) {
        v = (s >> 7) & 1;
    } else if constexpr (std::is_same_v<T, char16_t>) {
        // Stays within 1 to 255, never 0.
        v = static_cast<char16_t>(1 + s % 255);
    } else if constexpr (std::is_floating_point_v<T>) {
        // Eighths from -12500 to 12499.875 are exact in float and double, so equality holds after
        // a round trip.
        v = static_cast<T>(static_cast<int64_t>(s % 200000) - 100000) / 8;
    } else {
        v = static_cast<T>(s >> 3);
    }
}

} // namespace rowfill
