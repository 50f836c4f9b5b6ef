/*
 * Connects the item code to the hook slots that hero, world, scene object, frontend, main view and
 * session code call through. Install registers the windows and cells first, then fills the slots
 * through one shared fill list, and Uninstall empties them through that same list. The port fills
 * that query the hero's storage look it up at the moment of the call, so they follow the current
 * hero and give zero, null, false or an empty list while there is no storage. Fills that make
 * items go straight to Item's static makers and need no storage.
 */
#include "features/items/ItemsModule.h"

#include "data/ports/ItemPort.h"
#include "features/items/Item.h"
#include "features/items/ItemStorage.h"
#include "features/items/cells/ItemCells.h"
#include "features/items/cells/XiuliCells.h"
#include "features/items/records/ItemSuitManager.h"
#include "features/items/records/inst_item_prop.h"
#include "features/items/tips/TipsWindows.h"
#include "features/items/windows/ItemWindows.h"
#include "frontend/FrontendHooks.h"
#include "hud/mainview/MainViewHooks.h"
#include "net/GameSessionHooks.h"
#include "platform/HookSlot.h"
#include "platform/Log.h"
#include "world/Hero.h"
#include "world/HeroHooks.h"
#include "world/SceneObjectHooks.h"
#include "world/WorldHooks.h"

