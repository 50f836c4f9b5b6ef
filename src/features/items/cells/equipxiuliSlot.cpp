/*
 * Draws one worn item and routes its clicks. OnReset takes the cell's xiuliData record, copies the
 * item and its properties into the cell's fields and hands them to the XiuliCells, CellSize and
 * WearCheck helpers. A property-change event from the bus marks the cell dirty, which leads back
 * to OnReset. The click handlers fetch the record again rather than rely on the fields kept by the
 * last redraw.
 */
#include "features/items/cells/equipxiuliSlot.h"

#include <optional>
#include <string>

#include "app/MPEventArgs.h"
#include "data/rows/GlobalValueId.h"
#include "data/rows/ItemEnums.h"
#include "features/items/Item.h"
#include "features/items/cells/CellEvents.h"
#include "features/items/cells/CellSize.h"
#include "features/items/cells/XiuliCells.h"
#include "features/items/cells/xiuliData.h"
#include "features/items/windows/FixItemView.h"
#include "platform/GameObject.h"
#include "platform/ui/Widget.h"
#include "ui/UIMainLayer.h"

namespace {

// The tips window of the item's class with the item and an open type as its arguments.
void OpenTips(const std::shared_ptr<Item>& item, bool otherItem, CodeShare::TipsOpenType openType) {
    const std::string window = XiuliCells::TipsWindowOf(*item, otherItem);
    // An empty name means there is no tips window for this item and request, so the click ends
    // without opening a form.
    if (window.empty()) return;
    const std::shared_ptr<LookupItem> shown = item;  // the tips take the item as ShowItemTips passes it
    CodeShare::PushMainForm(window, std::make_shared<CodeShare::FormParamter>(shown, openType));
}

} // namespace

equipxiuliSlot::~equipxiuliSlot() { CellEvents::Drop(this, mSubscribed); }

void equipxiuliSlot::Awake() {
    UIItemSlot::Awake();
    CellEvents::Listen(*this, mSubscribed, &equipxiuliSlot::OnMPEvent);
}

void equipxiuliSlot::OnMPEvent(const MPEventArgs& agrs) {
    // The event's item is not compared with the cell's own, so a change to any item marks this
    // cell.
    if (agrs.Type == MPETypes::OnItemPropChanged) Dirty(false);
}

void equipxiuliSlot::OnReset() {
    UIItemSlot::OnReset();
    plaf::GameObject* borderObj = border ? border->GetGameObject() : nullptr;
    // The border goes off before the early returns below; otherwise a cell whose record or item is
    // gone would keep the border of its last repair mode.
    if (borderObj) borderObj->SetActive(false);
    xldata = GetItemData<xiuliData>();
    if (!xldata) return;
    _data = xldata->_data;
    if (plaf::GameObject* obj = itemObj.Get()) obj->SetActive(_data != nullptr);
    if (!_data) return;

    if (plaf::Sprite* box = size.Get(); box && _data->GetEquipProto()) {
        const bool weapon = static_cast<ItemSubClass>(_data->GetSubClass()) == ItemSubClass::Equip_Weapon;
        // Weapons are looked up by third class in their own pair of global values, other equipment
        // by subclass. When the lookup gives no percentage, the width stays as it is.
        const std::optional<float> percent =
            weapon ? CellSize::Percent(global_value_Id::WopenSubclass, global_value_Id::WopenRotation, _data->Get3rdClass())
                   : CellSize::Percent(global_value_Id::EquipmentSubclass, global_value_Id::EquipmentRotation, _data->GetSubClass());
        if (percent) box->width = CellSize::Scaled(*percent, itemQuality ? itemQuality->width : 0);
    }
    itemProp = _data->GetItemProp();
    XiuliCells::DrawPicture(*_data, mIcon3DModel.Get(), icon.Get(), itemQuality.Get());
    XiuliCells::DrawRepairMode(*xldata, *_data, borderObj, xiuiBtn.Get());
    if (plaf::Sprite* quality = itemQuality.Get()) _data->LoadItemIconSfx2Widget(*quality);

    // The checker works from its own fields, so they are refreshed before Redraw; otherwise it
    // would judge the item drawn before.
    wear.item = _data;
    wear.itemProp = itemProp;
    wear.attLimitObj = attLimitObj;
    wear.Redraw();
}

void equipxiuliSlot::OnClickItem() {
    UIItemSlot::OnClickItem();
    const std::shared_ptr<xiuliData> record = GetItemData<xiuliData>();
    if (record && record->_data) OpenTips(record->_data, false, CodeShare::TipsOpenType::RoleEquipBar);
}

void equipxiuliSlot::OnClickShowOtherItem() {
    const std::shared_ptr<xiuliData> record = GetItemData<xiuliData>();
    if (record && record->_data) OpenTips(record->_data, true, CodeShare::TipsOpenType::None);
}

void equipxiuliSlot::OnClickXiuLi() {
    xldata = GetItemData<xiuliData>();
    if (xldata) FixItemView::ShowFixItemView(xldata->_data, xldata->npcGUID);
}

bool equipxiuliSlot::ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) {
    if (message == "OnClickShowOtherItem") OnClickShowOtherItem();
    else if (message == "OnClickXiuLi") OnClickXiuLi();
    else return UIItemSlot::ReceiveUiMessage(message, sender);
    return true;
}
