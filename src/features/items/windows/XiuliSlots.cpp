/*
 * Draws the item of a bag or equipment cell and opens its repair window or its tip. XiuliCell does
 * the drawing for both cell classes from the xiuliData record; the two subclasses differ only in
 * what a click on the item opens. The flag that holds back a tip is kept in the record, not in the
 * cell, so it outlasts a redraw.
 */
#include "features/items/windows/XiuliSlots.h"

#include <string>

#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/rows/ItemEnums.h"
#include "data/rows/ItemSideRows.h"
#include "features/items/records/inst_item_prop.h"
#include "features/items/Item.h"
#include "features/items/windows/FixItemView.h"
#include "presentation/window_models/Icon3DModel.h"
#include "features/items/windows/xiuliData.h"
#include "platform/GameObject.h"
#include "platform/ui/Widget.h"
#include "ui/UIMainLayer.h"

namespace {

void ShowObject(const plaf::Ref<plaf::GameObject>& object, bool show) {
    if (plaf::GameObject* o = object.Get()) o->SetActive(show);
}

// The equipment bar's tip window of an item class; empty for a class without one.
std::string EquipBarTipOf(const Item& item) {
    // A class without a case gives an empty name, which equipxiuliSlot::OnClickItem takes as
    // nothing to open.
    switch (static_cast<ItemClass>(item.GetItemClass())) {
    case ItemClass::Equip: return "EquipTips";
    case ItemClass::Wing: return "WingTips";
    case ItemClass::Amulet: return "AmuletTips";
    case ItemClass::Pet: return "PetguardTips";
    case ItemClass::Mount: return "MountTips";
    case ItemClass::Eagle: return "EagleTips";
    default: return {};
    }
}

} // namespace

std::shared_ptr<xiuliData> XiuliCell::Record() const { return GetItemData<xiuliData>(); }

void XiuliCell::OnReset() {
    UIItemSlot::OnReset();
    const std::shared_ptr<xiuliData> record = Record();
    const std::shared_ptr<Item> item = record ? record->_data : nullptr;
    // The item, repair button and model objects are switched before the return for an empty cell,
    // so a cell that loses its item does not go on showing the last one.
    ShowObject(itemObj, item != nullptr);
    ShowObject(fixBtn, item && record->isShow);
    if (Icon3DModel* model = mIcon3DModel.Get()) model->GetGameObject()->SetActive(item && item->GetEquipProto());
    if (!item) return;
    if (Icon3DModel* model = mIcon3DModel.Get(); model && item->GetEquipProto()) {
        // The row found by item type supplies the model's resource; the forge level, sub class,
        // third class and the excellent and suit flags come from the item itself.
        if (const DropItemModle* row = DBMgr::Instance().tblDropItemModle->GetEntry(item->GetItemTypeID()))
            model->ResetModel(row->resourceID, item->GetItemProp()->itemEquipForgeLevel, item->GetSubClass(), item->Get3rdClass(),
                              item->IsExcellent(), item->IsSuit());
    }
    DataManager::GetItemIconPath(item->GetItemTypeID(), icon.Get(), true);
    DataManager::SetQualitySprite(item->GetQuality(), quality.Get());
    // A stack of 5 reads "5", while a single item gets an empty text.
    if (plaf::Label* label = num.Get()) label->SetText(item->GetOverlap() > 1 ? std::to_string(item->GetOverlap()) : std::string());
}

void XiuliCell::OnClickXiuLi() {
    if (const std::shared_ptr<xiuliData> record = Record()) FixItemView::ShowFixItemView(record->_data, record->npcGUID);
}

bool XiuliCell::ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) {
    // Messages other than the repair button's go on to the base slot, so its own handling keeps
    // working.
    if (message != "OnClickXiuLi") return UIItemSlot::ReceiveUiMessage(message, sender);
    OnClickXiuLi();
    return true;
}

void bagxiuliSlot::OnClickItem() {
    UIItemSlot::OnClickItem();
    const std::shared_ptr<xiuliData> record = Record();
    if (!record) return;
    CodeShare::TipsOpenType openType = CodeShare::TipsOpenType::RoleBag;
    if (record->isNpcStoreBag) {
        // A new record starts with isShowTips true, so its tip opens at the first click. If the
        // flag has been cleared, one click only sets it again and the next one opens the tip.
        if (!record->isShowTips) {
            record->isShowTips = true;
            return;
        }
        openType = CodeShare::TipsOpenType::NPCShopSell;
    }
    if (CodeShare::UIMainLayer* main = CodeShare::UIMainLayer::Instance()) main->ShowItemTips(record->_data, openType);
}

void equipxiuliSlot::OnClickItem() {
    UIItemSlot::OnClickItem();
    const std::shared_ptr<xiuliData> record = Record();
    // An equipment cell can have a record without an item, and the item's class is needed to
    // choose the window, so both are checked.
    if (!record || !record->_data) return;
    const std::string window = EquipBarTipOf(*record->_data);
    if (window.empty()) return;
    // The tips take the item as ShowItemTips passes it.
    const std::shared_ptr<LookupItem> item = record->_data;
    CodeShare::PushMainForm(window, std::make_shared<CodeShare::FormParamter>(item, CodeShare::TipsOpenType::RoleEquipBar));
}
