// Texts of the instance panels and result windows: a table text formatted with its
// arguments, and a label's text.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/StringBuilderManager.h"
#include "platform/ObjectRef.h"

namespace plaf {
class Label;
}

namespace InstanceText {
// Text `id` of the tables formatted with the arguments (shown as written when it does not format).
std::string Text(uint64_t id, const std::vector<FormatArg>& args = {});
// Nothing without a label.
void SetText(const plaf::Ref<plaf::Label>& label, std::string text);
} // namespace InstanceText
