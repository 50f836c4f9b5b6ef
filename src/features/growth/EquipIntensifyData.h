// The enhancement view's list record: the item and the level its cells show.
#pragma once

#include <cstdint>
#include <memory>

#include "ui/UIItemData.h"

class Item;

class EquipIntensifyData : public CodeShare::UIItemData {
public:
    EquipIntensifyData() = default;
    EquipIntensifyData(std::shared_ptr<Item> item, uint32_t forgeLv) : item(std::move(item)), forgeLv(forgeLv) {}

    std::shared_ptr<Item> item;
    uint32_t forgeLv = 0;
};
