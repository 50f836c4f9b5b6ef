// The regenerate table's row of an item, and the attribute line the regenerate and evolution
// views draw from it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

class EquipRegenerate;
class Item;

namespace EquipRegenerateRows {

// The row of key `forgeLevel` + the item's regenerate type x 1000; null without one.
const EquipRegenerate* RowOf(const Item& item, uint32_t forgeLevel);
// The row by the forge level the item was last regenerated at.
const EquipRegenerate* RegenerateRowOf(const Item& item);
// "{0}+{1}" of the attribute type attType[attrIdx] with that value; none (logged) when the
// index is past the row's list.
std::optional<std::string> AttributeLine(const EquipRegenerate& row, int32_t attrIdx, float value);

} // namespace EquipRegenerateRows
