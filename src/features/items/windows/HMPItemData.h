// The list records of the quick-potion view and of the selectable item cells: a potion entry
// (its count in the bag, its type and the spell it casts), and a game item record that can be
// chosen.
#pragma once

#include <cstdint>
#include <memory>

#include "ui/UIGameItemData.h"
#include "ui/UIItemData.h"

class Item;

class HMPItemData : public CodeShare::UIItemData {
public:
    uint32_t num = 0;     // the count in the bag
    uint32_t ID = 0;
    uint32_t itemId = 0;  // the item type id
    std::shared_ptr<Item> _item;
    uint32_t spellId = 0;
    uint32_t spellLevel = 0;
};

class UIGameSelectItemData : public CodeShare::UIGameItemData {
public:
    bool canSelect = false;
    bool isSelect = false;
};

class EquipeStrenthItemData : public UIGameSelectItemData {
public:
    uint32_t num = 0;
    uint32_t itemId = 0;
};
