// What the look-ups and the game rules read of the items subsystem: one item, the hero's
// bag and equipment, and the item presentation rules.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class ItemPrototype;
class ItemEquipPrototype;

// An Item as the look-ups see it.
class LookupItem {
public:
    virtual ~LookupItem() = default;
    virtual uint32_t GetItemTypeID() const = 0;
    virtual const ItemPrototype* GetItemProto() const = 0;
    // Item::ItemName.
    virtual std::string ItemName() const = 0;
    virtual uint32_t GetItemSlot() const = 0;
    virtual uint32_t GetItemSlotType() const = 0;
    // Item::GetQuality.
    virtual uint32_t GetQuality() const = 0;
    // Item::GetItemClass and Item::GetSubClass: those of the item's prototype (0 without one).
    virtual uint32_t GetItemClass() const;
    virtual uint32_t GetSubClass() const;
};

// The instance values of an item that the rules read (Item::GetItemProp).
struct RuleItemProp {
    uint32_t itemDurability = 0;
    uint32_t itemWingForgeLevel = 0;
    uint32_t itemEquipGrowLevel = 0;
    std::vector<uint32_t> itemEquipSpellIdxs;
};

// An Item as the rules see it: one item of the hero or a preview item.
class RuleItem {
public:
    virtual ~RuleItem() = default;
    virtual uint32_t GetItemTypeID() const = 0;
    virtual const ItemPrototype* GetItemProto() const = 0;
    virtual const ItemEquipPrototype* GetEquipProto() const = 0;
    virtual const RuleItemProp* GetItemProp() const = 0;
};

struct ItemPort {
    // ItemStorage::GetItemAmount(itemTypeID, flags, hints) of the hero.
    std::function<uint32_t(uint32_t itemTypeID, uint32_t flags, int32_t hints)> GetItemAmount;
    // ItemStorage::IsEquipAttrInPrecent.
    std::function<bool(uint32_t attrType)> IsEquipAttrInPrecent;
    // ItemDef::GetSpriteNameByQuality.
    std::function<std::string(uint32_t quality)> GetSpriteNameByQuality;
    // ItemStorage::GetMedicineNumberInBag and GetBagCapacity of the hero.
    std::function<uint32_t()> GetMedicineNumberInBag;
    std::function<uint32_t()> GetBagCapacity;
    // ItemStorage::GetItem(slotType, slot) of the hero; null for an empty slot.
    std::function<const RuleItem*(uint32_t slotType, uint32_t slot)> GetItem;
    // Item::FakeFromItemTypeID(itemTypeID, itemCount, out item, itemOwner): a display-only
    // item of the type; null when none can be made (and when the slot is empty).
    std::function<std::shared_ptr<LookupItem>(uint32_t itemTypeID, uint32_t itemCount, uint32_t itemOwner)>
        FakeFromItemTypeID;

    static ItemPort& Get();
    static void Reset();
};
