// Writing code points as UTF-8.
#pragma once

#include <string>

namespace plaf {

// Appends the UTF-8 bytes of one code point.
void AppendUtf8(std::string& out, char32_t cp);

} // namespace plaf
