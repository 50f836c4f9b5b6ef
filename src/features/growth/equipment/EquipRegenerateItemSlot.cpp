/*
 * Rereads the cell's record into data on every reset, so a reused cell drops the one it held
 * before.
 */
#include "features/growth/equipment/EquipRegenerateItemSlot.h"

#include "features/growth/equipment/EquipRegenerateData.h"
#include "platform/GameObject.h"

void EquipRegenerateItemSlot::OnReset() {
    UIItemSlot::OnReset();
    data = GetItemData<EquipRegenerateData>();
    if (data) return;
    if (plaf::GameObject* shown = itemshow.Get(); shown && shown->ActiveSelf()) shown->SetActive(false);
}
