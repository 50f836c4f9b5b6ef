// An item: so far the display-only kind (an item record with its prototype, shown in offers
// and lists but never kept in the hero's containers) and the quality colours of the gain
// prompts' mark-up. The item issues add the rest of the item class.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/ObjGUID.h"
#include "features/items/records/inst_item_prop.h"

class ItemPrototype;

class Item {
public:
    // The colour code of a quality (six hexadecimal digits), for "[" + colour + "]" mark-up.
    static std::string GetItemQualityColorStr(uint32_t quality);

    // A display item of that type and count with its owner; null when the type has no
    // prototype. The record holds only the type and count until it is loaded.
    static std::shared_ptr<Item> FakeFromItemTypeID(uint32_t itemTypeID, uint32_t count, ObjGUID owner);
    // A display item built from a loaded record; null without a record or a prototype.
    static std::shared_ptr<Item> FakeFromItemProp(std::shared_ptr<inst_item_prop> prop);

    const ItemPrototype* Prototype() const { return mPrototype; }
    inst_item_prop& ItemProp() { return *mProp; }
    const inst_item_prop& ItemProp() const { return *mProp; }
    ObjGUID Owner() const { return mOwner; }

private:
    Item(const ItemPrototype* prototype, std::shared_ptr<inst_item_prop> prop, ObjGUID owner)
        : mPrototype(prototype), mProp(std::move(prop)), mOwner(owner) {}

    const ItemPrototype* mPrototype;
    std::shared_ptr<inst_item_prop> mProp;
    ObjGUID mOwner;
};
