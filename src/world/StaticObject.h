// A fixed object of the map (object type 2): a gathering point, a quest object or a loot drop
// on the ground, described by a static-object prototype, with the item a drop shows and the
// players allowed to pick it up. Main thread only.
//
// The static part of a create block (after the Locatable part): u32 prototype (its name is
// the static-object-name text of that id), u32 spawn id, f32 trigger radius, then a loot
// block (ReadFromLootPrizesAppearancePacket).
#pragma once

#include <cstdint>
#include <memory>

#include "app/AppGame.h"
#include "features/items/records/inst_item_prop.h"
#include "world/Locatable.h"

class SObjPrototype;
class ItemPrototype;

class StaticObject : public Locatable {
public:
    enum MINE_STATE : uint8_t { MINE_IDLE_STATE = 0, MINE_FINISHED = 1 };

    StaticObject();
    ~StaticObject() override;

    // The Locatable part, then the static part.
    void ReadFromCreatePacket(NetBuffer& packet) override;

    // The loot block: u8 kind; kind 1 an item record (inst_item_prop's binary form); kind 2
    // u8 currency type and u64 amount, the record of the currency's item type with the
    // amount as count; kinds 1 and 2 make the item shown and play the drop sound of its
    // prototype as a monster sound; every kind but 0 then a new drop data: u64 protection
    // stamp (its low 32 bits as a date), u32 count and that many ObjGUIDs. Kinds 0 and above 2
    // keep the loot, kind 0 the drop data too. A block cut short throws at the first missing
    // field (an item record's own errors included); what was stored before stays.
    void ReadFromLootPrizesAppearancePacket(NetBuffer& packet);

    const SObjPrototype* GetProto() const { return m_pProto; }
    // The prototype's sobjTypeId; 0 without a prototype.
    uint32_t GetEntry() const;
    uint32_t GetSpawnId() const { return m_spawnId; }
    float GetTriggerRadius() const { return m_triggerRadius; }
    const std::shared_ptr<inst_item_prop>& GetItemProp() const { return m_lootPrizes; }
    const std::shared_ptr<CDropItemData>& GetDropItemData() const { return m_dropItemData; }
    // The loot's item type id; 0 without loot.
    uint32_t GetLootPrizesId() const { return m_lootPrizes ? m_lootPrizes->itemTypeID : 0; }
    // The prototype row of the id (none when missing); the name stays.
    void ChangePrototype(uint32_t sobjTypeId);

    uint8_t state = MINE_IDLE_STATE;

protected:
    uint32_t QuestSpawnId() const override { return m_spawnId; }
    uint32_t QuestPrototypeEntry() const override { return GetEntry(); }

private:
    // The drop sound of the shown item's prototype, when it has one.
    static void PlayDropSound(const ItemPrototype* proto);
    static std::shared_ptr<CDropItemData> ReadDropItemData(NetBuffer& packet);

    const SObjPrototype* m_pProto = nullptr;
    uint32_t m_spawnId = 0;
    float m_triggerRadius = 0;
    std::shared_ptr<inst_item_prop> m_lootPrizes;
    std::shared_ptr<CDropItemData> m_dropItemData;
};
