/*
 * Fills the cells of the achievement window from the records their grids give them. A category row
 * builds the list of its sub-groups and passes it to its inner grid; the detail cell shows one
 * achievement's rewards and progress and sends the claim. Claims and progress live in shared state
 * outside the cells, so a successful claim is recorded there first, and then the cell is marked
 * for redraw and an event is sent.
 */
#include "features/activities/views/AchievementCells.h"

#include <string>

#include "app/MPEventManager.h"
#include "app/StringBuilderManager.h"
#include "buffer/NetBuffer.h"
#include "control/GameState.h"
#include "data/DataManager.h"
#include "data/rows/AchievementRows.h"
#include "features/activities/ActivityRequests.h"
#include "features/activities/views/AchievementRecords.h"
#include "features/activities/views/AchievementView.h"
#include "features/items/Item.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/Controls.h"
#include "platform/ui/RefSetters.h"
#include "ui/UIGameItemData.h"
#include "ui/UIItemGrid.h"

namespace {
// "{0}/{1}": the progress towards the goal.
constexpr uint32_t kProgressText = 3201;
}

// --- the category row ---

void zov_AchievementGroupItemSlot::OnReset() {
    UITableItemGrid::OnReset();
    plaf::SetText(m_lblNameSelect, m_CategoryName);
    plaf::SetText(m_lblNameUnSelect, m_CategoryName);
    GetSubGroupData();
    plaf::SetActive(redDot, CheckRedDot());
}

void zov_AchievementGroupItemSlot::RefreshSlots() {
    UITableItemGrid::RefreshSlots();
    GetSubGroupData();  // the row's grid lists the sub-groups, not the category records
}

void zov_AchievementGroupItemSlot::GetSubGroupData() {
    // Both OnReset and RefreshSlots come through here, so the old entries have to go first or the
    // sub-groups would not be added again.
    subGroupDataDic.clear();
    subGroupDataList.clear();
    const auto category = static_cast<uint32_t>(m_Category);
    for (const achievement* row : wupa_AchievementView::GetGroupDataById(category)) {
        // Keeps one record per sub-group, in the order of the rows: sub-groups 1, 1, 2 give two
        // records. The record carries the id of the first row met, and the sub-group cell looks
        // its name up by that id.
        if (!subGroupDataDic.emplace(row->nSubGroupId, row->nSubGroupId).second) continue;
        auto data = std::make_shared<AchievementGroupData>();
        data->id = row->id;
        data->groupId = row->nGroupId;
        data->subGroupId = row->nSubGroupId;
        subGroupDataList.push_back(std::move(data));
    }
    if (CodeShare::UIItemGrid* grid = m_Grid.Get()) grid->DataProvider(&subGroupDataList);
}

bool zov_AchievementGroupItemSlot::CheckRedDot() const {
    return wupa_AchievementView::CheckGroupRedDot(static_cast<uint32_t>(m_Category));
}

void zov_AchievementGroupItemSlot::OnClickItem() {
    UITableItemGrid::OnClickItem();
    CodeShare::UIItemGrid* grid = m_Grid.Get();
    // AutoSelect doubles as the mark that the row was opened before: only the first click picks a
    // sub-group, and later clicks keep the player's choice.
    if (!grid || grid->AutoSelect()) return;
    // The first sub-group becomes selected, so the detail page shows it.
    grid->AutoSelect(true);
    // The selection is set before the list is handed over again, so the refill already works with
    // it.
    grid->SelectIndex(0);
    grid->DataProvider(&subGroupDataList);
}

void zov_AchievementGroupItemSlot::RefreshRedDot() {
    plaf::SetActive(redDot, CheckRedDot());
    CodeShare::UIItemGrid* grid = m_Grid.Get();
    if (!grid) return;
    // The cells are only marked here; each works out its own dot in its OnReset.
    for (CodeShare::UIItemSlot* cell : grid->getComponentsInChildren(true)) cell->Dirty(true);
}

// --- the sub-group cell ---

void zov_AchievementSubGroupItemSlot::OnReset() {
    UIItemSlot::OnReset();
    _data = GetItemData<AchievementGroupData>();
    // Without a record the cell keeps what it last drew, and CheckRedDot answers false.
    if (!_data) return;
    plaf::SetText(nameLbl, DataManager::GetAchievementSubGroupName(_data->id));
    plaf::SetActive(redDot, CheckRedDot());
}

bool zov_AchievementSubGroupItemSlot::CheckRedDot() const {
    return _data && wupa_AchievementView::CheckSubGroupRedDot(_data->groupId, _data->subGroupId);
}

void zov_AchievementSubGroupItemSlot::OnSelected() {
    UIItemSlot::OnSelected();
    plaf::SetActive(sfx, true);
}

void zov_AchievementSubGroupItemSlot::UnSelected() {
    UIItemSlot::UnSelected();
    plaf::SetActive(sfx, false);
}

// --- the detail cell ---

