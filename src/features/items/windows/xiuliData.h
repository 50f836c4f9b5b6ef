// The record of a bag window cell: the item (or none), the repair mode with its NPC, and
// the tip flags of a cell shown beside an NPC shop.
#pragma once

#include <memory>

#include "app/ObjGUID.h"
#include "ui/UIItemData.h"

class Item;

class xiuliData : public CodeShare::UIItemData {
public:
    xiuliData(bool show, ObjGUID guid, std::shared_ptr<Item> item, bool npcstorebag)
        : isShow(show), isNpcStoreBag(npcstorebag), npcGUID(guid), _data(std::move(item)) {}

    bool isShow = false;  // repair mode
    bool isShowTips = true;
    bool isSelectItem = false;
    bool isNpcStoreBag = false;
    ObjGUID npcGUID;  // the repair NPC
    std::shared_ptr<Item> _data;
};
