/*
 * Draws a cell in three depths: without a record itemShow is hidden, a record without its item
 * shows the icon and "0", and a record with its item also shows the stages and the last stage's
 * level.
 */
#include "features/pets/ItemSlot.h"

#include "app/StringBuilderManager.h"
#include "data/DataManager.h"
#include "data/rows/ItemRows.h"
#include "features/items/Item.h"
#include "features/items/records/inst_item_prop.h"
#include "features/items/windows/HMPItemData.h"
#include "platform/GameObject.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"

namespace {
constexpr uint32_t kSoulSubClass = 2;
} // namespace

void itemSlot::OnReset() {
    UIItemSlot::OnReset();
    items = GetItemData<HMPItemData>();
    if (!items) {
        if (plaf::GameObject* shown = itemShow.Get()) shown->SetActive(false);
        return;
    }
    if (plaf::GameObject* shown = itemShow.Get()) shown->SetActive(true);
    DataManager::GetItemIconPath(items->itemId, icon.Get(), true);
    const std::shared_ptr<Item>& item = items->_item;
    if (!item) {
        plaf::SetText(num, "0");
        return;
    }
    const std::shared_ptr<inst_item_prop>& prop = item->GetItemProp();
    // A missing property record or stage list counts as 0 stages, which also keeps back() below
    // from running on a null or empty list.
    const size_t stages = prop && prop->itemErtl ? prop->itemErtl->size() : 0;
    plaf::SetText(num, DataManager::GetLevelString(static_cast<uint32_t>(stages)));
    // Three stages with a last lv of 5 give "+5"; no stages clear the text.
    plaf::SetText(level, stages == 0 ? std::string() : StringBuilderManager::Format("{0}{1}", "+", uint32_t{prop->itemErtl->back().lv}));
    // For this sub class the prototype's itemElemType picks the frame, not the item's quality.
    if (item->GetSubClass() == kSoulSubClass)
        if (plaf::Sprite* frame = quality.Get())
            if (const ItemPrototype* proto = item->GetItemProto()) frame->spriteName = DataManager::GetQualitySpriteName(proto->itemElemType);
}
