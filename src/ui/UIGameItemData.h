// A list record of a game item or a currency amount: the item (may be null), or the currency
// kind with its value.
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
    ChequeType chequeType{};
    uint64_t chequeValue = 0;
};

} // namespace CodeShare
