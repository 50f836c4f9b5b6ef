// One entry of an item list shown in a window: a display item and a count shown apart from
// it. Built empty or with both; its users fill the fields.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "features/items/Item.h"
#include "ui/UIItemData.h"

class ItemDataInfo : public CodeShare::UIItemData {
public:
    ItemDataInfo() = default;
    ItemDataInfo(std::shared_ptr<Item> pItem, uint32_t count) : item(std::move(pItem)), itemCount(count) {}

    std::shared_ptr<Item> item;
    uint32_t itemCount = 0;
};
