/*
 * Parses a whole text as one finite float.
 */
#include "ui/DecimalParse.h"

#include <cmath>

namespace CodeShare {

std::optional<float> ParseDecimalFloat(std::string_view text) {
    if (text.empty() || text[0] == '+') return std::nullopt;
    float value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    // from_chars stops at the first foreign character and accepts "inf" and "nan", so "1.5x" and
    // both words are turned down here.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

} // namespace CodeShare
