// Bit sets stored in one saved integer (the hide options, the auto pick-up categories): each
// flag is an enumerator holding its bit.
#pragma once

#include <cstdint>
#include <type_traits>

namespace setting_flags {

template <class Bit>
    requires std::is_enum_v<Bit>
constexpr bool Has(int32_t value, Bit bit) {
    return (value & static_cast<int32_t>(bit)) != 0;
}

// Sets or clears that bit only.
template <class Bit>
    requires std::is_enum_v<Bit>
constexpr void Set(int32_t& value, Bit bit, bool on) {
    if (on)
        value |= static_cast<int32_t>(bit);
    else
        value &= ~static_cast<int32_t>(bit);
}

} // namespace setting_flags
