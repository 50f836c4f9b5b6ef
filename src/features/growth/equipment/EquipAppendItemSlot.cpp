#include "features/growth/equipment/EquipAppendItemSlot.h"

#include <string>

#include "data/DataManager.h"
#include "features/growth/equipment/EquipAppendData.h"
#include "features/growth/equipment/EquipGrowthCellParts.h"
#include "features/items/Item.h"
#include "features/items/cells/CellPicture.h"
#include "features/items/cells/CellShow.h"
#include "features/items/model/ItemSlotType.h"
#include "platform/GameObject.h"
#include "platform/ui/Widget.h"

void EquipAppendItemSlot::OnReset() {
    UIItemSlot::OnReset();
    data = GetItemData<EquipAppendData>();
    CellShow::Show(itemshow, data != nullptr);
    if (!data || !data->item) return;
    item = data->item;
    EquipGrowthCellParts::SetSize(size, quality, *item);
    CellShow::Show(careerLimitObj, false);
    CellShow::Show(attLimitObj, false);
    // The model for equipment, the icon emptied and hidden under it; a wing shows its icon.
    const bool model = CellPicture::Draw(*item, mIcon3DModel.Get(), icon.Get(), item->GetItemTypeID());
    CellShow::Show(icon, !model);
    if (plaf::Sprite* frame = quality.Get()) frame->spriteName = DataManager::GetQualitySpriteName(item->GetQuality());
    CellShow::Show(wearingObj, item->GetSlotType() == ItemSlotType::ItemSlotEquipType);
    CellShow::SetText(appendLv, "+" + std::to_string(data->appendLv));
    if (!bindObj) return;
    CellShow::Show(bindObj, item->IsItemBinding());
    EquipGrowthCellParts::CheckWear(wear, item, careerLimitObj, attLimitObj);
}

void EquipAppendItemSlot::OnClickShowTips() {
    if (data) EquipGrowthCellParts::ShowPlainTips(data->item);
}

bool EquipAppendItemSlot::ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) {
    if (message != "OnClickShowTips") return UIItemSlot::ReceiveUiMessage(message, sender);
    OnClickShowTips();
    return true;
}
