// The list records of the refine window's bag list and of the element stage buttons.
#pragma once

#include <cstdint>
#include <memory>

#include "ui/UIItemData.h"

class Item;

// One bag stack of the refine window: the hero's item (not owned), its count less what the
// store reserves, and whether its cell plays the highlight.
class ReStoneItemBagData : public CodeShare::UIItemData {
public:
    std::shared_ptr<Item> item;
    uint32_t itemCount = 0;
    bool targetPropsState = false;
};

// One stage of an element item: its 1-based number and the item.
class PhaseData : public CodeShare::UIItemData {
public:
    uint32_t num = 0;
    std::shared_ptr<Item> _item;
};
