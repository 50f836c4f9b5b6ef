#include "features/items/cells/CellPicture.h"

#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/rows/ItemRows.h"
#include "data/rows/ItemSideRows.h"
#include "features/items/Item.h"
#include "features/items/records/inst_item_prop.h"
#include "platform/GameObject.h"
#include "platform/ui/Widget.h"
#include "presentation/window_models/Icon3DModel.h"

namespace CellPicture {

void DrawIcon(const Item& item, plaf::Sprite* icon) {
    if (const ItemPrototype* proto = item.GetItemProto()) DataManager::GetIconPath(proto->itemIconId, icon, true);
}

bool Draw(const Item& item, Icon3DModel* model, plaf::Sprite* icon, uint32_t modelTypeId) {
    const bool withModel = model && item.GetEquipProto();
    if (model) model->GetGameObject()->SetActive(withModel);
    if (!withModel) {
        DrawIcon(item, icon);
        return false;
    }
    if (icon) icon->spriteName.clear();
    if (const DropItemModle* row = DBMgr::Instance().tblDropItemModle->GetEntry(modelTypeId)) {
        const std::shared_ptr<inst_item_prop>& prop = item.GetItemProp();
        model->ResetModel(row->resourceID, prop ? prop->itemEquipForgeLevel : 0, item.GetSubClass(), item.Get3rdClass(), false, false);
    }
    return true;
}

} // namespace CellPicture
