// One ticket level group of the item tips: the group number (from 1), its level range and
// the group that applies (0 for none). A record stand-in until the item cells are built.
#pragma once

#include <cstdint>

#include "ui/UIItemData.h"

class VossaGroupData : public CodeShare::UIItemData {
public:
    int32_t isture = 0;
    int32_t ItemLv = 0;
    int32_t lv = 0;
    uint32_t lowLv = 0;
    uint32_t hightLv = 0;
};
