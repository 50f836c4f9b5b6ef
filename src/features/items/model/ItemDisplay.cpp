// The display items: made from a type id and count or from a record, the list records of
// item cells, the pieces of another player's equipment, and the growth previews.
#include "features/items/Item.h"

#include "buffer/NetBuffer.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/TextUnpacker.h"
#include "data/rows/GrowthRows.h"
#include "data/rows/ItemRows.h"
#include "ui/UIGameItemData.h"

namespace {

// Type ids up to this one are currencies (ChequeType numbers).
constexpr uint32_t kLastChequeTypeID = 22;

// A single excellent index: what marks an appearance piece as excellent.
SharedList<uint8_t> FirstExcellentIndex() { return std::make_shared<std::vector<uint8_t>>(std::vector<uint8_t>{0}); }

} // namespace

// Builds a bare record and hands it to FakeFromItemProp. Currency numbers are first turned into
// the type id of their item. An id without a prototype makes the call fail there and leaves
// `pItem` null.
bool Item::FakeFromItemTypeID(uint32_t itemTypeID, uint32_t itemCount, std::shared_ptr<Item>& pItem, uint32_t itemOwner) {
    if (itemTypeID <= kLastChequeTypeID) itemTypeID = DataManager::GetChequeItemTypeID(itemTypeID, true);
    auto prop = std::make_shared<inst_item_prop>();
    prop->itemTypeID = itemTypeID;
    prop->itemCount = itemCount;
    prop->itemOwner = itemOwner;
    if (const ItemPrototype* proto = DataManager::GetItemPrototype(itemTypeID)) prop->itemRichValue = proto->itemRichValue;
    return FakeFromItemProp(std::move(prop), pItem);
}

// Null when the id has no prototype or the item cannot be set up, so callers must check the
// result.
std::shared_ptr<Item> Item::FakeFromItemTypeID(uint32_t itemTypeID, uint32_t itemCount, uint32_t itemOwner) {
    std::shared_ptr<Item> item;
    FakeFromItemTypeID(itemTypeID, itemCount, item, itemOwner);
    return item;
}

// `pItem` is cleared first and filled only at the end, so on failure the caller finds null and not
// its former item or a half-built one.
bool Item::FakeFromItemProp(std::shared_ptr<inst_item_prop> itemProp, std::shared_ptr<Item>& pItem) {
    pItem.reset();
    const ItemPrototype* proto = itemProp ? DataManager::GetItemPrototype(itemProp->itemTypeID) : nullptr;
    if (!proto) return false;
    auto item = std::make_shared<Item>();
    item->m_itemSlotType = ItemSlotType::ItemSlotFakeType;
    if (!item->Fake(proto, std::move(itemProp))) return false;
    pItem = std::move(item);
    return true;
}

std::shared_ptr<Item> Item::FakeFromItemProp(std::shared_ptr<inst_item_prop> itemProp) {
    std::shared_ptr<Item> item;
    FakeFromItemProp(std::move(itemProp), item);
    return item;
}

// For a currency, number and amount are kept in the cheque fields before the id is replaced by
// that of its item; after the replacement the original number would be lost. Null when the item
// cannot be made.
std::shared_ptr<CodeShare::UIGameItemData> Item::CreateGameItemData(uint32_t itemTypeID, uint32_t itemCount, bool isReward,
                                                                    bool isShowName, uint32_t bagidx) {
    auto data = std::make_shared<CodeShare::UIGameItemData>();
    if (itemTypeID <= kLastChequeTypeID) {
        data->chequeType = static_cast<ChequeType>(itemTypeID);
        data->chequeValue = itemCount;
        itemTypeID = DataManager::GetChequeItemTypeID(itemTypeID, true);
    }
    std::shared_ptr<Item> item;
    if (!FakeFromItemTypeID(itemTypeID, itemCount, item, 0)) return nullptr;
    data->bReward = isReward;
    data->bShowName = isShowName;
    data->pItem = std::move(item);
    data->itemBagIdx = bagidx;
    return data;
}

// The variant for cells that compare a demand with what is owned: `itemCount` becomes the demand
// and also the count of the display item. Unlike CreateGameItemData it fills no cheque fields.
std::shared_ptr<CodeShare::UIGameItemData> Item::CreateGameItemDatapProp(uint32_t itemTypeID, uint32_t itemCount,
                                                                         uint32_t itemHaveCount, bool isReward,
                                                                         bool isShowName, uint32_t bagidx) {
    std::shared_ptr<Item> item;
    if (!FakeFromItemTypeID(itemTypeID, itemCount, item, 0)) return nullptr;
    auto data = std::make_shared<CodeShare::UIGameItemData>();
    data->itemTypeID = itemTypeID;
    data->itemDemand = itemCount;
    data->itemHaveCount = itemHaveCount;
    data->bReward = isReward;
    data->bShowName = isShowName;
    data->pItem = std::move(item);
    data->itemBagIdx = bagidx;
    return data;
}

