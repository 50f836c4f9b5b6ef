// The append view's list record: the item and its append level (the wing append level for a
// wing, else the equipment append level).
#pragma once

#include <cstdint>
#include <memory>

#include "ui/UIItemData.h"

class Item;

class EquipAppendData : public CodeShare::UIItemData {
public:
    EquipAppendData() = default;
    EquipAppendData(std::shared_ptr<Item> item, uint32_t appendLv) : item(std::move(item)), appendLv(appendLv) {}

    // The record of the item with its present append level.
    static std::shared_ptr<EquipAppendData> Of(const std::shared_ptr<Item>& item);

    std::shared_ptr<Item> item;
    uint32_t appendLv = 0;
};
