// A record of the restore cell: one item given by type, quality, count and forge level.
#pragma once

#include <cstdint>

#include "features/items/model/ItemSlotType.h"
#include "ui/UIItemData.h"

class EquipRestoreData : public CodeShare::UIItemData {
public:
    uint32_t type = 0;
    ItemSlotType slotType{};
    uint32_t slotId = 0;
    uint32_t itemid = 0;  // item type id
    uint32_t itemQuality = 0;
    uint32_t itemCount = 0;
    uint32_t forgeLv = 0;
};
