/*
 * Shows an item next to a count kept by its list rather than the item's own stack. OnReset takes
 * the ItemDataInfo record, draws picture, levels and marks, and finishes with the three wear
 * checks, which go through Wear so that the shared WearCheck holds the current item and widgets.
 * TurnChosen works across the cells of a list and moves the turning model from the old choice to
 * the new one.
 */
#include "features/items/cells/qir_ItemDataInfoSlot.h"

#include <string>

#include "data/DataManager.h"
#include "data/rows/ItemKindRows.h"
#include "data/rows/ItemRows.h"
#include "features/items/Item.h"
#include "features/items/ItemDataInfo.h"
#include "features/items/cells/CellPicture.h"
#include "features/items/cells/CellSize.h"
#include "features/items/model/ItemSlotType.h"
#include "features/items/records/inst_item_prop.h"
#include "platform/GameObject.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "presentation/window_models/Icon3DModel.h"
#include "ui/UIMainLayer.h"

WearCheck& qir_ItemDataInfoSlot::Wear() {
    return wear.Bind(item, item ? item->GetItemProp() : nullptr, careerLimitGo, attLimitGo, stoneGrid, stone_bk, Stone);
}

void qir_ItemDataInfoSlot::TurnChosen(CodeShare::UIItemSlot* cell, plaf::Ref<CodeShare::UIItemSlot>& last) {
    auto turn = [](CodeShare::UIItemSlot* slot, bool on) {
        if (auto* info = dynamic_cast<qir_ItemDataInfoSlot*>(slot); info && info->mIcon3DModel) info->mIcon3DModel->AntoRotate(on);
    };
    CodeShare::UIItemSlot* before = last.Get();
    // Choosing the same cell twice skips the stop. A null cell stops the one before and clears
    // `last`, since the cast of null yields no model to turn.
    if (before && before != cell) turn(before, false);
    turn(cell, true);
    last = plaf::Ref<CodeShare::UIItemSlot>(cell);
}

void qir_ItemDataInfoSlot::OnReset() {
    UIItemSlot::OnReset();
    // Stone is hidden before the early return, so it does not stay up from the last item when the
    // cell loses its own.
    plaf::SetActive(Stone, false);
    data = GetItemData<ItemDataInfo>();
    plaf::SetActive(itemGo, data != nullptr);
    item = data ? data->item : nullptr;
    if (!item) return;
    CellSize::SetOrnamentSize(size.Get(), *item, itemQuality ? itemQuality->width : 0);
    const ItemEquipPrototype* equip = item->GetEquipProto();
    // An item with an equipment prototype passes that type id for the model; others pass 0. The
    // result tells whether a model was drawn, and the flat icon shows only when none was.
    const bool model = CellPicture::Draw(*item, mIcon3DModel.Get(), itemIcon.Get(), equip ? equip->itemTypeID : 0);
    if (plaf::Sprite* icon = itemIcon.Get()) {
        icon->GetGameObject()->SetActive(!model);
        icon->MakePixelPerfect();
    }
    if (plaf::Sprite* frame = itemQuality.Get()) frame->spriteName = DataManager::GetQualitySpriteName(item->GetQuality());
    const ItemPrototype* proto = item->GetItemProto();
    if (plaf::Label* label = itemName.Get(); label && proto) {
        label->SetText(DataManager::GetItemName(proto->itemTypeID));
        label->color = item->GetItemQualityColor();
    }
    plaf::SetText(itemNum, std::to_string(data->itemCount));
    plaf::SetText(itemLv, "+" + std::to_string(proto ? proto->itemLevel : 0));
    const std::shared_ptr<inst_item_prop>& prop = item->GetItemProp();
    // An item without properties reads +0; a forge level of 7 reads +7.
    plaf::SetText(intansifyLv, "+" + std::to_string(prop ? prop->itemEquipForgeLevel : 0));
    plaf::SetActive(wearingGo, item->GetSlotType() == ItemSlotType::ItemSlotEquipType);
    plaf::SetActive(bindGo, item->IsItemBinding());
    CheckCareerLimit();
    CheckAttLimit();
    IsitemEquipInlayGems();
}

void qir_ItemDataInfoSlot::OnClickItemTips() {
    if (!item) return;
    if (CodeShare::UIMainLayer* main = CodeShare::UIMainLayer::Instance()) main->ShowItemTips(item, CodeShare::TipsOpenType::None);
}

void qir_ItemDataInfoSlot::CheckCareerLimit() { Wear().CheckCareerLimit(); }
void qir_ItemDataInfoSlot::CheckAttLimit() { Wear().CheckAttLimit(); }
void qir_ItemDataInfoSlot::IsitemEquipInlayGems() { Wear().IsitemEquipInlayGems(); }

bool qir_ItemDataInfoSlot::ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) {
    if (message != "OnClickItemTips") return UIItemSlot::ReceiveUiMessage(message, sender);
    OnClickItemTips();
    return true;
}
