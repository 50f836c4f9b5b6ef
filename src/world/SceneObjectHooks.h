// The calls of the static object, statue and aura controllers into subsystems built after
// them: the effect pool, the item checks of a loot prize, the statue's appearance assembler
// and the movement speed-sync instance. Each later subsystem fills its slots when it is
// installed; tests fill them with recorders. An empty slot does nothing, and a query left
// empty gives the default named beside it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/HookSlot.h"

class StatueFashionComponet;
class inst_item_prop;
namespace plaf {
class GameObject;
}

// What the items subsystem tells of the item a prize makes (Item::FakeFromItemProp with
// IsItemClass, IsExcellent and IsSuit).
struct PrizeItemLook {
    bool isEquip = false;   // class Equip (1)
    bool isWeapon = false;  // class Equip, subclass Equip_Weapon (7)
    bool isExcellent = false;
    bool isSuit = false;
};

struct SceneObjectHooks : plaf::HookGroupOf<SceneObjectHooks> {
    SceneObjectHooks() : HookGroupOf("SceneObjectHooks") {}

    // EffectManager::PlayEffect(name, target, follow, flush): the handle; default -1 (nothing
    // played).
    HOOK_SLOT(PlayEffect, int64_t(const std::string& name, plaf::GameObject& target, bool follow, bool flush));
    // The item a prize makes, with its checks; default none: the prize makes no item.
    HOOK_SLOT(PrizeItem, std::optional<PrizeItemLook>(const inst_item_prop& prize));
    // Adds the appearance assembler to a statue's object and gives it; default none.
    HOOK_SLOT(AddStatueFashionComponet, StatueFashionComponet*(plaf::GameObject& object));
    // The local player's movement speed-sync instance; default 0.
    HOOK_SLOT(SpeedSyncInstance, uint32_t());
};
HOOK_GROUP_EXTERN(SceneObjectHooks);
