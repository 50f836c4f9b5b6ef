// An item's use limits, consumable count and expiry, durability, class tests and models.
#include "features/items/Item.h"

#include "app/AppTime.h"
#include "app/Utils.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/ports/GameStatePort.h"
#include "data/rows/GlobalValueId.h"
#include "data/rows/GrowthRows.h"
#include "data/rows/ItemKindRows.h"
#include "data/rows/ItemRows.h"
#include "data/rows/MapRows.h"
#include "data/rows/MountRows.h"
#include "data/rows/ResourceRows.h"
#include "data/rows/SystemRows.h"
#include "data/rows/WingRows.h"
#include "platform/Log.h"
#include "world/Hero.h"

namespace {

// Items limited to these map types can never be used from the client.
constexpr uint32_t kServerOnlyMapTypes[] = {29, 30};
// A bit number handed to BIT_ISSET, not a mask to AND with itemStatus.
constexpr uint32_t kEquippingBit = 31;

} // namespace

// --- use limits ---

bool Item::CanUse(const ItemPrototype* proto) {
    // The null test comes first because itemFlags is read right after it. The chain stops at the
    // first limit that fails, and all of them must pass.
    return proto && proto->itemFlags.canUse && IsPassOutOfUseItem(proto) && IsPassUseLimit(proto) &&
           IsPassMapLimit(proto) && IsPassClientSpecialLimit(proto);
}

bool Item::IsPassOutOfUseItem(const ItemPrototype* proto) {
    if (!proto) return false;
    // The hero's state matters just for prototypes that set isCareOutOfUseItem; the others pass
    // without asking the hero.
    return !proto->itemFlags.isCareOutOfUseItem || !Hero::Instance().IsOutOfUseItem();
}

bool Item::IsPassUseLimit(const ItemPrototype* proto) {
    if (!proto) return false;
    const Hero& hero = Hero::Instance();
    // Widening both sides to 64 bits compares a signed and an unsigned number by value. A level
    // equal to itemLevel passes.
    if (int64_t{hero.GetLevel()} < int64_t{proto->itemLevel}) return false;
    // itemReqCareer is a bit set indexed by the career's value, so one item can admit several
    // careers; 0 admits every career.
    if (proto->itemReqCareer != 0 && !Utils::BIT_ISSET(proto->itemReqCareer, static_cast<int32_t>(hero.Career())))
        return false;
    // Unlike the career, the gender is compared for equality; 0 admits every gender.
    if (proto->itemReqGender != 0 && static_cast<int64_t>(proto->itemReqGender) != static_cast<int64_t>(hero.GetGender()))
        return false;
    return true;
}

bool Item::IsPassMapLimit(const ItemPrototype* proto) {
    if (!proto) return false;
    if (proto->itemLimitMapType != 0) {
        // The fallback is null, so an item with a map type limit is refused while the current map
        // is unknown.
        const MapInfo* map = AskHook(GameStatePort::Get().CurrentMapInfo, static_cast<const MapInfo*>(nullptr));
        if (!map || map->type != proto->itemLimitMapType) return false;
    }
    // Reached when the type limit passed or was 0, so an item with both limits needs both to
    // match. The fallback 0 cannot equal a non-zero limit, so an unknown map id refuses the item
    // too.
    return proto->itemLimitMapID == 0 || proto->itemLimitMapID == AskHook(GameStatePort::Get().MAPID, 0u);
}

bool Item::IsPassClientSpecialLimit(const ItemPrototype* proto) {
    if (!proto) return false;
    // This looks at the item's own limit, not at the current map: an item limited to type 29 is
    // refused even while the hero stands on a map of type 29.
    for (uint32_t type : kServerOnlyMapTypes)
        if (proto->itemLimitMapType == type) return false;
    return true;
}

uint32_t Item::GetItemConsumableCount() const {
    if (!m_pItemProto || !m_itemProp) return 0;
    const uint32_t uses = m_pItemProto->itemConsumable, used = m_itemProp->itemConsumableUseCount;
    // The comparison keeps the unsigned subtraction from wrapping: 5 uses with 7 used gives 0, not
    // 4294967294.
    return used < uses ? uses - used : 0;
}

bool Item::IsExpired() const {
    const int64_t expire = GetExpireTime();
    // An expiry below 1 means the item does not expire. The second test is strict, so an item
    // whose expiry equals the server time is not expired yet.
    return expire >= 1 && expire < AppTime::RealServerTime();
}

