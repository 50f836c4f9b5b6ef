// One level band of an instance: the lowest hero level and the highest (-1: no upper bound).
// The band cells of the instance join window and of the Red Fortress item tips draw it.
#pragma once

#include <cstdint>

#include "ui/UIItemData.h"

class DemonSquareGroupData : public CodeShare::UIItemData {
public:
    uint32_t lowLv = 0;
    int32_t hightLv = -1;
};
