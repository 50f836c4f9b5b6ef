// What the look-ups and the game rules read of the items subsystem: one item, the hero's
// bag and equipment, and the item presentation rules.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/HookSlot.h"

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
    // Item::GetItemAmount: the count of the stack (0 by default).
    virtual uint32_t GetItemAmount() const { return 0; }
    // What the item allows (Item::CanSell, CanUse, CanDiscard, IsSpecial, IsItemBinding); a
    // display-only item allows nothing by default.
    virtual bool CanSell() const { return false; }
    virtual bool CanUse() const { return false; }
    virtual bool CanDiscard() const { return false; }
    virtual bool IsSpecial() const { return false; }
    virtual bool IsItemBinding() const { return false; }
};

// The instance values of an item that the rules read (the values of Item::GetItemProp).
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
    virtual const RuleItemProp* GetRuleItemProp() const = 0;
};

struct ItemPort : plaf::HookGroupOf<ItemPort> {
    ItemPort() : HookGroupOf("ItemPort") {}

    // ItemStorage::GetItemAmount(itemTypeID, flags, hints) of the hero; counting stops once it
    // reaches `hints` (so 0 always answers 0; -1 sets no stop).
    HOOK_SLOT(GetItemAmount, uint32_t(uint32_t itemTypeID, uint32_t flags, int32_t hints));
    // The hero's whole count of an item type in the bag (GetItemAmount with flags 0 and no
    // stop); 0 while the slot is empty.
    static uint32_t BagCount(uint32_t itemTypeID);
    // ItemStorage::IsEquipAttrInPrecent.
    HOOK_SLOT(IsEquipAttrInPrecent, bool(uint32_t attrType));
    // ItemDef::GetSpriteNameByQuality.
    HOOK_SLOT(GetSpriteNameByQuality, std::string(uint32_t quality));
    // ItemStorage::GetMedicineNumberInBag and GetBagCapacity of the hero.
    HOOK_SLOT(GetMedicineNumberInBag, uint32_t());
    HOOK_SLOT(GetBagCapacity, uint32_t());
    // ItemStorage::GetExBagSize of the hero: the number of extension bags; default 0.
    HOOK_SLOT(GetExBagSize, int32_t());
    // ItemStorage::GetItem(slotType, slot) of the hero; null for an empty slot.
    HOOK_SLOT(GetItem, const RuleItem*(uint32_t slotType, uint32_t slot));
    // Item::FakeFromItemTypeID(itemTypeID, itemCount, out item, itemOwner): a display-only
    // item of the type; null when none can be made (and when the slot is empty).
    HOOK_SLOT(FakeFromItemTypeID,
              std::shared_ptr<LookupItem>(uint32_t itemTypeID, uint32_t itemCount, uint32_t itemOwner));
    // The item part of Item::LoadAppearenceItem: a display-only item of that type with that
    // forge level; null when the type cannot be made.
    HOOK_SLOT(MakeAppearenceItem, std::shared_ptr<const RuleItem>(uint32_t itemTypeID, uint32_t forgeLevel, bool extra));
    // ItemStorage::DiscardItem(slotType, slot) of the hero: prompts for a missing or
    // undiscardable item, else asks for confirmation and discards on confirm.
    HOOK_SLOT(DiscardItem, void(uint32_t slotType, uint32_t slot));
    // ItemStorage::GetItem4ItemTypeID(typeId, flags): the first item of the type in the
    // containers chosen by the flags (0: the bag); null for none.
    HOOK_SLOT(GetItem4ItemTypeID, std::shared_ptr<LookupItem>(uint32_t itemTypeID, int32_t flags));
    // ItemStorage::GetItemsByTypeId(slotType, typeId): the items of the type in a container.
    HOOK_SLOT(GetItemsByTypeId, std::vector<std::shared_ptr<LookupItem>>(uint32_t slotType, uint32_t itemTypeID));
    // ItemStorage::IsItemEnough(typeId, count, flags): whether the containers hold at least
    // `count` items of the type.
    HOOK_SLOT(IsItemEnough, bool(uint32_t itemTypeID, uint32_t count, uint32_t flags));
};
HOOK_GROUP_EXTERN(ItemPort);
