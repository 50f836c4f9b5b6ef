#include "features/items/Item.h"

#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataIcons.h"
#include "data/rows/ItemRows.h"

namespace {
const ItemPrototype* PrototypeOf(uint32_t itemTypeID) { return DBMgr::Instance().tblItemPrototype->GetEntry(itemTypeID); }
} // namespace

std::string Item::GetItemQualityColorStr(uint32_t quality) { return DataIcons::GetQualityColorString(quality); }

std::shared_ptr<Item> Item::FakeFromItemTypeID(uint32_t itemTypeID, uint32_t count, ObjGUID owner) {
    const ItemPrototype* prototype = PrototypeOf(itemTypeID);
    if (!prototype) return nullptr;
    auto prop = std::make_shared<inst_item_prop>();
    prop->itemTypeID = itemTypeID;
    prop->itemCount = count;
    return std::shared_ptr<Item>(new Item(prototype, std::move(prop), owner));
}

std::shared_ptr<Item> Item::FakeFromItemProp(std::shared_ptr<inst_item_prop> prop) {
    if (!prop) return nullptr;
    const ItemPrototype* prototype = PrototypeOf(prop->itemTypeID);
    if (!prototype) return nullptr;
    return std::shared_ptr<Item>(new Item(prototype, std::move(prop), ObjGUID::ObjGUID_NULL));
}
