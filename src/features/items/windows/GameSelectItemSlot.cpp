/*
 * Fills an item cell from its bound record and keeps the selection purely as the active state of
 * the mark's object. OnReset reads the record and takes the game item or the currency branch for
 * the icon, while the number comes from the currency value in both cases. OnSelected flips the
 * mark through the two IsSelected overloads, so there is no separate flag to keep in step.
 */
#include "features/items/windows/GameSelectItemSlot.h"

#include <string>

#include "data/DataManager.h"
#include "data/rows/ItemRows.h"
#include "features/items/windows/HMPItemData.h"
#include "platform/GameObject.h"
#include "platform/ui/Widget.h"

void GameSelectItemSlot::OnReset() {
    UIItemSlot::OnReset();
    m_Item = GetItemData<UIGameSelectItemData>();
    if (!m_Item) return;
    const LookupItem* item = m_Item->pItem.get();
    const ItemPrototype* proto = item ? item->GetItemProto() : nullptr;
    if (item) {
        if (plaf::Label* name = m_lblName.Get()) {
            if (proto) name->color = DataManager::GetItemQualityTextColor(proto->itemQuality);
            name->SetText(item->ItemName());
        }
    }
    if (plaf::Sprite* icon = m_imgItem.Get()) {
        bool shown = true;
        if (item) {
            shown = proto && proto->itemIconId != 0;
            if (shown) DataManager::GetIconPath(proto->itemIconId, icon, true);
        } else {
            const std::string sprite = DataManager::GetChequeSpriteName(m_Item->chequeType);
            shown = !sprite.empty();
            icon->spriteName = sprite;
        }
        // An item without a prototype or with icon id 0, or a currency type without a sprite name,
        // hides the whole cell and not just the icon.
        if (!shown) GetGameObject()->SetActive(false);
    }
    if (plaf::Label* number = m_lblNumber.Get())
        number->SetText(m_Item->chequeValue != 0 ? std::to_string(m_Item->chequeValue) : std::string());
}

void GameSelectItemSlot::OnSelected() {
    UIItemSlot::OnSelected();
    IsSelected(!IsSelected());
}

bool GameSelectItemSlot::IsSelected() const {
    const plaf::Sprite* mark = m_iconSelect.Get();
    return mark && mark->GetGameObject()->ActiveSelf();
}

void GameSelectItemSlot::IsSelected(bool value) {
    if (plaf::Sprite* mark = m_iconSelect.Get()) mark->GetGameObject()->SetActive(value);
}
