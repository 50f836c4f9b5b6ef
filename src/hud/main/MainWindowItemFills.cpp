/*
 * Fills two slots of MainWindowNeighbours with functions that read the hero's mount and guard
 * item, so the main window reaches them through the slots alone. Fill installs both functions;
 * until it has run, a caller gets the slot's default. Each call reads the hero, the equipment
 * storage and the prototype tables afresh, and nothing is cached between calls.
 */
#include "hud/main/MainWindowItemFills.h"

#include <algorithm>
#include <memory>

#include "control/GameState.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/rows/ItemEnums.h"
#include "data/rows/ItemRows.h"
#include "features/items/Item.h"
#include "features/items/ItemStorage.h"
#include "features/items/records/inst_item_prop.h"
#include "data/rows/MountRows.h"
#include "data/rows/ResourceRows.h"
#include "hud/main/MainWindowNeighbours.h"
#include "platform/HookSlot.h"
#include "world/Hero.h"

namespace MainWindowItemFills {

namespace {

constexpr uint32_t kGuardAttachType = static_cast<uint32_t>(ItemEquipAttachType::Pet_Guard);

bool MountDisabledHere() {
    const MountPrototype* mount =
        DBMgr::Instance().tblMountPrototype->GetEntry(static_cast<uint32_t>(Hero::Instance().GetEquipMountProtoID()));
    // A mount id without a prototype row counts as not disabled, the same answer as the empty slot
    // gives.
    if (!mount) return false;
    const uint32_t map = GameState::Instance().MAPID();
    return std::find(mount->disabledmapid.begin(), mount->disabledmapid.end(), map) != mount->disabledmapid.end();
}

// The durability maximum: a mount's MountPrototype row (key: its mount level + the
// prototype's first parameter x 1000), a guard's ElfConfig row; 0 without a row.
int32_t DurabilityMax(const Item& item, bool isMount) {
    const DBMgr& db = DBMgr::Instance();
    if (isMount) {
        const ItemPrototype* proto = item.GetItemProto();
        // A missing prototype or an empty parameter list gives type 0, so the key is then the
        // level alone.
        const uint32_t mountType = proto && !proto->itemParams.empty() ? proto->itemParams.front() : 0;
        const uint32_t level = item.GetItemProp() ? item.GetItemProp()->itemMountLevel : 0;
        // Level 12 with first parameter 3 gives key 3012. Levels must stay below 1000, or the key
        // runs into the range of the next type.
        const MountPrototype* row = db.tblMountPrototype->GetEntry(level + mountType * 1000);
        return row ? static_cast<int32_t>(row->Durability) : 0;
    }
    const ElfConfig* row = db.tblElfConfig->GetEntry(item.GetItemTypeID());
    return row ? static_cast<int32_t>(row->Durability) : 0;
}

// Builds a new snapshot for each call. The result does not follow later changes of the item, so
// callers ask again to see them. Null means there is no storage or no valid item in the slot.
std::shared_ptr<const MainWindowGuardItem> GuardItem() {
    ItemStorage* storage = Hero::Instance().GetItemStorage();
    const ItemStorage::ItemPtr item = storage ? storage->GetEquipmentValidByAttachType(kGuardAttachType) : nullptr;
    if (!item) return nullptr;
    auto look = std::make_shared<MainWindowGuardItem>();
    look->isMount = item->IsItemClass(ItemClass::Mount);
    look->name = item->ItemName();
    look->life = item->GetItemProp() ? item->GetItemProp()->itemCreatureLife : 0;
    // isMount must be set before this call, because it decides which table the maximum comes from.
    look->durabilityMax = DurabilityMax(*item, look->isMount);
    return look;
}

} // namespace

void Fill(plaf::HookFills& fills) {
    MainWindowNeighbours& neighbours = MainWindowNeighbours::Get();
    fills.Fill(neighbours.MountDisabledHere, &MountDisabledHere);
    fills.Fill(neighbours.GuardItem, &GuardItem);
}

} // namespace MainWindowItemFills
