/*
 * Fills a party cell from its TeamItemData, for example "2 Name" and "Lv:80"; an index of -1 or a
 * missing record leaves the labels untouched.
 */
#include "hud/main/MainTeamSlot.h"

#include <string>

#include "features/guild/team/TeamItemData.h"

void MainTeamSlot::OnReset() {
    if (nIndex == -1) return;
    UIItemSlot::OnReset();
    auto record = GetItemData<TeamItemData>();
    if (!record || !record->memberData) return;
    if (plaf::Label* name = m_lblName.Get()) name->SetText(std::to_string(record->num) + " " + record->memberData->name);
    if (plaf::Label* lv = m_lblLevel.Get()) lv->SetText("Lv:" + std::to_string(record->memberData->level));
}
