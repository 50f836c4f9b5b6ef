#include "combat/input/MedicineSpellCell.h"

#include <string>

#include "data/DataManager.h"
#include "data/ports/ItemPort.h"
#include "data/rows/ItemRows.h"
#include "platform/GameObject.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"

void MedicineSpellCell::OnReset() {
    DirtyNode::OnReset();
    const ItemPrototype* proto = DataManager::GetItemPrototype(kPotionItemId);
    const uint32_t amount = proto ? AskHook<uint32_t>(ItemPort::Get().GetItemAmount, 0u, kPotionItemId, 0u, -1) : 0;
    m_item = amount != 0 ? proto : nullptr;
    plaf::SetActive(m_icon, m_item != nullptr);
    plaf::SetActive(m_number, m_item != nullptr);
    plaf::SetActive(m_add, m_item == nullptr);
    if (!m_item) return;
    if (plaf::Sprite* icon = m_icon.Get()) DataManager::GetIconPath(m_item->itemIconId, icon, true);
    if (plaf::Label* number = m_number.Get()) number->SetText(std::to_string(amount));
}

void MedicineSpellCell::OnFrame() {
    DirtyNode::OnFrame();
    if (plaf::Sprite* cover = m_cover.Get()) cover->SetFillAmount(0);
    plaf::SetActive(m_countdown, false);
}
