// One needed or auxiliary item of an element-soul step: its item type, how many the hero
// owns (counted when the record was built), how many are needed. The enhancement window
// (souls/) builds these for its material and auxiliary grids; its requirement cell and the
// growth folder's needItem cell draw them.
#pragma once

#include <cstdint>

#include "ui/UIItemData.h"

class elemIntensifyData : public CodeShare::UIItemData {
public:
    uint32_t itemTypeID = 0;
    uint32_t itemCount = 0;  // the hero's bag count when the record was built
    uint32_t itemNum = 0;    // needed count
    uint32_t itemQuality = 0;
    uint32_t isUse = 1;
    // A WING_FORGE_ITEM_TYPE value (the growth folder's option kinds: 0 none, 1 luck, 2 protect);
    // no window sets it.
    uint32_t itemType = 0;
};