// Other players' pieces arrive as id, forge level and an excellent flag. The flag becomes a
// one-entry index list, enough for IsExcellent to answer true; its index 0 does not tell which
// attribute the piece has. The flag changes nothing on items other than equipment and wings.
std::shared_ptr<Item> Item::MakeAppearenceItem(uint32_t itemTypeID, uint32_t forgeLevel, bool excellent) {
    std::shared_ptr<Item> item;
    if (!FakeFromItemTypeID(itemTypeID, 0, item, 0)) return nullptr;
    inst_item_prop& prop = *item->m_itemProp;
    prop.itemEquipForgeLevel = forgeLevel;
    if (excellent) {
        if (item->IsItemClass(ItemClass::Equip)) prop.itemEquipExcellentAttrIdxs = FirstExcellentIndex();
        else if (item->IsItemClass(ItemClass::Wing)) prop.itemWingExcellentAttrIdxs = FirstExcellentIndex();
    }
    return item;
}

// `slot` is set even when the result is false, and the record has then been read all the same, so
// a caller can go on with the next piece.
bool Item::LoadAppearenceItem(NetBuffer& pck, std::shared_ptr<Item>& item, uint32_t& slot) {
    const AppearenceRecord record = AppearenceRecord::Read(pck);
    slot = record.slot;
    item = MakeAppearenceItem(record.itemTypeID, record.forgeLevel, record.excellent);
    return item != nullptr;
}

bool Item::LoadAppearenceItem(TextUnpacker& unpacker, std::shared_ptr<Item>& item, uint32_t& slot) {
    // The fields are read into locals one by one because the text holds them in this order. Calls
    // placed in an argument list could run in any order and mix up the fields.
    slot = unpacker.UnpackUInt32();
    const uint32_t itemTypeID = unpacker.UnpackUInt32();
    const uint32_t forgeLevel = unpacker.UnpackUInt32();
    const bool excellent = unpacker.UnpackBool();
    item = MakeAppearenceItem(itemTypeID, forgeLevel, excellent);
    return item != nullptr;
}

// --- growth previews ---

float Item::GetItemStrengthGrowRichValue(uint32_t growLv, const ItemPrototype* proto) {
    // Sums the rich value gained from growth level 1 up to `growLv`. For attach type 6 and level 3
    // these are rows 601 to 603; level 0 matches no row and gives 0.
    if (!proto) return 0;
    // The rows of keys a x 100 + 1 to a x 100 + growLv, walked in the sorted table.
    const auto& rows = DBMgr::Instance().tblStrenValue->GetSortTable();
    const uint64_t base = uint64_t{proto->itemAttachType} * 100;
    float sum = 0;
    for (size_t i = rows.LowerBound(base + 1); i < rows.size() && rows.KeyAt(i) <= base + growLv; ++i)
        sum += static_cast<float>(rows.At(i).Value);
    return sum;
}

// Sets the rich value back to the prototype's, without any growth share; SetFakeItemInfoByBaseItem
// replaces it afterwards.
void Item::SetFakeItemBaseAndGrowInfo(uint32_t growLv) {
    if (!m_itemProp || !IsItemClass(ItemClass::Equip)) return;
    m_itemProp->itemEquipGrowLevel = growLv;
    m_itemProp->itemRichValue = m_pItemProto->itemRichValue;
}

void Item::SetFakeItemYunLingInfoByItem(const Item& item) {
    if (m_itemProp && item.m_itemProp) m_itemProp->itemEquipYunLingInfos = item.m_itemProp->itemEquipYunLingInfos;
}

// Previews this item as the base item would be at another growth level, taking over its
// cultivation as well.
void Item::SetFakeItemInfoByBaseItem(const Item& item, uint32_t growLv) {
    if (!m_itemProp || !item.m_itemProp) return;
    SetFakeItemBaseAndGrowInfo(growLv);
    SetFakeItemYunLingInfoByItem(item);
    const inst_item_prop& base = *item.m_itemProp;
    // Must follow SetFakeItemBaseAndGrowInfo, which writes the same field. The base's own growth
    // share is swapped for the new one: a value of 1000 with 300 from its present growth and 450
    // at the new level gives 1150.
    m_itemProp->itemRichValue = base.itemRichValue -
                                GetItemStrengthGrowRichValue(base.itemEquipGrowLevel, item.m_pItemProto) +
                                GetItemStrengthGrowRichValue(growLv, m_pItemProto);
    // Comes last, once growth, cultivation and rich value are all in place.
    ResetItemQualityAndStar();
}
