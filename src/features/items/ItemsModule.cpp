#include "features/items/ItemsModule.h"

#include "data/ports/ItemPort.h"
#include "features/items/Item.h"
#include "features/items/ItemStorage.h"
#include "features/items/records/ItemSuitManager.h"
#include "features/items/records/inst_item_prop.h"
#include "frontend/FrontendHooks.h"
#include "platform/HookSlot.h"
#include "world/HeroHooks.h"
#include "world/SceneObjectHooks.h"
#include "world/WorldHooks.h"

namespace ItemsModule {

namespace {

plaf::HookFills gFills;

// What the world objects ask of the item a loot prize makes.
std::optional<PrizeItemLook> PrizeLookOf(const inst_item_prop& prize) {
    std::shared_ptr<Item> item = Item::FakeFromItemProp(prize.Clone());
    if (!item) return std::nullopt;
    return PrizeItemLook{item->IsItemClass(ItemClass::Equip), item->IsItemClass(ItemClass::Equip, ItemSubClass::Equip_Weapon),
                         item->IsExcellent(), item->IsSuit()};
}

// The best forge suit of a character's appearance pieces (the items this module made).
std::optional<FrontendHooks::ForgeSuit> BestForgeSuitOf(const std::array<std::shared_ptr<const RuleItem>, 16>& pieces) {
    std::vector<const Item*> items;
    for (const auto& piece : pieces) items.push_back(dynamic_cast<const Item*>(piece.get()));
    const ItemSuitManager::ForgeSuit best = ItemSuitManager::Instance().GetBestForgeSuit(items);
    if (!best.suit) return std::nullopt;
    return FrontendHooks::ForgeSuit{best.suit, best.value};
}

} // namespace

void Install() {
    gFills.Fill(HeroHooks::Get().MakeItemStorage,
                [](Hero& owner) { return std::make_shared<ItemStorage>(&owner); });
    ItemPort& port = ItemPort::Get();
    gFills.Fill(port.GetSpriteNameByQuality, &ItemDef::GetSpriteNameByQuality);
    gFills.Fill(port.FakeFromItemTypeID, [](uint32_t itemTypeID, uint32_t itemCount, uint32_t itemOwner) {
        return std::shared_ptr<LookupItem>(Item::FakeFromItemTypeID(itemTypeID, itemCount, itemOwner));
    });
    gFills.Fill(port.MakeAppearenceItem, [](uint32_t itemTypeID, uint32_t forgeLevel, bool excellent) {
        return std::shared_ptr<const RuleItem>(Item::MakeAppearenceItem(itemTypeID, forgeLevel, excellent));
    });

    WorldHooks& world = WorldHooks::Get();
    gFills.Fill(world.LoadAppearenceItem, [](NetBuffer& packet, std::shared_ptr<WorldItem>& item, uint32_t& slot) {
        std::shared_ptr<Item> piece;
        const bool made = Item::LoadAppearenceItem(packet, piece, slot);
        item = std::move(piece);
        return made;
    });
    gFills.Fill(world.FakeFromItemProp, [](const inst_item_prop& record) {
        return std::shared_ptr<WorldItem>(Item::FakeFromItemProp(record.Clone()));
    });
    gFills.Fill(SceneObjectHooks::Get().PrizeItem, &PrizeLookOf);
    gFills.Fill(FrontendHooks::Get().GetBestForgeSuit, &BestForgeSuitOf);
}

void Uninstall() { gFills.ClearAll(); }

} // namespace ItemsModule
