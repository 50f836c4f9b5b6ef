/*
 * Fills the cells of the activity hall from the records bound to them and answers their clicks. An
 * OnReset override runs the base reset, fetches its typed record and stops early when the record
 * or its row is null. The activity and I-need cells then store the status from ActivityMgr in
 * m_activityStatus, and their time, count and button helpers read that stored value, so a helper
 * called before the status is refreshed draws the old one. Clicks arrive as named messages and end
 * in a link or in the tips panel of the open hall.
 */
#include "features/activities/views/ActivityHallCells.h"

#include "app/CTimeInfo.h"
#include "app/CTimeZoneMgr.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/rows/ActivityHallRows.h"
#include "features/activities/ActivityMgr.h"
#include "features/activities/views/ActivityHallFrame.h"
#include "features/activities/views/ActivityTips.h"
#include "hud/PromptBoxMgr.h"
#include "platform/GameObject.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "ui/UIItemGrid.h"
#include "ui/text/ColorTools.h"
#include "ui/text/HyperlinkHelper.h"
#include "world/Hero.h"

namespace {

// The time line shows only while the activity waits to open: its next window.
void ShowNextWindow(const plaf::Ref<plaf::Label>& label, ActivityStatus status, uint32_t activity, bool notShowToday) {
    plaf::Label* l = label.Get();
    // An unset label reference means there is nothing to draw, so it is skipped rather than
    // treated as an error.
    if (!l) return;
    const bool waiting = status == ActivityStatus::WaitingOpen;
    l->GetGameObject()->SetActive(waiting);
    if (!waiting) return;
    const auto info = CTimeZoneMgr::GetTimeInfo(activity);
    const CTimeItem* next = info ? info->GetNextStartTimeItem() : nullptr;
    // Both a missing time info and a missing next window give an empty string, so a reused label
    // does not keep the window of its former activity.
    l->SetText(next ? CTimeZoneMgr::GetTimeStringByTimeItem(*next, notShowToday) : std::string());
}

// The count line for CanDo (green) and CanBuy (red) when the hero has a service row.
void ShowCanDoCount(const plaf::Ref<plaf::Label>& label, ActivityStatus status, uint32_t activity) {
    plaf::Label* l = label.Get();
    if (!l) return;
    const ActivityMgr& mgr = ActivityMgr::Instance();
    // The manager is asked about the count only for these two statuses; for the others the label
    // is hidden and its old text stays behind it.
    const bool counted = (status == ActivityStatus::CanDo || status == ActivityStatus::CanBuy) && mgr.IsNeedShowActivityCount(activity);
    l->GetGameObject()->SetActive(counted);
    if (!counted) return;
    l->SetText(std::to_string(mgr.GetActivityCurCanDoCount(activity)));
    // The colour follows the status, not the number: the same count is green under CanDo and red
    // under CanBuy.
    ColorTools::SetLabelColorGreenOrRed(l, status == ActivityStatus::CanDo);
}

// The statuses for which wupa_ActivityItemSlot takes its whole line off the list.
bool HiddenStatus(ActivityStatus status) {
    return status == ActivityStatus::NotActivity || status == ActivityStatus::End || status == ActivityStatus::UnenableToday;
}

} // namespace

ActivityINeedItemData::ActivityINeedItemData(const activity_ineed* row) : m_ineedAct(row) {
    // An activity_id of 0 means the row has no activity behind it; activityInfo then stays null
    // and the cell falls back on the row's own picture and link.
    if (row && row->activity_id != 0) activityInfo = DBMgr::Instance().tblActivityPrototype->GetEntry(row->activity_id);
}

void wupa_ActivityTypeSlot::OnReset() {
    UIItemSlot::OnReset();
    auto record = GetItemData<ActTypeUIData>();
    if (!record) return;
    plaf::SetText(m_lblName, record->strActTypeName);
    plaf::SetText(m_lblNameSelected, record->strActTypeName);
}

void wupa_ActivityItemSlot::OnReset() {
    UIItemSlot::OnReset();
    mItemData = GetItemData<wupa_ActivityItemData>();
    if (!mItemData || !mItemData->activityInfo) return;
    const activity_prototype& row = *mItemData->activityInfo;
    m_activityStatus = ActivityMgr::Instance().GetActivityStatus(row.id);
    // Set in both directions, because a cell hidden for one record must come back when it is reset
    // with a visible one.
    GetGameObject()->SetActive(!HiddenStatus(m_activityStatus));
    if (HiddenStatus(m_activityStatus)) return;
    if (plaf::Sprite* icon = mIcon.Get()) DataManager::GetIconPath(row.picture, icon, true);
    plaf::SetText(mLblTitle, DataManager::GetActivityName(row.id));
    plaf::SetText(mLblDes, DataManager::GetActivityDes(row.id));
    plaf::SetText(mLblType, DataManager::GetActivitySubType(row.sub_type));
    plaf::SetText(mLblAct, DataManager::GetText4UI(kLivenessText) + ":" + std::to_string(row.liveness));
    // These two read m_activityStatus, so they come after it has been fetched above.
    ResetTimeLabel();
    ResetActivityStatus();
}

void wupa_ActivityItemSlot::ResetTimeLabel() {
    if (mItemData && mItemData->activityInfo) ShowNextWindow(mLblTime, m_activityStatus, mItemData->activityInfo->id, true);
}

