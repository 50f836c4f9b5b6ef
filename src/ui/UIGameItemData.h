// A list record of a game item or a currency amount: the item (may be null), or the currency
// kind with its value; with the cell's reward and name marks, its bag index and, for a
// demand cell, the type asked for with the counts demanded and held.
#pragma once

#include <cstdint>
#include <memory>

#include "data/ChequeType.h"
#include "data/ports/ItemPort.h"
#include "ui/UIItemData.h"

namespace CodeShare {

class UIGameItemData : public UIItemData {
public:
    std::shared_ptr<LookupItem> pItem;
    uint64_t chequeValue = 0;
    ChequeType chequeType{};
    bool bReward = false;
    bool bShowName = true;
    uint32_t itemBagIdx = 0;
    uint32_t itemDemand = 0;
    uint32_t itemHaveCount = 0;
    bool bShowDemandCount = false;
    uint32_t itemTypeID = 0;
};

} // namespace CodeShare
