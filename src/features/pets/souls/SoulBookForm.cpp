/*
 * Gathers the hole-opening books from the hero's bag and hands them to the book grid. Each reset
 * rebuilds the list from the storage, so it follows the bag's current content.
 */
#include "features/pets/souls/SoulBookForm.h"

#include "data/rows/ItemEnums.h"
#include "features/items/Item.h"
#include "features/items/ItemStorage.h"
#include "ui/UIItemGrid.h"
#include "world/Hero.h"

void SoulBookForm::OnReset() {
    TableForm::OnReset();
    GetData();
}

void SoulBookForm::GetData() {
    booksData.clear();
    const ItemStorage* storage = Hero::Instance().GetItemStorage();
    // Without a storage the end is 0, so the loop that dereferences `storage` does not run.
    const uint32_t end = storage ? storage->GetBagWalkEnd() : 0;
    for (uint32_t slot = 0; slot < end; ++slot)
        if (ItemStorage::ItemPtr item = storage->GetBagItem(slot); item && item->IsItemClass(ItemClass::Material, ItemSubClass::Material_SlotBook))
            booksData.push_back(item);
    if (CodeShare::UIItemGrid* grid = bookGrid.Get()) grid->DataProvider(&booksData);
}

void SoulBookForm::GetNeedItems() { needsItem.clear(); }

bool SoulBookForm::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message != "OnClickClose") return false;
    SafeClose();
    return true;
}
