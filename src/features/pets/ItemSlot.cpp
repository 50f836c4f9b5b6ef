#include "features/pets/ItemSlot.h"

#include "data/DataManager.h"
#include "features/items/windows/HMPItemData.h"

void itemSlot::OnReset() {
    UIItemSlot::OnReset();
    if (const std::shared_ptr<HMPItemData> entry = GetItemData<HMPItemData>())
        DataManager::GetItemIconPath(entry->itemId, icon.Get(), true);
}
