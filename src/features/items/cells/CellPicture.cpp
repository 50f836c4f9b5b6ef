/*
 * Chooses between the 3D model and the flat icon for an item cell, and handles the effects around
 * the icon. Draw falls back to DrawIcon when no model can be shown; DrawIconEffects is a separate
 * step that callers run themselves, since Draw does not call it.
 */
#include "features/items/cells/CellPicture.h"

#include <string>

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
    // Set in both directions because a cell may be redrawn with another item: a model left from
    // earlier equipment has to disappear.
    if (model) model->GetGameObject()->SetActive(withModel);
    if (!withModel) {
        DrawIcon(item, icon);
        return false;
    }
    // Emptied so that the previous item's icon does not show together with the model.
    if (icon) icon->spriteName.clear();
    // Without a row the model widget keeps what it had, yet the result is still true. An item
    // without a record counts as forge level 0.
    if (const DropItemModle* row = DBMgr::Instance().tblDropItemModle->GetEntry(modelTypeId)) {
        const std::shared_ptr<inst_item_prop>& prop = item.GetItemProp();
        model->ResetModel(row->resourceID, prop ? prop->itemEquipForgeLevel : 0, item.GetSubClass(), item.Get3rdClass(), false, false);
    }
    return true;
}

namespace {
void HideChild(plaf::GameObject* parent, const char* name) {
    if (plaf::GameObject* child = parent ? parent->FindChild(name) : nullptr) child->SetActive(false);
}
} // namespace

void DrawIconEffects(const Item& item, plaf::Sprite* icon, bool cellShown, int32_t layer) {
    if (!icon) return;
    plaf::GameObject* iconObj = icon->GetGameObject();
    const ItemPrototype* proto = item.GetItemProto();
    // Hiding works by child name under the icon, so it also removes effects left by the item drawn
    // before.
    if (!cellShown || !proto || proto->itemEffectSfx.empty()) {
        HideChild(iconObj, "_front_sfx");
        HideChild(iconObj, "_back_sfx");
        return;
    }
    const std::string& sfx = proto->itemEffectSfx;
    const size_t bar = sfx.find('|');
    if (bar == std::string::npos) {
        // A lone effect is a front one; the back child may remain from an earlier item.
        HideChild(iconObj, "_back_sfx");
        DataManager::GetItemFrontSfx(sfx, iconObj, icon, true, layer, 1.0f);
    } else if (sfx.find('|', bar + 1) == std::string::npos) {
        // With exactly one bar, "a|b" draws a behind and b in front. A text with two or more bars
        // enters neither branch and leaves the effects untouched.
        DataManager::GetItemBackSfx(sfx.substr(0, bar), iconObj, icon, true, layer, 1.0f);
        DataManager::GetItemFrontSfx(sfx.substr(bar + 1), iconObj, icon, true, layer, 1.0f);
    }
}

} // namespace CellPicture
