// A list record of a lucky-draw prize: a display-only item and its count.
#pragma once

#include <cstdint>
#include <memory>

#include "data/ports/ItemPort.h"
#include "ui/UIItemData.h"

class LotterySlotData : public CodeShare::UIItemData {
public:
    std::shared_ptr<LookupItem> item;
    uint32_t itemnum = 0;
};
