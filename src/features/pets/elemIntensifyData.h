// A material of an element-soul stage: its item type, the hero's bag count when the window
// built the record, the needed count. The element-soul window builds these for its material
// grids; the growth folder's needItem cell draws them.
#pragma once

#include <cstdint>

#include "ui/UIItemData.h"

class elemIntensifyData : public CodeShare::UIItemData {
public:
    uint32_t itemTypeID = 0;
    uint32_t itemCount = 0;  // the hero's bag count when the record was built
    uint32_t itemNum = 0;    // needed count
    uint32_t itemQuality = 0;
    uint32_t isUse = 0;
    // A WING_FORGE_ITEM_TYPE value (the growth folder's option kinds: 0 none, 1 luck, 2 protect).
    uint32_t itemType = 0;
};
