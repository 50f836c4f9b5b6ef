/*
 * Fills one source row from its JumpSourceItem record when the slot is reset, and opens that
 * record's first window when the button's message arrives. OnReset has to run first, because the
 * click reads the data it stored.
 */
#include "features/items/windows/ItemSourceItemSlot.h"

#include "data/DataManager.h"
#include "features/items/windows/JumpSourceItemData.h"
#include "platform/ui/Widget.h"
#include "ui/UIMainLayer.h"

void ItemSourceItemSlot::OnReset() {
    UIItemSlot::OnReset();
    data = GetItemData<JumpSourceItemData>();
    if (!data) return;
    const JumpSourceItem& row = data->BaseData();
    if (plaf::Label* label = sourceName.Get()) label->SetText(DataManager::GetJumpSourceItemDes(row.id));
    if (plaf::Sprite* sprite = icon.Get()) {
        DataManager::GetItemIconPath(row.iconid, sprite, true);
        sprite->MakePixelPerfect();
    }
}

void ItemSourceItemSlot::OnClickGo() {
    if (!data || data->BaseData().formfirstname.empty()) return;
    CodeShare::PushMainForm(data->BaseData().formfirstname, nullptr);
}

bool ItemSourceItemSlot::ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) {
    if (message == "OnClickGo") {
        OnClickGo();
        return true;
    }
    // Other messages go to the base slot, so its own handling still works.
    return UIItemSlot::ReceiveUiMessage(message, sender);
}
