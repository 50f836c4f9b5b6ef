/*
 * Walks three item containers in a fixed order and gathers what it finds; slots where Find gives
 * null are skipped, so a place in the list is not a slot number.
 */
#include "features/social/LinkableItems.h"

#include "features/items/Item.h"
#include "features/items/ItemStorage.h"

namespace social {

void CollectLinkableItems(const ItemStorage& storage, CodeShare::UIItemDataList& items) {
    items.clear();
    auto add = [&](ItemSlotType type, uint32_t slots) {
        for (uint32_t slot = 0; slot < slots; ++slot)
            if (ItemStorage::ItemPtr item = storage.Find(type, slot)) items.push_back(std::move(item));
    };
    add(ItemSlotType::ItemSlotEquipType, ItemStorage::kEquipSize);
    add(ItemSlotType::ItemSlotBagType, storage.GetBagWalkEnd());
    add(ItemSlotType::ItemSlotBankType, storage.GetBankCapacity());
}

} // namespace social
