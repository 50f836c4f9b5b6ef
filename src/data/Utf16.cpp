/*
 * Converts text both ways between UTF-8 and UTF-16 units. Decoding relies on utf8::Sanitize having
 * repaired the input, so its loop needs no error branches; encoding does its own check for
 * unpaired surrogates.
 */
#include "data/Utf16.h"

#include <cstdint>

#include "data/Utf8.h"
#include "platform/Utf8Encode.h"

namespace utf16 {

std::u16string FromUtf8(std::string_view text) {
    // After the clean-up every sequence is well formed.
    std::string clean = utf8::Sanitize(text);
    std::u16string out;
    out.reserve(clean.size());
    for (size_t i = 0; i < clean.size();) {
        auto b = static_cast<uint8_t>(clean[i]);
        uint32_t cp;
        size_t len;
        if (b < 0x80) cp = b, len = 1;
        else if (b < 0xE0) cp = b & 0x1F, len = 2;
        else if (b < 0xF0) cp = b & 0x0F, len = 3;
        else cp = b & 0x07, len = 4;
        for (size_t k = 1; k < len && i + k < clean.size(); ++k) cp = (cp << 6) | (static_cast<uint8_t>(clean[i + k]) & 0x3F);
        i += len;
        if (cp >= 0x10000) {
            // For U+1F600 the remainder is 0xF600: its upper bits (0x3D) give 0xD83D and its low
            // ten (0x200) give 0xDE00.
            cp -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (cp >> 10));
            out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
    }
    return out;
}

std::string ToUtf8(std::u16string_view units) {
    std::string out;
    out.reserve(units.size());
    for (size_t i = 0; i < units.size(); ++i) {
        uint32_t u = units[i];
        // The bounds test comes before the look at the next unit, so a high surrogate ending the
        // text is treated as unpaired.
        if (u >= 0xD800 && u < 0xDC00 && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] < 0xE000) {
            plaf::AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (units[i + 1] - 0xDC00));
            ++i;
        } else if (u >= 0xD800 && u < 0xE000) {
            plaf::AppendUtf8(out, 0xFFFD);
        } else {
            plaf::AppendUtf8(out, u);
        }
    }
    return out;
}

} // namespace utf16
