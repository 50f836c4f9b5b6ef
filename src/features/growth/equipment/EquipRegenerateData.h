// A list record carrying an item with a copy of its regenerated attribute (index and value).
#pragma once

#include <cstdint>
#include <memory>

#include "ui/UIItemData.h"

class Item;

class EquipRegenerateData : public CodeShare::UIItemData {
public:
    EquipRegenerateData() = default;
    EquipRegenerateData(std::shared_ptr<Item> item, int32_t attrIdx, float attrVal)
        : item(std::move(item)), attrIdx(attrIdx), attrVal(attrVal) {}

    // The record of the item with copies of its present attribute.
    static std::shared_ptr<EquipRegenerateData> Of(const std::shared_ptr<Item>& item);

    std::shared_ptr<Item> item;
    int32_t attrIdx = 0;
    float attrVal = 0;
};
