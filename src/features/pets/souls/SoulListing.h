// The bag listing of the soul windows: every element item of the hero's bag in slot order,
// then empty entries up to the bag capacity.
#pragma once

#include <functional>
#include <memory>

#include "ui/UIItemData.h"

class Item;

namespace SoulListing {
// Fills `list` (emptied first); `each` sees every listed item with its bag slot. Returns how
// many items were listed.
size_t ListBagElementItems(CodeShare::UIItemDataList& list,
                           const std::function<void(const std::shared_ptr<Item>& item, uint32_t slot)>& each = {});
} // namespace SoulListing
