/*
 * Fills a potion cell from its HMPItemData record: icon and count follow the record's item id and
 * number, the frame follows the item prototype, and without a record the widgets keep what they
 * showed.
 */
#include "features/items/cells/potionSlot.h"

#include <string>

#include "data/DataManager.h"
#include "data/rows/ItemRows.h"
#include "features/items/windows/HMPItemData.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"

void potionSlot::OnReset() {
    UIItemSlot::OnReset();
    items = GetItemData<HMPItemData>();
    if (!items) return;
    if (icon) DataManager::GetItemIconPath(items->itemId, icon.Get(), true);
    plaf::SetText(num, std::to_string(items->num));
    const ItemPrototype* proto = DataManager::GetItemPrototype(items->itemId);
    if (plaf::Sprite* frame = quality.Get(); frame && proto) frame->spriteName = DataManager::GetQualitySpriteName(proto->itemQuality);
}
