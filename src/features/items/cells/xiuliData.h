// The record of the bag, equipment-bar and NPC-shop bag cells: the item (none for an empty
// equipment slot), the repair mode with its repair NPC, and the NPC shop's tip and batch-sale
// flags.
#pragma once

#include <memory>

#include "app/ObjGUID.h"
#include "ui/UIItemData.h"

class Item;

class xiuliData : public CodeShare::UIItemData {
public:
    xiuliData(bool show, ObjGUID guid, std::shared_ptr<Item> item, bool npcstorebag)
        : isShow(show), isNpcStoreBag(npcstorebag), npcGUID(guid), _data(std::move(item)) {}

    bool isShow = false;       // repair mode: equipment gets the border, and the button when it wears out
    bool isShowTips = true;    // in the NPC shop: whether the next click opens the tips
    bool isSelectItem = false; // chosen for the NPC shop's batch sale
    bool isNpcStoreBag = false;
    ObjGUID npcGUID;  // the repair NPC (the null id from the NPC shop)
    std::shared_ptr<Item> _data;
};
