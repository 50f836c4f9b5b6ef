/*
 * Joins an item's server record with the table rows of its type and answers simple questions from
 * the two. Load and the replace handler set the record and prototype first, then fetch names and
 * class row, then derive stars, because each step reads what the one before stored. An update or
 * count change touches the record alone. Record read-outs follow the live instance, prototype
 * read-outs the table row, and both fall back to zero, false or null when their source is absent.
 */
#include "features/items/Item.h"

#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/rows/GrowthRows.h"
#include "data/rows/ItemKindRows.h"
#include "data/rows/ItemRows.h"
#include "data/rows/WingRows.h"
#include "platform/Log.h"

namespace {

// The star scan covers the equipment of attach types 17 to 43.
constexpr uint32_t kFirstStarAttachType = 17;
constexpr uint32_t kLastStarAttachType = 43;

} // namespace

// --- loading and state ---

bool Item::Load(const ItemPrototype* pItemProto, std::shared_ptr<inst_item_prop> itemProp) {
    // All tests run before the first assignment, so a refused record leaves the item as it was.
    if (!itemProp || itemProp->itemTypeID == 0) return false;
    if (!pItemProto) pItemProto = DataManager::GetItemPrototype(itemProp->itemTypeID);
    if (!pItemProto || pItemProto->itemTypeID != itemProp->itemTypeID) return false;
    m_pItemProto = pItemProto;
    // The record is shared, not copied: star values and counts written through this item show up
    // for every other holder.
    m_itemProp = std::move(itemProp);
    ApplyItemXXXPrototype();
    ResetItemQualityAndStar();
    return true;
}

// The type comes from the record, but the class that selects the row comes from the prototype, so
// both must already belong together.
void Item::ApplyItemXXXPrototype() {
    const uint32_t type = GetItemTypeID();
    m_itemName = DataManager::GetItemName(type);
    m_itemDesc = DataManager::GetItemDesc(type);
    if (!m_pItemProto) return;
    DBMgr& db = DBMgr::Instance();
    switch (static_cast<ItemClass>(m_pItemProto->itemClass)) {
    case ItemClass::Wing: m_pWingProto = db.tblItemWingPrototype->GetEntry(type); break;
    case ItemClass::Ornament: m_pOrnaProto = db.tblItemOrnaPrototype->GetEntry(type); break;
    case ItemClass::Equip: m_pEquipProto = db.tblItemEquipPrototype->GetEntry(type); break;
    default: break;
    }
}

// Picks the highest star row whose threshold the rich value reaches, and writes the result into
// the shared record.
void Item::ResetItemQualityAndStar() {
    if (!m_itemProp) return;
    inst_item_prop& prop = *m_itemProp;
    const float rich = prop.itemRichValue;
    // The negated test also catches a value that is not a number, since every comparison with one
    // is false. The remembered value starts at 0, so a fresh item with rich value 0 stops here
    // too.
    if (!(rich >= 0) || rich == itemTempRichValue) return;  // negative or not a number, or unchanged
    // Cleared first, so a type outside the scan, or a value below the first threshold, ends with
    // star and quality 0.
    prop.starAndQuality.star = 0;
    prop.starAndQuality.quality = 0;
    itemTempRichValue = rich;
    if (!m_pItemProto) return;
    const uint32_t attach = m_pItemProto->itemAttachType;
    if (attach < kFirstStarAttachType || attach > kLastStarAttachType) return;
    const uint32_t phase = m_pItemProto->itemPhase;
    // Phases count from 1 and 0 is read as 1: phase 3 uses EquipLevel[2] and so needs a row with
    // three entries.
    const size_t needed = phase == 0 ? 1 : phase;
    const auto& rows = DBMgr::Instance().tblStarValue->GetSortTable();
    // Each attach type owns a block of 100 keys: type 17 scans 1700 to 1799.
    const uint64_t end = uint64_t{attach} * 100 + 100;
    for (size_t i = rows.LowerBound(uint64_t{attach} * 100); i < rows.size() && rows.KeyAt(i) < end; ++i) {
        const StarValue& row = rows.At(i);
        if (row.EquipLevel.size() < needed) continue;
        // Stopping here relies on thresholds rising with the key. With thresholds 100, 200 and 300
        // and a rich value of 250, the second row is the last one written.
        if (rich < row.EquipLevel[needed - 1]) break;
        prop.starAndQuality.star = row.StarLevel;
        prop.starAndQuality.quality = row.Quality;
        prop.starAndQuality.qualityEffectName = row.Effect;
        prop.starAndQuality.showSatrEffect = row.StarEffect;
    }
}

// Only notes the address; putting the item into that cell is the caller's job.
void Item::SetItemSlot(ItemSlotType type, uint32_t slot) {
    m_itemSlotType = type;
    m_itemSlot = slot;
}

void Item::SetItemCount(uint32_t itemCount) {
    if (m_itemProp) m_itemProp->itemCount = itemCount;
}

// Reads the new record into the existing object, so its holders see the change at once.
void Item::HandleReplaceItemPacket(NetBuffer& recvPack) {
    if (!m_itemProp) m_itemProp = std::make_shared<inst_item_prop>();
    m_itemProp->Load(recvPack);
    const ItemPrototype* proto = DataManager::GetItemPrototype(m_itemProp->itemTypeID);
    if (!proto) {
        // Keeps the prototype, class rows and names it had.
        plaf::Log::Warning("Item: no prototype of the replacing item type " + std::to_string(m_itemProp->itemTypeID));
        // The record is already the new one here, so GetItemTypeID answers the new type.
        return;
    }
    m_pItemProto = proto;
    ApplyItemXXXPrototype();
    ResetItemQualityAndStar();
}

