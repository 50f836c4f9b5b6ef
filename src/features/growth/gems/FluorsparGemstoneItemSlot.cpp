/*
 * Draws a gem's icon, quality sprite and level in a grid cell, and hides the cell's content when
 * there is no item or prototype.
 */
#include "features/growth/gems/FluorsparGemstoneItemSlot.h"

#include <string>

#include "data/DataManager.h"
#include "data/rows/ItemRows.h"
#include "features/items/Item.h"
#include "platform/GameObject.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"

void FluorsparGemstoneItemSlot::OnReset() {
    UIItemSlot::OnReset();
    // Read again on each reset, since the cell may have been given another record.
    item = GetItemData<Item>();
    const ItemPrototype* proto = item ? item->GetItemProto() : nullptr;
    if (!proto) {
        plaf::SetActive(itemGo, false);
        return;
    }
    plaf::SetActive(itemGo, true);
    if (plaf::Sprite* icon = mIcon.Get()) DataManager::GetIconPath(proto->itemIconId, icon, true);
    if (plaf::Sprite* quality = mQuality.Get()) {
        quality->spriteName = DataManager::GetQualitySpriteName(proto->itemQuality);
        quality->MarkAsChanged();
    }
    // An item level of 3 is shown as "+3".
    plaf::SetText(itemLv, "+" + std::to_string(proto->itemLevel));
}
