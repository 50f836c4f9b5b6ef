/*
 * Fills two list cells from their records when the list resets them: a group member's name, group
 * number, health and mana, and a group number to pick. A cell without a record skips the update.
 */
#include "features/activities/views/SoulSquareCells.h"

#include "features/activities/views/InstanceText.h"
#include "platform/GameObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"

void SoulSquareFriendSlot::OnReset() {
    UIItemSlot::OnReset();
    auto data = GetItemData<SoulFriendData>();
    if (!data) return;
    plaf::SetText(nameLbl, data->playerName);
    plaf::SetText(itemIndx, std::to_string(data->itemIndx));
    if (plaf::Slider* hp = hpSlider.Get()) hp->SetValue(data->playerHp);
    if (plaf::Slider* mp = mpSlider.Get()) mp->SetValue(data->playerMp);
    // Health of exactly 0 counts as dead; SetActive runs when the mark's state has to change.
    if (plaf::Sprite* dead = isDeath.Get(); dead && dead->GetGameObject()->ActiveSelf() != (data->playerHp == 0))
        dead->GetGameObject()->SetActive(data->playerHp == 0);
}

void SoulSquareTeamSlot::OnReset() {
    UIItemSlot::OnReset();
    if (auto data = GetItemData<SoulSquareTeamData>()) plaf::SetText(teamIndx, std::to_string(data->teamSwitch));
}
