// Texts of the instance panels and result windows: a table text formatted with its arguments
// (labels take them through plaf::SetText).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/StringBuilderManager.h"

namespace InstanceText {
// Text `id` of the tables formatted with the arguments (shown as written when it does not format).
std::string Text(uint64_t id, const std::vector<FormatArg>& args = {});
} // namespace InstanceText
