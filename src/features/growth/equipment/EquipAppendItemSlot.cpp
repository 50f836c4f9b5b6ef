#include "features/growth/equipment/EquipAppendItemSlot.h"

#include <string>

#include "features/growth/equipment/EquipAppendData.h"
#include "features/items/Item.h"
#include "platform/ui/RefSetters.h"

void EquipAppendItemSlot::OnReset() {
    UIItemSlot::OnReset();
    data = GetItemData<EquipAppendData>();
    if (!BeginReset(data != nullptr)) return;
    SetSize();
    // The model for equipment, the icon emptied and hidden under it; a wing shows its icon.
    SetPicture();
    ShowQuality();
    ShowWearing();
    plaf::SetText(appendLv, "+" + std::to_string(data->appendLv));
    if (!bindObj) return;
    plaf::SetActive(bindObj, item->IsItemBinding());
    CheckWear();
}

std::shared_ptr<Item> EquipAppendItemSlot::RecordItem() const { return data ? data->item : nullptr; }