void wupa_ActivityItemSlot::ResetActivityStatus() {
    if (!mItemData || !mItemData->activityInfo) return;
    ShowCanDoCount(mLblCount, m_activityStatus, mItemData->activityInfo->id);
    // CanBuy keeps the button as well, so it stays usable under the red count.
    plaf::SetActive(mBtnAction, m_activityStatus == ActivityStatus::CanDo || m_activityStatus == ActivityStatus::CanBuy);
    plaf::SetActive(m_objFinished, m_activityStatus == ActivityStatus::AllFinish);
}

void wupa_ActivityItemSlot::OnClickItem() {
    UIItemSlot::OnClickItem();
    // A record without an activity passes null here, which OpenTipsView ignores.
    if (mItemData) tazo_ActivityView::ShowTips(mItemData->activityInfo);
}

void wupa_ActivityItemSlot::OnClickBtn() {
    const activity_prototype* row = mItemData ? mItemData->activityInfo : nullptr;
    if (!row) return;
    // A row without a link still reacts to its button: it behaves like a click on the line and
    // opens the tips.
    if (row->command_url.empty()) OnClickItem();
    else FollowActivityLink(row);
}

bool wupa_ActivityItemSlot::ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) {
    // Only the button's message is handled here; every other one goes to the base cell, whose
    // answer is returned.
    if (message != "OnClickBtn") return UIItemSlot::ReceiveUiMessage(message, sender);
    OnClickBtn();
    return true;
}

void ActivityINeedItemSlot::OnReset() {
    UIItemSlot::OnReset();
    mItemData = GetItemData<ActivityINeedItemData>();
    if (!mItemData || !mItemData->m_ineedAct) return;
    const activity_ineed& row = *mItemData->m_ineedAct;
    const activity_prototype* activity = mItemData->activityInfo;
    // The activity's picture wins over the one in the I-need row, which serves when there is no
    // activity.
    if (plaf::Sprite* pic = m_pic.Get()) DataManager::GetIconPath(activity ? activity->picture : row.picture, pic, true);
    plaf::SetText(m_lblTitle, DataManager::GetINeedActivityName(row.id));
    plaf::SetText(m_lblDes, DataManager::GetINeedActivityDes(row.id));
    plaf::SetText(m_lblGet, DataManager::GetINeedActivityPrize(row.id));
    mStars.clear();
    // star_count is in half stars: 7 gives 7 / 2 = 3 whole stars here and 7 % 2 = 1 turns the half
    // star on, while 6 gives three and no half. The records are empty, since only their number
    // matters.
    for (uint32_t i = 0; i < row.star_count / 2; ++i) mStars.push_back(std::make_shared<CodeShare::UIItemData>());
    if (CodeShare::UIItemGrid* stars = m_starGrid.Get()) stars->DataProvider(&mStars);
    plaf::SetActive(m_halfStar, row.star_count % 2 == 1);
    m_activityStatus = ActivityMgr::Instance().GetActivityStatus(row.activity_id);
    ResetTime();
    ResetStatus();
}

void ActivityINeedItemSlot::ResetTime() {
    if (mItemData && mItemData->m_ineedAct) ShowNextWindow(mLblTime, m_activityStatus, mItemData->m_ineedAct->activity_id, false);
}

void ActivityINeedItemSlot::ResetStatus() {
    if (!mItemData || !mItemData->m_ineedAct) return;
    ShowCanDoCount(m_lblLeftCount, m_activityStatus, mItemData->m_ineedAct->activity_id);
    // NotActivity keeps the button here, unlike in wupa_ActivityItemSlot, so such a line can still
    // follow its link.
    plaf::SetActive(m_GoToBtn, m_activityStatus == ActivityStatus::CanDo || m_activityStatus == ActivityStatus::CanBuy ||
                                   m_activityStatus == ActivityStatus::NotActivity);
    plaf::SetActive(m_isFinish, m_activityStatus == ActivityStatus::AllFinish);
    plaf::SetActive(m_isEnd, m_activityStatus == ActivityStatus::End);
}

void ActivityINeedItemSlot::OnClickItem() {
    UIItemSlot::OnClickItem();
    if (mItemData) tazo_ActivityView::ShowTips(mItemData->activityInfo);
}

void ActivityINeedItemSlot::OnClickBtn() {
    if (!mItemData || !mItemData->m_ineedAct) return;
    if (const activity_prototype* activity = mItemData->activityInfo) {
        // The limit itself is enough: with level_limit 30, a hero of level 29 gets the prompt and
        // one of level 30 follows the link. The cast keeps the comparison signed.
        if (Hero::Instance().GetLevel() < static_cast<int32_t>(activity->level_limit))
            PromptBoxMgr::PopPromtBubblingBoxByText4UI(kLevelLimitText, false);
        else
            CodeShare::HyperlinkHelper::ProcessUrl(activity->command_url);
        return;
    }
    // Without an activity there is no level to check, so the row's own link is followed directly.
    CodeShare::HyperlinkHelper::ProcessUrl(mItemData->m_ineedAct->command_url);
}

bool ActivityINeedItemSlot::ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) {
    if (message != "OnClickBtn") return UIItemSlot::ReceiveUiMessage(message, sender);
    OnClickBtn();
    return true;
}

void ActivityOpenTimeSlot::OnReset() {
    UIItemSlot::OnReset();
    mItemData = GetItemData<ActivityOpenTimeData>();
    if (!mItemData || !mItemData->activityStartShow) return;
    plaf::SetText(m_lblDay, std::to_string(mItemData->activityStartShow->open_day));
    plaf::SetText(m_lblDes, DataManager::GetIActivityOpenName(mItemData->activityStartShow->id));
    // Shades every second line: index 0 is plain, 1 has the background, 2 is plain again.
    plaf::SetActive(bg, nIndex % 2 == 1);
}
