/*
 * Draws one equipment cell from the Item set as its data and passes its clicks on to the base
 * slot. Equipment gets a box width by its kind and a 3D model; the flat icon is used when the cell
 * has no model or the item is not equipment.
 */
#include "features/items/windows/RoleEquipItemSlot.h"

#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/rows/ItemEnums.h"
#include "data/rows/ItemSideRows.h"
#include "features/items/Item.h"
#include "features/items/records/inst_item_prop.h"
#include "features/items/cells/CellSize.h"
#include "presentation/window_models/Icon3DModel.h"
#include "platform/GameObject.h"
#include "platform/ui/Widget.h"

void RoleEquipItemSlot::OnReset() {
    UIItemSlot::OnReset();
    _data = GetItemData<Item>();
    if (plaf::GameObject* obj = itemObj.Get()) obj->SetActive(_data != nullptr);
    plaf::Sprite* frame = itemQuality.Get();
    // An empty cell turns its frame off, so a reused cell does not keep the last item's, and
    // leaves before _data is used.
    if (!_data) {
        if (frame) frame->SetEnabled(false);
        return;
    }
    const bool hasEquip = _data->GetEquipProto() != nullptr;
    if (plaf::Sprite* box = size.Get(); box && hasEquip) {
        // Weapons are sized by their third class, other equipment by its sub class. When no
        // percentage is found, the box keeps its width.
        const bool weapon = static_cast<ItemSubClass>(_data->GetSubClass()) == ItemSubClass::Equip_Weapon;
        const std::optional<float> percent =
            weapon ? CellSize::Percent(global_value_Id::WopenSubclass, global_value_Id::WopenRotation, _data->Get3rdClass())
                   : CellSize::Percent(global_value_Id::EquipmentSubclass, global_value_Id::EquipmentRotation, _data->GetSubClass());
        if (percent) box->width = CellSize::Scaled(*percent, frame ? frame->width : 0);
    }
    if (frame) frame->SetEnabled(true);
    if (Icon3DModel* model = mIcon3DModel.Get()) {
        model->GetGameObject()->SetActive(hasEquip);
        if (hasEquip) {
            // Cleared so that the flat icon does not show together with the model.
            if (plaf::Sprite* sprite = icon.Get()) sprite->spriteName.clear();
            if (const DropItemModle* row = DBMgr::Instance().tblDropItemModle->GetEntry(_data->GetItemTypeID()))
                model->ResetModel(row->resourceID, _data->GetItemProp()->itemEquipForgeLevel, _data->GetSubClass(), _data->Get3rdClass(),
                                  _data->IsExcellent(), _data->IsSuit());
        }
    }
    // Skipped for equipment with a model, as it would put back the icon cleared above.
    if (!mIcon3DModel || !hasEquip) DataManager::GetItemIconPath(_data->GetItemTypeID(), icon.Get(), true);
    if (frame) DataManager::SetQualitySprite(_data->GetQuality(), frame);
}

void RoleEquipItemSlot::OnClickItem() { UIItemSlot::OnClickItem(); }
void RoleEquipItemSlot::OnClickShowOtherItem() { UIItemSlot::OnClickItem(); }

bool RoleEquipItemSlot::ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) {
    if (message != "OnClickShowOtherItem") return UIItemSlot::ReceiveUiMessage(message, sender);
    OnClickShowOtherItem();
    return true;
}