void zov_AchievementItemSlot::OnReset() {
    UIItemSlot::OnReset();
    _data = GetItemData<AchievementData>();
    if (!_data) return;
    // Must come before RefreshProgress, which mostly switches parts on: a cell that last showed a
    // claimed achievement would otherwise keep its icons for an unclaimed one.
    InitObj();
    plaf::SetText(nameLbl, _data->_name);
    plaf::SetText(desLbl, _data->_des);
    if (CodeShare::UIItemGrid* grid = rewardGrid.Get()) {
        CodeShare::UIItemDataList& rewards = grid->InitDataProvider();
        for (size_t i = 0; i < _data->_rewardType.size(); ++i) {
            // The types and the amounts are separate lists. With two types and one amount, the
            // second reward gets a count of 0 instead of a read past the end.
            const uint32_t count = i < _data->_rewardNum.size() ? _data->_rewardNum[i] : 0;
            if (auto record = Item::CreateGameItemData(_data->_rewardType[i], count, true, true, static_cast<uint32_t>(-1)))
                rewards.push_back(record);
        }
        grid->DataProvider(&rewards);
    }
    RefreshProgress();
}

// Puts the cell in its neutral state: only the incomplete label shows, with no button, icon or
// number.
void zov_AchievementItemSlot::InitObj() {
    plaf::SetActive(getBtnObj, false);
    plaf::SetActive(gotIcon, false);
    plaf::SetActive(activeIcon, false);
    if (plaf::Label* label = incompleteLbl.Get()) label->GetGameObject()->SetActive(true);
    if (plaf::Label* label = progressNumLbl.Get()) label->GetGameObject()->SetActive(false);
}

void zov_AchievementItemSlot::RefreshProgress() {
    if (!_data) return;
    // The bar stays full for a claimed achievement and for one ready to claim; only the unfinished
    // case lowers it.
    float bar = 1;
    auto show = [](const plaf::Ref<plaf::Label>& label, bool on) {
        if (plaf::Label* l = label.Get()) l->GetGameObject()->SetActive(on);
    };
    if (AchievementState::Claimed(_data->_id)) {
        plaf::SetActive(activeIcon, true);
        plaf::SetActive(gotIcon, true);
        show(incompleteLbl, false);
    } else {
        const uint32_t progressValue = AchievementState::Progress(_data->_id);
        // Progress 3 of 10 shows the numbers and a bar of 0.3, while 10 of 10 shows the claim
        // button. The division cannot meet a zero goal, since an unsigned progress is never below
        // 0.
        if (progressValue < _data->_conditionaVal) {
            show(progressNumLbl, true);
            plaf::SetText(progressNumLbl, DataManager::GetText4UI(kProgressText, {FormatArg(uint64_t{progressValue}),
                                                                                  FormatArg(uint64_t{_data->_conditionaVal})}));
            bar = static_cast<float>(progressValue) / static_cast<float>(_data->_conditionaVal);
        } else {
            plaf::SetActive(getBtnObj, true);
            plaf::SetActive(activeIcon, true);
            show(incompleteLbl, false);
        }
    }
    if (plaf::ProgressBar* progressBar = slider.Get()) progressBar->SetValue(bar);
    plaf::SetActive(sliderL, bar > 0);
}

void zov_AchievementItemSlot::OnClickGetAward() {
    if (!_data) return;
    const uint32_t id = _data->_id;
    // The id is captured by value because the cell may show another achievement, or be gone, when
    // the reply comes.
    ActivityRequests::SendGetAchievementAwards(id, [self = plaf::Ref<zov_AchievementItemSlot>(this), id](
                                                       NetBuffer& reply, int32_t err, bool /*eof*/) {
        if (err != 0) return;
        // The size is checked before the read, so a short reply is logged and changes nothing.
        if (reply.ReadableSize() < static_cast<int>(sizeof(int32_t))) {
            plaf::Log::Error("achievement claim: a reply without its result");
            return;
        }
        if (reply.Read<int32_t>() != 0) return;
        // Stored before the redraw and the event, so that whatever they trigger finds the claim
        // recorded. This and the event happen even if the cell no longer exists.
        GameState::Instance().m_AchievementGotAwardsDic[id] = id;
        if (zov_AchievementItemSlot* cell = self.Get()) cell->Dirty(true);
        if (MPEventManager* bus = MPEventManager::Instance()) bus->AddNewEvent(MPEventArgs(MPETypes::RD_REFRESH_ACHIEVEMENT, 0, {}));
    });
}

bool zov_AchievementItemSlot::ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) {
    // Other messages go on to the base cell, which would not see them if this returned false
    // directly.
    if (message != "OnClickGetAward") return UIItemSlot::ReceiveUiMessage(message, sender);
    OnClickGetAward();
    return true;
}

// --- the overview cell ---

void zov_AchievementOverlViewSlot::OnReset() {
    UIItemSlot::OnReset();
    auto data = GetItemData<AchievementOverlViewSlotData>();
    if (!data) return;
    plaf::SetText(gounpName, DataManager::GetAchievementGroupName(data->infoID));
    if (plaf::Sprite* icon = iconSprite.Get()) DataManager::GetIconPath(data->infoIconID, icon, true);
    // Written as plain numbers, for example "3/10", without the text table that the detail cell
    // uses.
    plaf::SetText(progress, std::to_string(data->infoFinishNum) + "/" + std::to_string(data->infonGroupCount));
}
