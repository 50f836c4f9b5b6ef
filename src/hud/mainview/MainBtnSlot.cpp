/*
 * Binds a grid cell to its MainBtnData record and sets the red tip and sprites from it.
 */
#include "hud/mainview/MainBtnSlot.h"

#include "platform/GameObject.h"

void MainBtnSlot::OnReset() {
    if (nIndex == -1) return;  // the grid's template
    UIItemSlot::OnReset();
    m_data = GetItemData<MainBtnData>();
    if (plaf::Sprite* tip = m_redTip.Get()) tip->GetGameObject()->SetActive(m_data && m_data->m_ActObtainCount != 0);
    // Without a record, or with type 0, both sprites keep what they had.
    if (!m_data || m_data->m_MainType == 0) return;
    for (auto [sprite, name] : {std::pair{m_spIcon.Get(), "wenjuanbg"}, std::pair{m_spName.Get(), "wenjuan"}}) {
        if (!sprite) continue;
        sprite->spriteName = name;
        sprite->MakePixelPerfect();
    }
}
