// An item as the world objects see it: the appearance pieces of a player and the pieces of
// the local player's equipment. The items subsystem's Item implements it; the world objects
// never make one themselves (WorldHooks::LoadAppearenceItem does).
#pragma once

#include <cstdint>
#include <utility>

#include "features/items/records/ItemDef.h"

class ItemPrototype;
class NetBuffer;

// The weapon kind a piece makes the player hold.
using EquipWeaponType = ItemDef::EquipWeaponType;

// Item::GetItemModelSfxInfo: (effect id, effect level); the empty pair is (0, 0).
using ItemModelSfxInfo = std::pair<uint32_t, uint32_t>;

class WorldItem {
public:
    virtual ~WorldItem() = default;
    virtual uint32_t GetItemTypeID() const = 0;
    virtual uint32_t GetItemModelID() const = 0;
    virtual EquipWeaponType GetItemWeaponType() const = 0;
    virtual ItemModelSfxInfo GetItemModelSfxInfo() const = 0;
    // Never null once the item is made.
    virtual const ItemPrototype* GetItemProto() const = 0;
    // The record's itemEquipForgeLevel.
    virtual uint32_t GetItemEquipForgeLevel() const = 0;
    // Whether the piece belongs to a suit, and whether it is excellent (the model's lighting).
    virtual bool IsSuit() const { return false; }
    virtual bool IsExcellent() const { return false; }
};

// One appearance record as a message carries it: u32 slot, u32 item type id, u32 forge
// level, bool excellent mark. It is always read whole, whatever its type.
struct AppearenceRecord {
    uint32_t slot = 0;
    uint32_t itemTypeID = 0;
    uint32_t forgeLevel = 0;
    bool excellent = false;

    // A record cut short throws NetBufferOutOfRange.
    static AppearenceRecord Read(NetBuffer& packet);
};
