/*
 * Draws a cell from an EquipRestoreData record and opens item tips for it. OnReset caches the
 * record in `data`, and the tips click works from that cache, so it does nothing while the cell is
 * empty.
 */
#include "features/growth/equipment/EquipRestoreItemSlot.h"

#include <any>
#include <string>

#include "data/DataManager.h"
#include "features/growth/equipment/EquipRestoreData.h"
#include "features/items/Item.h"
#include "platform/GameObject.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "ui/FormParamter.h"
#include "ui/UIMainLayer.h"

void EquipRestoreItemSlot::OnReset() {
    UIItemSlot::OnReset();
    data = GetItemData<EquipRestoreData>();
    if (!data) {
        if (plaf::GameObject* shown = itemshow.Get(); shown && shown->ActiveSelf()) shown->SetActive(false);
        return;
    }
    if (plaf::Sprite* frame = quality.Get()) frame->spriteName = DataManager::GetQualitySpriteName(data->itemQuality);
    if (plaf::Sprite* picture = icon.Get()) DataManager::GetItemIconPath(data->itemid, picture, true);
    plaf::SetText(intansifyLv, "+" + std::to_string(data->forgeLv));
}

void EquipRestoreItemSlot::OnClickShowTips() {
    if (!data) return;
    // The record names an item type rather than an item the hero owns, so a display item is built
    // from its id and count.
    std::shared_ptr<Item> item = Item::FakeFromItemTypeID(data->itemid, data->itemCount, 0);
    if (!item) return;
    // Boxed as std::shared_ptr<Item>, which keeps the display item alive with the form's argument;
    // a std::any must be read back as exactly that type.
    CodeShare::PushMainForm("ItemTips", std::make_shared<CodeShare::FormParamter>(std::any(item)));
}

bool EquipRestoreItemSlot::ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) {
    if (message != "OnClickShowTips") return UIItemSlot::ReceiveUiMessage(message, sender);
    OnClickShowTips();
    return true;
}