// Prototype and names stay, so this suits a record of the same type; only the stars may need
// working out again.
void Item::HandleUpdateItemPacket(NetBuffer& recvPack) {
    if (!m_itemProp) m_itemProp = std::make_shared<inst_item_prop>();
    m_itemProp->Load(recvPack);
    ResetItemQualityAndStar();
}

void Item::HandleAddItemCountPacket(uint32_t itemCount, uint32_t /*num*/) { SetItemCount(itemCount); }

// Nothing is subtracted: with 10 held and an itemCount of 7, the count becomes 7.
void Item::HandleSubItemCountPacket(uint32_t itemCount, uint32_t /*num*/) { SetItemCount(itemCount); }

// --- plain read-outs ---

uint32_t Item::GetItemTypeID() const { return m_itemProp ? m_itemProp->itemTypeID : 0; }
uint32_t Item::GetItemGuid() const { return m_itemProp ? m_itemProp->itemGuid : 0; }
uint32_t Item::GetItemCount() const { return m_itemProp ? m_itemProp->itemCount : 0; }
// Owner 0 means unbound, which is also the answer without a record.
uint32_t Item::GetItemOwner() const { return m_itemProp ? m_itemProp->itemOwner : 0; }
int64_t Item::GetExpireTime() const { return m_itemProp ? m_itemProp->itemExpireTime : 0; }
uint32_t Item::GetCurDurability() const { return m_itemProp ? m_itemProp->itemDurability : 0; }
uint32_t Item::GetEquipStrengthenLevel() const { return m_itemProp ? m_itemProp->itemEquipGrowLevel : 0; }
float Item::GetRichValue() const { return m_itemProp ? m_itemProp->itemRichValue : 0; }
uint32_t Item::GetCurConverterEXP() const { return m_itemProp ? m_itemProp->petConverterProgress : 0; }
uint32_t Item::GetShowStarEffect() const { return m_itemProp ? m_itemProp->starAndQuality.showSatrEffect : 0; }
uint32_t Item::GetItemEquipForgeLevel() const { return m_itemProp ? m_itemProp->itemEquipForgeLevel : 0; }

uint32_t Item::GetItemClass() const { return m_pItemProto ? m_pItemProto->itemClass : 0; }
uint32_t Item::GetSubClass() const { return m_pItemProto ? m_pItemProto->itemSubClass : 0; }
uint32_t Item::Get3rdClass() const { return m_pItemProto ? m_pItemProto->item3rdClass : 0; }
uint32_t Item::GetIconId() const { return m_pItemProto ? m_pItemProto->itemIconId : 0; }
uint32_t Item::GetItemLevel() const { return m_pItemProto ? m_pItemProto->itemLevel : 0; }
uint32_t Item::GetSellPrice() const { return m_pItemProto ? m_pItemProto->itemSellPrice : 0; }
uint32_t Item::GetRequireLevel() const { return m_pItemProto ? m_pItemProto->itemReqLevel : 0; }
uint32_t Item::GetCareerLimit() const { return m_pItemProto ? m_pItemProto->itemReqCareer : 0; }
// Attach type 0 means the type has no place to be worn.
bool Item::CanEquip() const { return m_pItemProto && m_pItemProto->itemAttachType != 0; }
bool Item::CanSell() const { return m_pItemProto && m_pItemProto->itemFlags.canSell; }
bool Item::CanDiscard() const { return m_pItemProto && m_pItemProto->itemFlags.canDiscard; }
bool Item::IsSpecial() const { return m_pItemProto && m_pItemProto->itemFlags.isSpecial; }
bool Item::CanShortcutUse() const { return m_pItemProto && m_pItemProto->itemFlags.isShortcutUse; }
bool Item::isBatchUse(const ItemPrototype* proto) { return proto && proto->itemFlags.isBatchUse; }
bool Item::IsItemConsumable() const { return m_pItemProto && m_pItemProto->itemConsumable != 0; }
bool Item::IsSpareEquiped(bool /*popMsg*/) const { return false; }

std::string Item::GetItemType(const ItemPrototype* itemProto) {
    return itemProto ? GetItemType(itemProto->itemClass) : std::string();
}

// Class names lie at text id 10000 plus the class number, so class 3 reads text 10003.
std::string Item::GetItemType(uint32_t type) { return DBMgr::GetText(type + 10000, STRING_TEXT_TYPE::BASE_TEXT); }

// Refreshes one member copy and returns its address: the next call overwrites it, and it lives no
// longer than the item.
const RuleItemProp* Item::GetRuleItemProp() const {
    if (!m_itemProp) return nullptr;
    const inst_item_prop& prop = *m_itemProp;
    m_ruleView.itemDurability = prop.itemDurability;
    m_ruleView.itemWingForgeLevel = prop.itemWingForgeLevel;
    m_ruleView.itemEquipGrowLevel = prop.itemEquipGrowLevel;
    // Emptied even when the record has no spell list, so entries of an earlier call cannot linger.
    m_ruleView.itemEquipSpellIdxs.clear();
    if (prop.itemEquipSpellIdxs) m_ruleView.itemEquipSpellIdxs.assign(prop.itemEquipSpellIdxs->begin(), prop.itemEquipSpellIdxs->end());
    return &m_ruleView;
}
