/*
 * Redraws the evolution cell from its record: OnReset takes the record, lets BeginReset fetch its
 * item through RecordItem, then sizes, draws and marks that item.
 */
#include "features/growth/equipment/EquipEvolutionItemSlot.h"

#include "features/growth/equipment/EquipRegenerateData.h"
#include "features/items/Item.h"
#include "features/items/cells/CellPicture.h"
#include "platform/ui/RefSetters.h"
#include "presentation/window_models/Icon3DModel.h"

void EquipEvolutionItemSlot::OnReset() {
    UIItemSlot::OnReset();
    data = GetItemData<EquipRegenerateData>();
    // BeginReset reaches data through RecordItem, so the record must be taken first. Past this
    // line item is non-null.
    if (!BeginReset(data != nullptr)) return;
    SetSize();
    // The model for equipment (the icon object stays, its sprite emptied); nothing else.
    if (item->GetEquipProto()) CellPicture::Draw(*item, mIcon3DModel.Get(), icon.Get(), item->GetItemTypeID());
    else plaf::SetActive(mIcon3DModel, false);
    ShowQuality();
    if (!bindObj) return;
    plaf::SetActive(bindObj, item->IsItemBinding());
    ShowWearing();
    CheckWear();
}

std::shared_ptr<Item> EquipEvolutionItemSlot::RecordItem() const { return data ? data->item : nullptr; }
