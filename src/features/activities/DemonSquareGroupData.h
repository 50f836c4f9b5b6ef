// One level band of the red fortress: the lowest hero level and the highest (-1: no upper
// bound). A record stand-in until the activities' join window and its band cells are built.
#pragma once

#include <cstdint>

#include "ui/UIItemData.h"

class DemonSquareGroupData : public CodeShare::UIItemData {
public:
    uint32_t lowLv = 0;
    int32_t hightLv = -1;
};
