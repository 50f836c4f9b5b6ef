// Helpers of the player tests: a fake item, an appearance slot that makes fake items for a
// few known item types, recorders in the player slots of WorldHooks, and a player that
// answers every attach type (as the local player does from its equipment).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "buffer/NetBuffer.h"
#include "world/WorldModule.h"
#include "world/Player.h"
#include "world/WorldHooks.h"
#include "world/WorldItem.h"

namespace playertest {

class FakeItem : public WorldItem {
public:
    uint32_t typeId = 0;
    uint32_t modelId = 0;
    EquipWeaponType weaponType = EquipWeaponType::none;
    ItemModelSfxInfo sfx;
    uint32_t forgeLevel = 0;
    bool excellent = false;

    uint32_t GetItemTypeID() const override { return typeId; }
    uint32_t GetItemModelID() const override { return modelId; }
    EquipWeaponType GetItemWeaponType() const override { return weaponType; }
    ItemModelSfxInfo GetItemModelSfxInfo() const override { return sfx; }
    const ItemPrototype* GetItemProto() const override { return nullptr; }
    uint32_t GetItemEquipForgeLevel() const override { return forgeLevel; }
};

inline std::shared_ptr<FakeItem> Item(uint32_t typeId, uint32_t modelId = 0) {
    auto item = std::make_shared<FakeItem>();
    item->typeId = typeId;
    item->modelId = modelId;
    return item;
}

// Fills every player slot of WorldHooks; empties them all again on destruction. The
// appearance slot reads the record whole and makes an item only for a type in `known`
// (its model id is the type id + 1000); it counts the records it read.
struct PlayerHooks {
    std::set<uint32_t> known;  // the item types the item table has
    int recordsRead = 0;
    std::optional<std::string> localName;
    std::vector<uint32_t> localCampRanks;
    std::vector<std::pair<const Player*, uint32_t>> refreshes;
    std::vector<std::pair<const Player*, bool>> runChecks;
    bool shapeshift = false;
    InstGUID instance;
    std::vector<ObjGUID> qianyue;

    explicit PlayerHooks(std::set<uint32_t> knownTypes = {}) : known(std::move(knownTypes)) {
        WorldHooks& h = WorldHooks::Get();
        h.LoadAppearenceItem = [this](NetBuffer& packet, std::shared_ptr<WorldItem>& item, uint32_t& slot) {
            AppearenceRecord record = AppearenceRecord::Read(packet);
            ++recordsRead;
            slot = record.slot;
            if (!known.count(record.itemTypeID)) return false;
            auto made = Item(record.itemTypeID, record.itemTypeID + 1000);
            made->forgeLevel = record.forgeLevel;
            made->excellent = record.excellent;
            item = made;
            return true;
        };
        h.LocalPlayerName = [this] { return localName; };
        h.SetLocalPlayerCampRank = [this](uint32_t rank) { localCampRanks.push_back(rank); };
        h.RefreshUI = [this](Player& p, uint32_t spell) { refreshes.emplace_back(&p, spell); };
        h.ChangePlayerAnimShoesState = [this](Player& p, bool mayRun) { runChecks.emplace_back(&p, mayRun); };
        h.IsPlayerShapeshift = [this](const Player&) { return shapeshift; };
        h.InstanceGuid = [this] { return instance; };
        h.IsInQianyue = [this](ObjGUID guid) {
            for (ObjGUID g : qianyue)
                if (g == guid) return true;
            return false;
        };
    }
    ~PlayerHooks() { WorldModule::Uninstall(); }
    PlayerHooks(const PlayerHooks&) = delete;
    PlayerHooks& operator=(const PlayerHooks&) = delete;
};

// A player whose pieces are answered for every attach type, as the local player answers
// from its equipment container.
class DressedPlayer : public Player {
public:
    std::map<uint32_t, std::shared_ptr<WorldItem>> pieces;

    WorldItem* GetEquipment(uint32_t attachType) const override {
        auto it = pieces.find(attachType);
        return it == pieces.end() ? nullptr : it->second.get();
    }
    void Wear(ItemEquipAttachType type, std::shared_ptr<WorldItem> item) {
        pieces[static_cast<uint32_t>(type)] = std::move(item);
    }
};

} // namespace playertest
