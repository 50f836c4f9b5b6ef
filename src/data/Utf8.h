// UTF-8 clean-up for decoded strings.
#pragma once

#include <string>
#include <string_view>

namespace utf8 {

// Returns `bytes` with every malformed sequence replaced by U+FFFD (one replacement per
// maximal ill-formed subpart, as the Unicode standard recommends). Never fails.
std::string Sanitize(std::string_view bytes);

} // namespace utf8