namespace ItemsModule {

namespace {

// Shared by Install and Uninstall: ClearAll knows the slots only because they were filled through
// this object, so a new hook should go through Fill as well.
plaf::HookFills gFills;

// What the world objects ask of the item a loot prize makes.
std::optional<PrizeItemLook> PrizeLookOf(const inst_item_prop& prize) {
    // The prize is only lent as a const reference while the item takes a shared record, so it is
    // built on a clone.
    std::shared_ptr<Item> item = Item::FakeFromItemProp(prize.Clone());
    if (!item) return std::nullopt;
    // The flags overlap: a weapon sets both of the first two, while other equipment sets only the
    // first.
    return PrizeItemLook{item->IsItemClass(ItemClass::Equip), item->IsItemClass(ItemClass::Equip, ItemSubClass::Equip_Weapon),
                         item->IsExcellent(), item->IsSuit()};
}

// The best forge suit of a character's appearance pieces (the items this module made).
std::optional<FrontendHooks::ForgeSuit> BestForgeSuitOf(const std::array<std::shared_ptr<const RuleItem>, 16>& pieces) {
    std::vector<const Item*> items;
    // An empty piece, or one that is not an Item, becomes a null entry instead of being dropped.
    // The list therefore keeps 16 entries at the positions of `pieces`, and GetBestForgeSuit
    // receives those nulls.
    for (const auto& piece : pieces) items.push_back(dynamic_cast<const Item*>(piece.get()));
    const ItemSuitManager::ForgeSuit best = ItemSuitManager::Instance().GetBestForgeSuit(items);
    if (!best.suit) return std::nullopt;
    return FrontendHooks::ForgeSuit{best.suit, best.value};
}

// May be null, so callers test the result on each use and do not keep it.
ItemStorage* HeroStorage() { return Hero::Instance().GetItemStorage(); }

std::vector<WorldItem*> EquipmentOf(ItemStorage& storage) {
    std::vector<WorldItem*> items;
    // The raw pointers are borrowed: the storage's shared pointers keep owning the items, so the
    // list should not be held across changes to the equipment.
    for (const ItemStorage::ItemPtr& item : *storage.GetItems(ItemSlotType::ItemSlotEquipType)) items.push_back(item.get());
    return items;
}

// A value of the equipment value queries, kept on the hero's item at that address.
void StoreItemRichValue(uint32_t slotType, uint32_t slot, int32_t kind, double value) {
    ItemStorage* storage = HeroStorage();
    // A missing storage and an empty slot both end as a null item and share the warning below.
    // When an item is found, kind 0 writes EquipRich and any other kind EquipNextRich, with the
    // fraction cut off: 1234.9 is kept as 1234.
    ItemStorage::ItemPtr item = storage ? storage->Find(static_cast<ItemSlotType>(slotType), slot) : nullptr;
    if (!item) {
        plaf::Log::Warning("item value: no item at (" + std::to_string(slotType) + ", " + std::to_string(slot) + ")");
        return;
    }
    (kind == 0 ? item->EquipRich : item->EquipNextRich) = static_cast<uint32_t>(value);
}

// The hero's item port: its containers' counts, items and discarding.
void FillItemPort(ItemPort& port) {
    gFills.Fill(port.GetItemAmount, [](uint32_t itemTypeID, uint32_t flags, int32_t hints) {
        ItemStorage* storage = HeroStorage();
        return storage ? storage->GetItemAmount(itemTypeID, flags, static_cast<uint32_t>(hints)) : 0u;
    });
    // Filled with the function itself: unlike its neighbours it does not go through the hero's
    // storage.
    gFills.Fill(port.IsEquipAttrInPrecent, &ItemStorage::IsEquipAttrInPrecent);
    gFills.Fill(port.GetMedicineNumberInBag, [] {
        ItemStorage* storage = HeroStorage();
        return storage ? storage->GetMedicineNumberInBag() : 0u;
    });
    gFills.Fill(port.GetBagCapacity, [] {
        ItemStorage* storage = HeroStorage();
        return storage ? storage->GetBagCapacity() : 0u;
    });
    gFills.Fill(port.GetExBagSize, [] {
        ItemStorage* storage = HeroStorage();
        return storage ? storage->GetExBagSize() : 0;
    });
    gFills.Fill(port.GetItem, [](uint32_t slotType, uint32_t slot) -> const RuleItem* {
        ItemStorage* storage = HeroStorage();
        // Hands out a plain pointer without a share in ownership; a caller that needs the item for
        // longer has to fetch it again.
        return storage ? storage->Find(static_cast<ItemSlotType>(slotType), slot).get() : nullptr;
    });
    gFills.Fill(port.DiscardItem, [](uint32_t slotType, uint32_t slot) {
        if (ItemStorage* storage = HeroStorage()) storage->DiscardItem(static_cast<ItemSlotType>(slotType), slot);
    });
    gFills.Fill(port.GetItem4ItemTypeID, [](uint32_t itemTypeID, int32_t flags) -> std::shared_ptr<LookupItem> {
        ItemStorage* storage = HeroStorage();
        return storage ? storage->GetItem4ItemTypeID(itemTypeID, flags) : nullptr;
    });
    gFills.Fill(port.GetItemsByTypeId, [](uint32_t slotType, uint32_t itemTypeID) {
        // Copied one by one because a vector of shared pointers to a derived class does not
        // convert to a vector of shared pointers to its base, though each element does.
        std::vector<std::shared_ptr<LookupItem>> items;
        if (ItemStorage* storage = HeroStorage())
            for (const auto& item : storage->GetItemsByTypeId(static_cast<ItemSlotType>(slotType), itemTypeID)) items.push_back(item);
        return items;
    });
    gFills.Fill(port.IsItemEnough, [](uint32_t itemTypeID, uint32_t count, uint32_t flags) {
        ItemStorage* storage = HeroStorage();
        // Without a storage the answer is false even for a count of 0.
        return storage && storage->IsItemEnough(itemTypeID, count, flags);
    });
}

} // namespace

void Install() {
    ItemWindows::Register();
    XiuliCells::Register();
    TipsWindows::Register();
    ItemCells::Register();
    HeroHooks& hero = HeroHooks::Get();
    // The storage is given the address of its hero, so it must not use that owner after the hero
    // is gone.
    gFills.Fill(hero.MakeItemStorage, [](Hero& owner) { return std::make_shared<ItemStorage>(&owner); });
    gFills.Fill(hero.LoadItemStorage, [](ItemStorage& storage, NetBuffer& packet) { storage.LoadFromCreatePacket(packet); });
    gFills.Fill(hero.GetEquipItems, &EquipmentOf);
    gFills.Fill(MainViewHooks::Get().AutoUseMedicine, [] {
        if (ItemStorage* storage = HeroStorage()) storage->AutoUseMedicine();
    });
    gFills.Fill(GameSessionHooks::Get().StoreItemRichValue, &StoreItemRichValue);
    ItemPort& port = ItemPort::Get();
    FillItemPort(port);
    gFills.Fill(port.GetSpriteNameByQuality, &ItemDef::GetSpriteNameByQuality);
    gFills.Fill(port.FakeFromItemTypeID, [](uint32_t itemTypeID, uint32_t itemCount, uint32_t itemOwner) {
        // The explicit conversion makes the lambda return the base pointer type that the port
        // deals in.
        return std::shared_ptr<LookupItem>(Item::FakeFromItemTypeID(itemTypeID, itemCount, itemOwner));
    });
    gFills.Fill(port.MakeAppearenceItem, [](uint32_t itemTypeID, uint32_t forgeLevel, bool excellent) {
        return std::shared_ptr<const RuleItem>(Item::MakeAppearenceItem(itemTypeID, forgeLevel, excellent));
    });

    WorldHooks& world = WorldHooks::Get();
    gFills.Fill(world.LoadAppearenceItem, [](NetBuffer& packet, std::shared_ptr<WorldItem>& item, uint32_t& slot) {
        // Item's loader fills a shared_ptr<Item> by reference, which the hook's
        // shared_ptr<WorldItem> cannot bind to, hence the local. It is moved out whatever the
        // result, so the caller's earlier `item` is replaced even when false is returned.
        std::shared_ptr<Item> piece;
        const bool made = Item::LoadAppearenceItem(packet, piece, slot);
        item = std::move(piece);
        return made;
    });
    gFills.Fill(world.FakeFromItemProp, [](const inst_item_prop& record) {
        // Cloned for the same reason as in PrizeLookOf: the record belongs to the caller.
        return std::shared_ptr<WorldItem>(Item::FakeFromItemProp(record.Clone()));
    });
    gFills.Fill(SceneObjectHooks::Get().PrizeItem, &PrizeLookOf);
    gFills.Fill(FrontendHooks::Get().GetBestForgeSuit, &BestForgeSuitOf);
}

void Uninstall() {
    // The hooks go first, so that outside callers no longer reach the item code while the rest is
    // taken down.
    gFills.ClearAll();
    TipsWindows::Unregister();
    // This limit belongs to the class and not to one storage, so it would otherwise outlive the
    // storages and carry over into the next Install.
    ItemStorage::ResetVossaLimit();
}

} // namespace ItemsModule
