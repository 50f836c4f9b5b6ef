// Conversions between UTF-8 text and UTF-16 code units, for readers that count positions
// in 16-bit units.
#pragma once

#include <string>
#include <string_view>

namespace utf16 {

// Malformed UTF-8 becomes U+FFFD; code points above U+FFFF become surrogate pairs.
std::u16string FromUtf8(std::string_view text);
// A lone surrogate becomes U+FFFD.
std::string ToUtf8(std::u16string_view units);

} // namespace utf16
