/*
 * Draws two kinds of row from their records on each reset: a category row with a header sprite, an
 * inner grid and a background, and a line with one attribute's numbers before and after a
 * level-up.
 */
#include "combat/skillbook/SchoolSkillRows.h"

#include <string>

#include "combat/skillbook/SchoolSkillRecords.h"
#include "data/DataManager.h"
#include "platform/GameObject.h"
#include "platform/ui/Widget.h"
#include "ui/UIItemGrid.h"

void zov_SkillCategoryItemSlot::OnReset() {
    UITableItemGrid::OnReset();
    if (plaf::Sprite* header = m_SkillSubName.Get()) {
        header->spriteName = CategoryName();
        header->MakePixelPerfect();
    }
    RefreshGrids();
    CodeShare::UIItemGrid* grid = m_Grid.Get();
    // A grid that is already active ends the reset here. One that was off is switched on and laid
    // out first, since the background's height is measured from the children.
    if (!grid || grid->IsActiveAndEnabled()) return;
    grid->GetGameObject()->SetActive(true);
    grid->Reposition();
    if (plaf::Sprite* bg = m_bg.Get()) bg->height = static_cast<int>(GetHeightOfAllChildren() + m_bg_height);
}

void wupa_skillLevelupDescItemSlot::OnReset() {
    UIItemSlot::OnReset();
    m_Item = GetItemData<wupa_skillLevelupItemData>();
    if (!m_Item) return;
    if (plaf::Label* name = m_AttrName.Get()) name->SetText(DataManager::GetLocationStringPlayerAttr(m_Item->attrId));
    if (plaf::Label* cur = m_CurAttrNum.Get()) cur->SetText(std::to_string(m_Item->attrCurNum));
    if (plaf::Label* next = m_NextAttrNum.Get()) next->SetText(std::to_string(m_Item->attrNextNum));
}
