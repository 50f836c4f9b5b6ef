// The plain tips of a growth record's item, which the growth cells and views show alike.
#pragma once

#include <memory>

class Item;

namespace EquipGrowthCellParts {

// The item's plain tips (open type None); nothing without an item.
void ShowPlainTips(const std::shared_ptr<Item>& item);

} // namespace EquipGrowthCellParts
