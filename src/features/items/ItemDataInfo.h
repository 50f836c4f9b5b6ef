// One entry of an item list shown in a window: a display item and its count.
#pragma once

#include <cstdint>
#include <memory>

#include "features/items/Item.h"

struct ItemDataInfo {
    std::shared_ptr<Item> item;
    uint32_t itemCount = 0;
};