// --- durability ---

bool Item::IsItemNeedDurability() const {
    // Rings and necklaces are the equipment sub-classes left out. A current durability of 0
    // answers false for any item.
    return GetCurDurability() != 0 && IsItemClass(ItemClass::Equip) &&
           !IsItemClass(ItemClass::Equip, ItemSubClass::Equip_Ring) &&
           !IsItemClass(ItemClass::Equip, ItemSubClass::Equip_Necklace);
}

uint32_t Item::GetMaxDurability() const {
    if (!m_pItemProto || !m_itemProp) return 0;
    DBMgr& db = DBMgr::Instance();
    const uint32_t type = GetItemTypeID();
    // The item class chooses the table to read; a class without a case here has a maximum of 0.
    switch (static_cast<ItemClass>(m_pItemProto->itemClass)) {
    case ItemClass::Equip: {
        const ItemEquipPrototype* row = db.tblItemEquipPrototype->GetEntry(type);
        uint32_t durability = row ? (m_itemProp->itemEquipIsHighestGrade ? row->DurabilityJP : row->DurabilityPT) : 0;
        // The forge share comes on top of the base value: a base of 100 and a share of 20 give
        // 120. At forge level 0 the lookup is skipped.
        if (m_itemProp->itemEquipForgeLevel != 0) durability += CalEquipForgetDurability();
        return durability;
    }
    case ItemClass::Amulet: {
        const ItemAmuletPrototype* row = db.tblItemAmuletPrototype->GetEntry(type);
        return row ? row->Durability : 0;
    }
    case ItemClass::Wing: {
        const ItemWingPrototype* row = db.tblItemWingPrototype->GetEntry(type);
        return row ? row->Durability : 0;
    }
    default: return 0;
    }
}

uint32_t Item::CalEquipForgetDurability() const {
    if (!m_itemProp) return 0;
    // The forge table key is the type id times 100 plus the level: type 1234 at level 7 gives
    // 123407. Levels must stay below 100, or the key runs into the next type's range. The 64-bit
    // product matters because type ids above 42949672 would overflow 32 bits.
    const uint64_t key = uint64_t{m_itemProp->itemTypeID} * 100 + m_itemProp->itemEquipForgeLevel;
    const EquipForgeAtt* row = DBMgr::Instance().tblEquipForgeAtt->GetEntry(key);
    if (!row) return 0;
    // The same grade flag picks the column here and in GetMaxDurability, so base and forge share
    // come from matching columns.
    return m_itemProp->itemEquipIsHighestGrade ? row->DurabilityJP : row->DurabilityPT;
}

// --- class tests ---

bool Item::IsItemClass(ItemClass itemClass) const {
    return m_pItemProto && m_pItemProto->itemClass == static_cast<uint32_t>(itemClass);
}

bool Item::IsItemClass(ItemClass itemClass, ItemSubClass subClass) const {
    // m_pItemProto can be read without its own null test because the one-argument overload has
    // already refused null; keep that call first.
    return IsItemClass(itemClass) && m_pItemProto->itemSubClass == static_cast<uint32_t>(subClass);
}

bool Item::IsItemClass(ItemClass itemClass, ItemSubClass subClass, Item3rdClass thirdClass) const {
    return IsItemClass(itemClass, subClass) && m_pItemProto->item3rdClass == static_cast<uint32_t>(thirdClass);
}

bool Item::IsItemArmor() const {
    if (!IsItemClass(ItemClass::Equip)) return false;
    // Sub-classes numbered below Equip_Weapon count as armor, so the order of ItemSubClass
    // matters. Shields are added by hand because they lie under the weapon sub-class.
    return m_pItemProto->itemSubClass < static_cast<uint32_t>(ItemSubClass::Equip_Weapon) ||
           IsItemClass(ItemClass::Equip, ItemSubClass::Equip_Weapon, Item3rdClass::Equip_Weapon_Shield);
}

// Having a row in the table is the whole test; the row's contents are not read.
bool Item::IsSwEquip(uint32_t itemTypeID) { return DBMgr::Instance().tblItemShenWuAttr->GetEntry(itemTypeID) != nullptr; }

uint32_t Item::GetRegenerateType() const {
    // 0 stands for no answer. An item without an equipment prototype ends here, whatever its
    // class.
    if (!m_pEquipProto || !m_pItemProto) return 0;
    if (!IsItemClass(ItemClass::Equip, ItemSubClass::Equip_Weapon)) return 3;
    // A rod gives 2 and any other weapon 1. A shield therefore gives 1, although IsItemArmor
    // counts it as armor.
    return IsItemClass(ItemClass::Equip, ItemSubClass::Equip_Weapon, Item3rdClass::Equip_Weapon_Rod) ? 2 : 1;
}

