// A needed item of a growth level: one option of the needed-items list, shared by the growth
// windows. The constructor leaves every field at 0 or false.
#pragma once

#include <cstdint>

#include "ui/UIItemData.h"

enum class WING_FORGE_ITEM_TYPE : uint32_t {
    NONE = 0,
    LUCK = 1,     // the luck item
    PROTECT = 2,  // the protection item
};

class ConsumeItemData : public CodeShare::UIItemData {
public:
    uint32_t itemId = 0;     // item type id of the needed item
    uint32_t itemCount = 0;  // needed count
    uint32_t quality = 0;    // quality shown by the cell; no window sets it
    uint32_t iconId = 0;     // no window sets or reads it
    uint32_t rate = 0;       // success rate in percent that the option gives
    uint32_t mark = 0;       // the growth row's pick flag: 1 = the player picks one option
    WING_FORGE_ITEM_TYPE itemType = WING_FORGE_ITEM_TYPE::NONE;
    bool isChoosed = false;
};
