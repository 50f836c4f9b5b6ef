// One source of an item (a row of the source table) as a list record: the item source
// window's list and the item tips' source list bind these.
#pragma once

#include <cstdint>
#include <utility>

#include "data/rows/ItemSourceRows.h"
#include "ui/UIItemData.h"

class JumpSourceItemData : public CodeShare::UIItemDataT<JumpSourceItem> {
public:
    JumpSourceItemData() = default;
    explicit JumpSourceItemData(JumpSourceItem row) : UIItemDataT(std::move(row)) {}

    // The item type id the source is for; the item tips set it, the source window leaves 0.
    uint32_t id = 0;
};
