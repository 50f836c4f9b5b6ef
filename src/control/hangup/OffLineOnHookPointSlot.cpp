/*
 * Fills one cell of the hang-up point list from its record and, when the record's id is the one
 * the manager holds, marks the cell and hands it to the tab.
 */
#include "control/hangup/OffLineOnHookPointSlot.h"

#include "control/hangup/AutoCombatSettingForm.h"
#include "control/hangup/OffLineOnHookMgr.h"
#include "platform/GameObject.h"

void OffLineOnHookPointSlot::ShowSelect(bool show) {
    if (plaf::GameObject* marker = selectObj.Get()) marker->SetActive(show);
}

void OffLineOnHookPointSlot::OnReset() {
    UIItemSlot::OnReset();
    data = GetItemData<OnHookPointData>();
    if (!data) return;
    // Cleared first, so a refilled cell does not keep an earlier mark.
    ShowSelect(false);
    mapID = data->m_MapID;
    dbData = data->m_dbData;
    if (plaf::Label* name = mapName.Get()) name->SetText(data->m_MapName);
    if (mapID != OffLineOnHookMgr::Instance().onHookMapId) return;
    ShowSelect(true);
    if (AutoCombatSettingForm* tab = parent.Get()) tab->cur_PointSlot = plaf::Ref<OffLineOnHookPointSlot>(this);
}
