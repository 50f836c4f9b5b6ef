/*
 * Fills a potion cell from its HMPItemData entry: icon and count come from the entry itself, the
 * quality frame from the item's prototype.
 */
#include "features/items/windows/PotionSlot.h"

#include <string>

#include "data/DataManager.h"
#include "data/rows/ItemRows.h"
#include "features/items/windows/HMPItemData.h"
#include "platform/ui/Widget.h"

void potionSlot::OnReset() {
    UIItemSlot::OnReset();
    const std::shared_ptr<HMPItemData> entry = GetItemData<HMPItemData>();
    if (!entry) return;
    DataManager::GetItemIconPath(entry->itemId, icon.Get(), true);
    if (plaf::Label* label = count.Get()) label->SetText(std::to_string(entry->num));
    const ItemPrototype* proto = DataManager::GetItemPrototype(entry->itemId);
    // A type without a prototype gets the frame of quality 0.
    DataManager::SetQualitySprite(proto ? proto->itemQuality : 0, quality.Get());
}
