// Where an item lies: the kind of its container (equipment, bag, warehouse, extension bag
// i at 3 + i) or a display item that no container holds.
#pragma once

#include <cstdint>

enum class ItemSlotType : uint32_t {
    ItemSlotEquipType = 0,
    ItemSlotBagType = 1,
    ItemSlotBankType = 2,
    ItemSlotBagExTypeBegin = 3,
    ItemSlotBagExTypeEnd = 8,
    ItemSlotTypeCount = 9,
    ItemSlotFakeType = 10,
};
