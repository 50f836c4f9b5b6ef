// Writing code points as UTF-8, and counting the characters of a UTF-8 text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace plaf {

// Appends the UTF-8 bytes of one code point.
void AppendUtf8(std::string& out, char32_t cp);

// The characters of a UTF-8 text: its bytes that do not continue a sequence.
size_t Utf8Length(std::string_view text);

} // namespace plaf
