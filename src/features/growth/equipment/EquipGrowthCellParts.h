// What the append and evolution cells draw alike: the size sprite of the ornaments' rule,
// the wear marks of the growth cells, and the plain tips of a record's item.
#pragma once

#include <memory>

#include "platform/ObjectRef.h"

class Item;
class WearCheck;
namespace plaf {
class GameObject;
class Sprite;
}

namespace EquipGrowthCellParts {

// The width of `size` (when bound): the ornaments' rule for equipment, else the frame's width.
void SetSize(const plaf::Ref<plaf::Sprite>& size, const plaf::Ref<plaf::Sprite>& quality, const Item& item);
// The career check, then the attribute check, on the marks.
void CheckWear(WearCheck& wear, const std::shared_ptr<Item>& item, const plaf::Ref<plaf::GameObject>& careerLimitObj,
               const plaf::Ref<plaf::GameObject>& attLimitObj);
// The item's plain tips (open type None); nothing without an item.
void ShowPlainTips(const std::shared_ptr<Item>& item);

} // namespace EquipGrowthCellParts
