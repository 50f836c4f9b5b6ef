// One level group of the ticket level-range table in the item tips: the group number (from
// 1), its lower level, the upper level shown with it, and the number of the group that
// applies (0 for none).
#pragma once

#include <cstdint>

#include "ui/UIItemData.h"

class VossaGroupData : public CodeShare::UIItemData {
public:
    int32_t isture = 0;
    int32_t ItemLv = 0;  // not read by the cell
    int32_t lv = 0;
    uint32_t lowLv = 0;
    uint32_t hightLv = 0;
};
