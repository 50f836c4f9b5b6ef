// The size of an item's model frame in the bag cells, from two global values: one lists
// item classes, the other, with a stride in its value, the size percentages; the k-th
// (1-based) listed class takes entry stride x k (1-based) of the percentages.
#pragma once

#include <cstdint>
#include <optional>

#include "data/rows/GlobalValueId.h"

namespace BagCellSize {
// The percentage for `key` (the last listed position wins); none when the key is not listed
// or its entry lies past the list.
std::optional<float> Percent(global_value_Id classes, global_value_Id sizes, uint32_t key);
} // namespace BagCellSize
