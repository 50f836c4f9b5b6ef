// Strict decimal numbers in texts (link targets, marker names): the whole text, decimal
// digits only with a leading "-" allowed for signed types, and within the type's range.
// Anything else is "not a number"; nothing throws.
#pragma once

#include <charconv>
#include <optional>
#include <string_view>
#include <type_traits>

namespace CodeShare {

template <class T> std::optional<T> ParseDecimal(std::string_view text) {
    static_assert(std::is_integral_v<T> && !std::is_same_v<T, bool>);
    if (text.empty() || text[0] == '+') return std::nullopt;
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, 10);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// A decimal floating-point number (optional "-", digits, point, exponent), the whole text.
std::optional<float> ParseDecimalFloat(std::string_view text);

} // namespace CodeShare