bool Item::IsEagleEquiping() const {
    return IsItemClass(ItemClass::Eagle) && m_itemProp && Utils::BIT_ISSET(m_itemProp->itemStatus, kEquippingBit);
}

// --- models ---

uint32_t Item::GetItemModelID(const ItemPrototype* itemProto) {
    if (!itemProto) return 0;
    DBMgr& db = DBMgr::Instance();
    const uint32_t type = itemProto->itemTypeID;
    // The attach type decides where the model id is kept: in a table row or in the prototype
    // itself. Throughout, 0 means no model.
    switch (static_cast<ItemEquipAttachType>(itemProto->itemAttachType)) {
    case ItemEquipAttachType::Weapon:
    case ItemEquipAttachType::Cloth: {
        const ItemEquipPrototype* row = db.tblItemEquipPrototype->GetEntry(type);
        // The row may list several models and the first is taken; a missing row or an empty list
        // gives 0.
        return row && !row->itemModel.empty() ? row->itemModel.front() : 0;
    }
    case ItemEquipAttachType::Keiba: {
        const HorseQiCheng* row = db.tblHorseQiCheng->GetEntry(type);
        return row ? row->ModelId : 0;
    }
    case ItemEquipAttachType::Mask:
    case ItemEquipAttachType::Fashion_Wing:
    case ItemEquipAttachType::Fashion_Skin:
    case ItemEquipAttachType::Fashion_Weapon:
    // These kinds need no table: their model id is the first of the prototype's itemParams.
    case ItemEquipAttachType::Fashion_Cloak: return itemProto->itemParams.empty() ? 0 : itemProto->itemParams.front();
    case ItemEquipAttachType::Cloak: {
        const ItemCloakPrototype* row = db.tblItemCloakPrototype->GetEntry(type);
        return row ? row->Model : 0;
    }
    default: return 0;
    }
}

// A null lookup result needs no test here, since the other overload turns it into 0.
uint32_t Item::GetItemModelID(uint32_t itemTypeID) { return GetItemModelID(DataManager::GetItemPrototype(itemTypeID)); }

ItemModelSfxInfo Item::GetItemModelSfxInfo(const Item& pItem) {
    const uint32_t type = pItem.GetItemTypeID();
    const uint32_t grow = pItem.GetEquipStrengthenLevel();
    const ItemPrototype* proto = pItem.GetItemProto();
    // Anything but a strengthened weapon leaves with effect level 0, before the global value is
    // looked up.
    if (!proto || proto->itemAttachType != static_cast<uint32_t>(ItemEquipAttachType::Weapon) || grow == 0) return {type, 0};
    uint32_t level = 0;
    // The last pair whose threshold is reached wins, so the pairs must be in ascending order of
    // threshold. With (5, 1), (10, 2), a strengthen level of 7 gives 1 and 12 gives 2; a level of
    // 3 reaches no threshold and keeps 0.
    if (const GlobalValue* row = DataManager::GetGlobalValue(global_value_Id::WeaponQiangHuaSfx)) {
        // (threshold, level) pairs; an odd last entry is ignored.
        for (size_t i = 0; i + 1 < row->u32Vals.size(); i += 2)
            if (row->u32Vals[i] <= grow) level = row->u32Vals[i + 1];
    }
    return {type, level};
}

ItemDef::EquipWeaponType Item::GetItemWeaponType(const ItemPrototype* proto) {
    // Other item classes get none without a log entry; the error below is kept for fashion items.
    if (!proto || proto->itemClass != static_cast<uint32_t>(ItemClass::Fashion)) return ItemDef::EquipWeaponType::none;
    const FashionCloth* row = DBMgr::Instance().tblFashionCloth->GetEntry(proto->itemTypeID);
    // EquipWeaponType starts at none = 1, so a weaponType of 0 matches no enumerator and is turned
    // into none here.
    if (!row || row->weaponType == 0) {
        plaf::Log::Error("Error: This fashion is not weapon! itemID:" + std::to_string(proto->itemTypeID));
        return ItemDef::EquipWeaponType::none;
    }
    return static_cast<ItemDef::EquipWeaponType>(row->weaponType);
}
