// Small helpers shared by the facade's look-up files: the three key spaces and a
// composite format that never throws on a downloaded text.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/StringBuilderManager.h"

namespace lookuptext {

// A BASE_TEXT text by its 32-bit id.
std::string Base(uint32_t id);
// A CLIENT_TEXT text by its 32-bit id.
std::string Client(uint32_t id);
// `format` filled from `args`; a malformed format is logged as a warning and shown as it is.
std::string Fill(const std::string& format, const std::vector<FormatArg>& args);
// The file name of a path without directory and extension.
std::string FileStem(const std::string& path);

} // namespace lookuptext
