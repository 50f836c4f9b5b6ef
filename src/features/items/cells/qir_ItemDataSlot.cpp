/*
 * Shows an Item held directly as the cell's data. OnReset clears the selection mark, stores the
 * item and its properties, then runs the drawing steps, which read those two fields and therefore
 * must follow the null check. The wear and gem steps pass through Wear, which binds the current
 * fields to one shared WearCheck before each use. A click selects through the base class and then
 * turns the mark on.
 */
#include "features/items/cells/qir_ItemDataSlot.h"

#include <string>

#include "data/DataManager.h"
#include "data/rows/ItemRows.h"
#include "features/items/Item.h"
#include "features/items/cells/CellPicture.h"
#include "features/items/cells/CellSize.h"
#include "features/items/model/ItemSlotType.h"
#include "features/items/records/inst_item_prop.h"
#include "platform/GameObject.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "ui/UIMainLayer.h"

WearCheck& qir_ItemDataSlot::Wear() {
    return wear.Bind(item, itemProp, careerLimitObj, attLimitObj, stoneGrid, stone_bk, Stone);
}

void qir_ItemDataSlot::OnReset() {
    UIItemSlot::OnReset();
    // A redraw drops the selection mark, even when the same item is shown again.
    if (m_SelectOnObj) UnSelectk();
    item = GetItemData<Item>();
    if (!item) {
        plaf::SetActive(itemGo, false);
        return;
    }
    if (Stone) {
        // The list is emptied before InitObj and the gem step use the checker again, so nothing in
        // it carries over from the item drawn before.
        wear.inst_Item.clear();
        plaf::SetActive(Stone, false);
    }
    // Taken before the checks, because Wear hands itemProp to the checker and SetIntansifyLv reads
    // it.
    itemProp = item->GetItemProp();
    plaf::SetActive(itemGo, true);
    CellSize::SetOrnamentSize(size.Get(), *item, mQuality ? mQuality->width : 0);
    InitObj();
    CellPicture::Draw(*item, mIcon3DModel.Get(), mIcon.Get(), item->GetItemTypeID());
    CheckCareerLimit();
    CheckAttLimit();
    SetQuality();
    SetNumLbl();
    SetNameLbl();
    SetBind();
    SetIntansifyLv();
    SetItemLv();
    plaf::SetActive(wearingObj, item->GetSlotType() == ItemSlotType::ItemSlotEquipType);
    if (stoneGrid) IsitemEquipInlayGems();
}

void qir_ItemDataSlot::OnClickItem() {
    // An empty cell ignores the click entirely: no selection in the base class and no mark.
    if (!GetItemData<Item>()) return;
    UIItemSlot::OnClickItem();
    if (m_SelectOnObj) OnSelectk();
}

void qir_ItemDataSlot::SetItem(std::shared_ptr<Item> _item) {
    SetItemData(std::move(_item));
    Dirty(true);
}

void qir_ItemDataSlot::OnClickShowTips() {
    if (!item) return;
    if (CodeShare::UIMainLayer* main = CodeShare::UIMainLayer::Instance()) main->ShowItemTips(item, CodeShare::TipsOpenType::None);
}

void qir_ItemDataSlot::OnSelectk() { plaf::SetActive(m_SelectOnObj, true); }
void qir_ItemDataSlot::UnSelectk() { plaf::SetActive(m_SelectOnObj, false); }

void qir_ItemDataSlot::SetIcon() {
    if (item) CellPicture::DrawIcon(*item, mIcon.Get());
}

void qir_ItemDataSlot::InitObj() { Wear().InitObj(); }
void qir_ItemDataSlot::CheckCareerLimit() { Wear().CheckCareerLimit(); }
void qir_ItemDataSlot::CheckAttLimit() { Wear().CheckAttLimit(); }
void qir_ItemDataSlot::IsitemEquipInlayGems() { Wear().IsitemEquipInlayGems(); }

void qir_ItemDataSlot::SetQuality() {
    // The item's own quality picks the frame, while SetNameLbl colours the name by the
    // prototype's.
    if (plaf::Sprite* frame = mQuality.Get()) frame->spriteName = DataManager::GetQualitySpriteName(item->GetQuality());
}

void qir_ItemDataSlot::SetNumLbl() { plaf::SetText(numLbl, std::to_string(item->GetOverlap())); }

void qir_ItemDataSlot::SetNameLbl() {
    plaf::Label* label = nameLbl.Get();
    const ItemPrototype* proto = item->GetItemProto();
    if (!label || !proto) return;
    label->SetText(DataManager::GetItemName(proto->itemTypeID));
    DataManager::SetItemQualityLabelColor(label, proto->itemQuality);
}

void qir_ItemDataSlot::SetBind() { plaf::SetActive(bind, item->IsItemBinding()); }

void qir_ItemDataSlot::SetIntansifyLv() {
    // Without properties the label reads +0; a forge level of 3 reads +3.
    plaf::SetText(intansifyLv, "+" + std::to_string(itemProp ? itemProp->itemEquipForgeLevel : 0));
}

void qir_ItemDataSlot::SetItemLv() {
    const ItemPrototype* proto = item->GetItemProto();
    plaf::SetText(itemLv, "+" + std::to_string(proto ? proto->itemLevel : 0));
}

bool qir_ItemDataSlot::ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) {
    if (message != "OnClickShowTips") return UIItemSlot::ReceiveUiMessage(message, sender);
    OnClickShowTips();
    return true;
}
