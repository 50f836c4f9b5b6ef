/*
 * Fills the tips panel from one activity row and follows that row's link. ResetData keeps the row
 * in m_info and writes the texts, the counts and the reward grid; OnReset and OnClickGoTo later
 * read the same pointer, so the row has to stay valid while the panel shows it. FollowActivityLink
 * stands outside the class and asks ActivityMgr before it opens a link.
 */
#include "features/activities/views/ActivityTips.h"

#include "app/CTimeInfo.h"
#include "app/CTimeZoneMgr.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/rows/ActivityHallRows.h"
#include "data/rows/VipWelfareRows.h"
#include "features/activities/ActivityMgr.h"
#include "hud/PromptBoxMgr.h"
#include "platform/GameObject.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Table.h"
#include "platform/ui/Widget.h"
#include "ui/UIItemGrid.h"
#include "ui/text/HyperlinkHelper.h"

void FollowActivityLink(const activity_prototype* activity) {
    if (!activity) return;
    if (ActivityMgr::IsActivityCanProcessUrl(activity))
        CodeShare::HyperlinkHelper::ProcessUrl(activity->command_url);
    else
        PromptBoxMgr::PopPromtBubblingBoxByText4UI(wupa_ActivityTips::kRefusedText, false);
}

namespace {
// A count line: the number and its unit text, shown only for a non-zero number.
void ShowCount(const plaf::Ref<plaf::Label>& label, uint32_t count) {
    plaf::Label* l = label.Get();
    if (!l) return;
    // Switched both ways, since the same label serves one activity after another and may have been
    // hidden by the last.
    l->GetGameObject()->SetActive(count != 0);
    if (count != 0) l->SetText(std::to_string(count) + DataManager::GetTextById(wupa_ActivityTips::kCountText));
}
} // namespace

void wupa_ActivityTips::ResetData(const activity_prototype* info, bool hideCount) {
    m_info = info;
    // A null row stops here: the widgets keep their former content, while the go button has
    // nothing to follow.
    if (!info) return;
    if (plaf::Sprite* icon = m_icon.Get()) DataManager::GetIconPath(info->picture, icon, true);
    plaf::SetText(m_lblName, DataManager::GetActivityName(info->id));
    plaf::SetText(m_lblTime, DataManager::GetActivityTimeDes(info->id));
    plaf::SetText(m_lblType, DataManager::GetActivitySubType(info->sub_type));
    if (plaf::Label* level = m_lblNeedLevel.Get()) {
        level->GetGameObject()->SetActive(info->level_limit != 0);
        if (info->level_limit != 0)
            level->SetText(std::to_string(info->level_limit) + DataManager::GetText4UI(kLevelText));
    }
    const vipservice* service = ActivityMgr::Instance().GetVipServiceTblInfo(info->id);
    // An activity without a service row counts as 0, which hides both count lines.
    ShowCount(m_lblDailyCount, service ? service->use_count : 0);
    ShowCount(m_lblMaxCount, service ? service->accu_count : 0);
    plaf::SetText(m_lblDes, DataManager::GetActivityDesMain(info->id));
    RestGrid(info, hideCount);
    // Laid out last, after the lines and the grid above have been shown or hidden.
    if (plaf::Table* table = m_table.Get()) table->Reposition();
    Dirty(false);
}

// The reward list shows only with an award row; what it would list stays open, so it is empty.
void wupa_ActivityTips::RestGrid(const activity_prototype* info, bool) {
    CodeShare::UIItemGrid* grid = m_grid.Get();
    if (!grid || !info) return;
    // The award key holds the difficulty in its last two digits: id 12 with difficulty 3 gives
    // 1203. Keys stay distinct as long as the difficulty is below 100.
    const uint32_t key = info->id * 100 + ActivityMgr::Instance().GetDifficultVal(info->id);
    const bool shown = DBMgr::Instance().tblActivityAward->GetEntry(key) != nullptr;
    grid->GetGameObject()->SetActive(shown);
    if (!shown) return;
    mRewards.clear();
    grid->DataProvider(&mRewards);
}

void wupa_ActivityTips::OnReset() {
    DirtyNode::OnReset();
    // The button needs both a row and a link, so it is hidden before the first ResetData.
    plaf::SetActive(m_goToActivity, m_info && !m_info->command_url.empty());
}

std::string wupa_ActivityTips::TimeInfoToString(const CTimeInfo& timeInfo) {
    std::string text;
    // The pieces are joined in list order with nothing added between them; a list without items
    // gives an empty string.
    for (const CTimeItem& item : timeInfo.timeItems) text += CTimeZoneMgr::GetTimeStringByTimeItem(item, false);
    return text;
}

void wupa_ActivityTips::OnClickGoTo() { FollowActivityLink(m_info); }

bool wupa_ActivityTips::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message != "OnClickGoTo") return false;
    OnClickGoTo();
    return true;
}
