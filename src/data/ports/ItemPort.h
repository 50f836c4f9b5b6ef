// What the look-ups read of the items subsystem: one item, the hero's bag and the item
// presentation rules.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

class ItemPrototype;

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
};

struct ItemPort {
    // ItemStorage::GetItemAmount(itemTypeID, flags, hints) of the hero.
    std::function<uint32_t(uint32_t itemTypeID, uint32_t flags, int32_t hints)> GetItemAmount;
    // ItemStorage::IsEquipAttrInPrecent.
    std::function<bool(uint32_t attrType)> IsEquipAttrInPrecent;
    // ItemDef::GetSpriteNameByQuality.
    std::function<std::string(uint32_t quality)> GetSpriteNameByQuality;

    static ItemPort& Get();
    static void Reset();
};
