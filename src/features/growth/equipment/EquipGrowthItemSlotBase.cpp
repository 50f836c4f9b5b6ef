/*
 * Supplies the drawing steps that a derived cell calls from its OnReset. BeginReset stores the
 * item given by RecordItem, and the later steps use item unchecked, so they may run only after it
 * returned true.
 */
#include "features/growth/equipment/EquipGrowthItemSlotBase.h"

#include "data/DataManager.h"
#include "features/growth/equipment/EquipGrowthCellParts.h"
#include "features/items/Item.h"
#include "features/items/cells/CellPicture.h"
#include "features/items/cells/CellSize.h"
#include "features/items/model/ItemSlotType.h"
#include "platform/GameObject.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "presentation/window_models/Icon3DModel.h"

bool EquipGrowthItemSlotBase::BeginReset(bool hasRecord) {
    plaf::SetActive(itemshow, hasRecord);
    std::shared_ptr<Item> recordItem = RecordItem();
    // On this exit item keeps its earlier value and the limit marks stay untouched.
    if (!recordItem) return false;
    item = std::move(recordItem);
    plaf::SetActive(careerLimitObj, false);
    plaf::SetActive(attLimitObj, false);
    return true;
}

void EquipGrowthItemSlotBase::SetSize(bool frameWidthOtherwise) {
    plaf::Sprite* sprite = size.Get();
    if (!sprite) return;
    // Without a quality frame the reference width is 0.
    const int frameWidth = quality ? quality->width : 0;
    if (item->GetEquipProto()) CellSize::SetOrnamentSize(sprite, *item, frameWidth);
    else if (frameWidthOtherwise) sprite->width = frameWidth;
}

void EquipGrowthItemSlotBase::SetPicture() {
    const bool model = CellPicture::Draw(*item, mIcon3DModel.Get(), icon.Get(), item->GetItemTypeID());
    // Draw reports whether a model was used, and the icon is shown only if not.
    plaf::SetActive(icon, !model);
}

void EquipGrowthItemSlotBase::ShowQuality() {
    if (plaf::Sprite* frame = quality.Get()) frame->spriteName = DataManager::GetQualitySpriteName(item->GetQuality());
}

void EquipGrowthItemSlotBase::ShowWearing() {
    plaf::SetActive(wearingObj, item->GetSlotType() == ItemSlotType::ItemSlotEquipType);
}

void EquipGrowthItemSlotBase::CheckWear() {
    // The cell may hold another item by now, so wear is filled afresh before the checks read it.
    wear.item = item;
    wear.itemProp = item->GetItemProp();
    wear.careerLimitObj = careerLimitObj;
    wear.attLimitObj = attLimitObj;
    wear.CheckCareerLimit();
    wear.CheckAttLimit();
}

// RecordItem is asked because item may still be that of an earlier record.
void EquipGrowthItemSlotBase::OnClickShowTips() { EquipGrowthCellParts::ShowPlainTips(RecordItem()); }

bool EquipGrowthItemSlotBase::ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) {
    if (message != "OnClickShowTips") return UIItemSlot::ReceiveUiMessage(message, sender);
    OnClickShowTips();
    return true;
}
