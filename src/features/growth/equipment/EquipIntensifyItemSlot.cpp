/*
 * Draws an enhancement record through the drawing steps inherited from the growth cell base, which
 * gets at the item through RecordItem.
 */
#include "features/growth/equipment/EquipIntensifyItemSlot.h"

#include <string>

#include "features/growth/EquipIntensifyData.h"
#include "features/items/Item.h"
#include "platform/ui/RefSetters.h"

void EquipIntensifyItemSlot::OnReset() {
    UIItemSlot::OnReset();
    // Must be set before BeginReset, since RecordItem answers from data.
    data = GetItemData<EquipIntensifyData>();
    if (!BeginReset(data != nullptr)) return;
    // Anything but equipment takes the frame's width.
    SetSize(true);
    SetPicture();
    ShowQuality();
    ShowWearing();
    // The record's level is printed, not the item's, so a preview cell can show one level more
    // than its item has.
    plaf::SetText(intansifyLv, "+" + std::to_string(data->forgeLv));
    // Without a binding mark the wear check is skipped too.
    if (!bindObj) return;
    plaf::SetActive(bindObj, item->IsItemBinding());
    CheckWear();
}

void EquipIntensifyItemSlot::OnClickItem() { UIItemSlot::OnClickItem(); }

std::shared_ptr<Item> EquipIntensifyItemSlot::RecordItem() const { return data ? data->item : nullptr; }
