// Strings as the text dumps and the log print them. QuotedText: in double quotes, with "\\"
// and "\"" escaped and the bytes below 0x20 and 0x7F as \xHH; other bytes (UTF-8 among them)
// as they are. OneLineText: line breaks as \n and \r, the other bytes below 0x20 and 0x7F (NUL
// among them) as \xHH, so that a text from outside (a server's, a file's) stays on its one
// whole line; the log writes every line through it. IsOneLine: nothing to escape.
#pragma once

#include <string>
#include <string_view>

namespace plaf {

std::string QuotedText(std::string_view text);
std::string OneLineText(std::string_view text);
bool IsOneLine(std::string_view text);

} // namespace plaf
