// Strings as the text dumps print them: in double quotes, with "\\" and "\"" escaped and the
// bytes below 0x20 and 0x7F as \xHH; other bytes (UTF-8 among them) as they are.
#pragma once

#include <string>
#include <string_view>

namespace plaf {

std::string QuotedText(std::string_view text);

} // namespace plaf
