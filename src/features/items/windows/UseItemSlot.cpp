/*
 * Draws one quick-use cell from the item held by the base slot and hands clicks to that slot. Each
 * reset stores the item in val first, then fills or blanks the icon, quality frame and count from
 * it.
 */
#include "features/items/windows/UseItemSlot.h"

#include <string>

#include "data/DataManager.h"
#include "data/rows/ItemRows.h"
#include "features/items/Item.h"
#include "platform/GameObject.h"
#include "platform/ui/Widget.h"
#include "world/Hero.h"

void UseItemSlot::OnReset() {
    UIItemSlot::OnReset();
    val = GetItemData<Item>();
    plaf::Sprite* icon = mIcon.Get();
    if (icon)
        if (plaf::GameObject* sfx = icon->GetGameObject()->FindChild("_sfx")) sfx->SetActive(false);
    // An item without a prototype row takes the blank branch, yet val stays set, so quality_set is
    // still switched on at the end.
    const ItemPrototype* proto = val ? val->GetItemProto() : nullptr;
    if (val && proto) {
        if (icon) {
            icon->GetGameObject()->SetActive(true);
            DataManager::GetItemIconPath(proto->itemTypeID, icon, true);
        }
        DataManager::SetQualitySprite(val->GetQuality(), mQuality.Get());
        if (plaf::Label* num = mNum.Get()) num->SetText(std::to_string(val->GetItemAmount()));
        // A hero of level 30 sees the mark on an item that requires 40; at level 40 it goes away.
        if (plaf::Sprite* low = mDisnable.Get())
            low->GetGameObject()->SetActive(Hero::Instance().GetLevel() < static_cast<int64_t>(proto->itemReqLevel));
    } else {
        if (icon) icon->GetGameObject()->SetActive(false);
        DataManager::SetQualitySprite(0, mQuality.Get());
        if (plaf::Label* num = mNum.Get()) num->SetText("");
    }
    if (plaf::GameObject* set = quality_set.Get()) set->SetActive(val != nullptr);
}

void UseItemSlot::OnClickItem() { UIItemSlot::OnClickItem(); }
