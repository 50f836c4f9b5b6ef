// The width of an item cell's size sprite, from two global values: one lists keys (sub
// classes or third classes), the other, with a stride in its `value`, the size percentages;
// the key at position i (from 0) takes element stride x (i + 1) - 1 of the percentages, and a
// later match overrides an earlier one.
#pragma once

#include <cstdint>
#include <optional>

#include "data/rows/GlobalValueId.h"

class Item;
namespace plaf {
class Sprite;
}

namespace CellSize {
// The percentage for `key`; none when the key is not listed. A matched element past the
// percentages' list gives none and logs one warning (the size step is then skipped).
std::optional<float> Percent(global_value_Id classes, global_value_Id sizes, uint32_t key);

// trunc((percent / 100) x frameWidth) in single precision.
int Scaled(float percent, int frameWidth);

// The necklace-and-ring rule of the item cells: only when `size` exists and the item has an
// equipment prototype. A necklace or ring (sub class 8 or 9) takes its percentage of
// `frameWidth` from global values 262 and 263 (the width is left as it was without a
// usable match); any other equipment takes `frameWidth` itself.
void SetOrnamentSize(plaf::Sprite* size, const Item& item, int frameWidth);
} // namespace CellSize
