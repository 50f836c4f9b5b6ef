/*
 * Redraws a cell from the Item it holds, after the base slot's own step; each control is optional
 * and skipped when its reference yields null.
 */
#include "features/items/rewards/ShowItemSlot.h"

#include <string>

#include "data/DataManager.h"
#include "features/items/Item.h"
#include "platform/ui/Controls.h"

void ShowItemSlot::Awake() {
    UIItemSlot::Awake();
    if (plaf::Label* level = lblStrenth.Get()) level->SetText("");
    if (plaf::Label* count = lblCount.Get()) count->SetText("");
}

void ShowItemSlot::OnReset() {
    UIItemSlot::OnReset();
    pitem = GetItemData<Item>();
    // Without an item the redraw ends before any control is touched.
    if (!pitem) return;
    if (plaf::Sprite* icon = itemIcon.Get()) DataManager::GetIconPath(pitem->GetIconId(), icon, true);
    if (plaf::Label* level = lblStrenth.Get()) {
        const uint32_t strength = pitem->GetEquipStrengthenLevel();
        // Strength 7 gives "+7".
        level->SetText(strength != 0 ? "+" + std::to_string(strength) : "");
    }
    if (plaf::Label* count = lblCount.Get()) count->SetText(std::to_string(pitem->GetOverlap()));
}
