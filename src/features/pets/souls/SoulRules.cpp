/*
 * Answers what an item is and which stages it has, looks up stage rows by a packed key, and paints
 * a soul onto whatever widgets a window supplies. DrawSoul is the full picture and calls
 * CheckSpecialIcon and LoadItemSfx, which also work alone and accept a null item.
 */
#include "features/pets/souls/SoulRules.h"

#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/rows/GrowthRows.h"
#include "data/rows/ItemEnums.h"
#include "features/items/Item.h"
#include "features/items/cells/CellPicture.h"
#include "platform/GameObject.h"
#include "platform/ui/Widget.h"

namespace SoulRules {

bool IsElementItem(const Item& item) { return item.IsItemClass(ItemClass::ElementItem); }

std::span<const Stage> Stages(const Item& item) {
    const std::shared_ptr<inst_item_prop>& prop = item.GetItemProp();
    if (!prop || !prop->itemErtl) return {};
    // The span points into the item's own stage list and owns nothing, so it must not outlive that
    // list or a change to its size.
    return {prop->itemErtl->data(), prop->itemErtl->size()};
}

const ErtlAttr* FindAttr(uint32_t soulType, uint32_t stage, uint32_t level) {
    // Type 12, stage 3, level 4 gives key 120304; keys stay distinct while stage and level are
    // below 100.
    return DBMgr::Instance().tblErtlAttr->GetEntry(AttrKey(soulType, stage, level));
}

void CheckSpecialIcon(const Item* item, plaf::Sprite* icon, plaf::Sprite* specialIcon) {
    if (!specialIcon) return;
    specialIcon->GetGameObject()->SetActive(false);
    if (!item) return;
    if (!item->IsItemClass(ItemClass::Gemstone) && !item->IsItemClass(ItemClass::ElementItem, ItemSubClass::ElementItem_Ertl))
        return;
    specialIcon->GetGameObject()->SetActive(true);
    specialIcon->spriteName = icon ? icon->spriteName : std::string();
}

void LoadItemSfx(const Item* item, plaf::Sprite* icon, bool viewActive) {
    constexpr int32_t kLayer = 1;
    if (item) CellPicture::DrawIconEffects(*item, icon, viewActive, kLayer);
}

void DrawSoul(const Item& item, const SoulWidgets& widgets, bool viewActive) {
    if (widgets.icon) DataManager::GetItemIconPath(item.GetItemTypeID(), widgets.icon, true);
    // Has to follow the icon line, because it copies the spriteName the icon holds at that moment.
    CheckSpecialIcon(&item, widgets.icon, widgets.special);
    if (widgets.quality) widgets.quality->spriteName = DataManager::GetQualitySpriteName(item.GetQuality());
    if (widgets.count) widgets.count->SetText(std::to_string(item.GetOverlap()));
    LoadItemSfx(&item, widgets.icon, viewActive);
    if (widgets.effect) item.LoadItemIconSfx2Widget(*widgets.effect);
}

} // namespace SoulRules
