// The hero's items a chat line can link, as the chat window and the friends window list
// them: the worn ones, then the bag's own cells, then the warehouse's, each from slot 0.
#pragma once

#include "ui/UIItemData.h"

class ItemStorage;

namespace social {

// Fills `items` (emptied first) from `storage`; every walk ends within its container's cells.
void CollectLinkableItems(const ItemStorage& storage, CodeShare::UIItemDataList& items);

} // namespace social
