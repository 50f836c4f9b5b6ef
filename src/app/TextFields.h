// Splitting and trimming of small text records (config lines, version lists, the update
// site's one-line records), and the hexadecimal digits of colours and keys.
#pragma once

#include <string_view>
#include <vector>

// The pieces of `text` between each `separator`, empty pieces included (a text without the
// separator is one piece; an empty text is one empty piece).
std::vector<std::string_view> SplitText(std::string_view text, char separator);

// `text` without the characters of `blanks` at either end.
std::string_view TrimText(std::string_view text, std::string_view blanks = " \t\r\n\v\f");

// The value of one hexadecimal digit, either case; -1 for any other character.
int HexDigitValue(char c);
