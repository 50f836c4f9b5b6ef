// An eagle's attribute value as the tips and the shops show it: a type of 1001 to 1999 (not a
// whole thousand) takes its share of the hero's Control potential and is rounded down; any
// other value is shown as it is.
#pragma once

#include <cstdint>

namespace EagleAttributes {

double ShownValue(uint32_t type, double value);

} // namespace EagleAttributes
