#include "features/growth/equipment/EquipIntensifyItemSlot.h"

#include <string>

#include "data/DataManager.h"
#include "features/growth/EquipIntensifyData.h"
#include "features/items/Item.h"
#include "features/items/cells/CellPicture.h"
#include "features/items/cells/CellShow.h"
#include "features/items/cells/CellSize.h"
#include "features/items/model/ItemSlotType.h"
#include "platform/GameObject.h"
#include "platform/ui/Widget.h"
#include "presentation/window_models/Icon3DModel.h"
#include "ui/UIMainLayer.h"

void EquipIntensifyItemSlot::OnReset() {
    UIItemSlot::OnReset();
    data = GetItemData<EquipIntensifyData>();
    CellShow::Show(itemshow, data != nullptr);
    if (!data || !data->item) return;
    item = data->item;
    SetSize();
    CellShow::Show(careerLimitObj, false);
    CellShow::Show(attLimitObj, false);
    SetPicture();
    if (plaf::Sprite* frame = quality.Get()) frame->spriteName = DataManager::GetQualitySpriteName(item->GetQuality());
    CellShow::Show(wearingObj, item->GetSlotType() == ItemSlotType::ItemSlotEquipType);
    CellShow::SetText(intansifyLv, "+" + std::to_string(data->forgeLv));
    if (!bindObj) return;
    CellShow::Show(bindObj, item->IsItemBinding());
    CheckWear();
}

void EquipIntensifyItemSlot::SetSize() {
    plaf::Sprite* sprite = size.Get();
    if (!sprite) return;
    const int frameWidth = quality ? quality->width : 0;
    if (item->GetEquipProto()) CellSize::SetOrnamentSize(sprite, *item, frameWidth);
    else sprite->width = frameWidth;
}

void EquipIntensifyItemSlot::SetPicture() {
    const bool model = CellPicture::Draw(*item, mIcon3DModel.Get(), icon.Get(), item->GetItemTypeID());
    CellShow::Show(icon, !model);
}

void EquipIntensifyItemSlot::CheckWear() {
    wear.item = item;
    wear.itemProp = item->GetItemProp();
    wear.careerLimitObj = careerLimitObj;
    wear.attLimitObj = attLimitObj;
    wear.CheckCareerLimit();
    wear.CheckAttLimit();
}

void EquipIntensifyItemSlot::OnClickItem() { UIItemSlot::OnClickItem(); }

void EquipIntensifyItemSlot::OnClickShowTips() {
    if (!data || !data->item) return;
    if (CodeShare::UIMainLayer* main = CodeShare::UIMainLayer::Instance()) main->ShowItemTips(data->item, CodeShare::TipsOpenType::None);
}

bool EquipIntensifyItemSlot::ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) {
    if (message != "OnClickShowTips") return UIItemSlot::ReceiveUiMessage(message, sender);
    OnClickShowTips();
    return true;
}
