#include "features/growth/equipment/EquipEvolutionItemSlot.h"

#include "data/DataManager.h"
#include "features/growth/equipment/EquipGrowthCellParts.h"
#include "features/growth/equipment/EquipRegenerateData.h"
#include "features/items/Item.h"
#include "features/items/cells/CellPicture.h"
#include "features/items/cells/CellShow.h"
#include "features/items/model/ItemSlotType.h"
#include "platform/GameObject.h"
#include "platform/ui/Widget.h"
#include "presentation/window_models/Icon3DModel.h"

void EquipEvolutionItemSlot::OnReset() {
    UIItemSlot::OnReset();
    data = GetItemData<EquipRegenerateData>();
    CellShow::Show(itemshow, data != nullptr);
    if (!data || !data->item) return;
    item = data->item;
    EquipGrowthCellParts::SetSize(size, quality, *item);
    CellShow::Show(careerLimitObj, false);
    CellShow::Show(attLimitObj, false);
    // The model for equipment (the icon object stays, its sprite emptied); nothing else.
    if (item->GetEquipProto()) CellPicture::Draw(*item, mIcon3DModel.Get(), icon.Get(), item->GetItemTypeID());
    else CellShow::Show(mIcon3DModel, false);
    if (plaf::Sprite* frame = quality.Get()) frame->spriteName = DataManager::GetQualitySpriteName(item->GetQuality());
    if (!bindObj) return;
    CellShow::Show(bindObj, item->IsItemBinding());
    CellShow::Show(wearingObj, item->GetSlotType() == ItemSlotType::ItemSlotEquipType);
    EquipGrowthCellParts::CheckWear(wear, item, careerLimitObj, attLimitObj);
}

void EquipEvolutionItemSlot::OnClickShowTips() {
    if (data) EquipGrowthCellParts::ShowPlainTips(data->item);
}

bool EquipEvolutionItemSlot::ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) {
    if (message != "OnClickShowTips") return UIItemSlot::ReceiveUiMessage(message, sender);
    OnClickShowTips();
    return true;
}
