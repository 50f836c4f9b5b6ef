/*
 * Turns a weekly calendar row into seven activity pointers and draws them as one line of day
 * cells, next to two simple cells for a week overview. The calendar slot's OnReset fetches the
 * record, fills the labels and lets SetBgNameByTimeInfo choose each day's background. A click
 * arrives as a message carrying the clicked object, which is matched to a day and leads to the
 * activity's link or its tips. The record, the labels and TodayColumn share one index, Monday 0 to
 * Sunday 6, and must change together.
 */
#include "features/activities/views/ActivityCalendarCells.h"

#include "app/CTimeInfo.h"
#include "app/CTimeZoneMgr.h"
#include "app/MPETypes.h"
#include "app/MPEventManager.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/rows/ActivityHallRows.h"
#include "features/activities/views/ActivityHallFrame.h"
#include "platform/GameObject.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "ui/UIItemGrid.h"
#include "ui/text/HyperlinkHelper.h"

// Looks the day ids up once, so the slot can work with pointers. A null row leaves calendar and
// all seven days null.
ActivityCaledarData::ActivityCaledarData(const everyweek_mustdo* row) : calendar(row) {
    if (!row) return;
    const uint32_t days[7] = {row->Monday, row->Tuesday, row->Wednesday, row->Thursday,
                              row->Friday, row->Saturday, row->Sunday};
    const auto& activities = *DBMgr::Instance().tblActivityPrototype;
    // An id of 0 means an empty day and skips the lookup: with Monday 12 and Tuesday 0, entry 0 is
    // looked up and entry 1 stays null.
    for (size_t d = 0; d < 7; ++d) activityInfo[d] = days[d] ? activities.GetEntry(days[d]) : nullptr;
}

bool ActivityCaledarData::HasActivity() const {
    for (const activity_prototype* a : activityInfo)
        if (a) return true;
    return false;
}

int ActivityCaledarSlot::TodayColumn() {
    const int day = CTimeZoneMgr::curTime().DayOfWeek();  // Sunday 0
    // Shifts a Sunday-first number to a Monday-first column: Wednesday 3 becomes 2. Sunday needs
    // its own case, since 0 - 1 would give -1 instead of 6.
    return day == 0 ? 6 : day - 1;
}

plaf::Label* ActivityCaledarSlot::Day(int d) const {
    // The cast turns a negative index into a huge one, so a single comparison rejects both ends.
    // It also covers a layout with fewer than seven labels; callers must expect null.
    return static_cast<size_t>(d) < m_DaliyActivityName.size() ? m_DaliyActivityName[static_cast<size_t>(d)].Get() : nullptr;
}

void ActivityCaledarSlot::OnReset() {
    UIItemSlot::OnReset();
    plaf::SetActive(m_bg, nIndex % 2 == 0);
    mItemData = GetItemData<ActivityCaledarData>();
    // ResetDaliyTimeData reads the record and its calendar without testing them, so this check has
    // to come first.
    if (!mItemData || !mItemData->calendar) return;
    plaf::SetText(m_Time, mItemData->calendar->start_time);
    ResetDaliyTimeData();
}

void ActivityCaledarSlot::ResetDaliyTimeData() {
    const int today = TodayColumn();
    for (int d = 0; d < 7; ++d) {
        const activity_prototype* activity = mItemData->activityInfo[static_cast<size_t>(d)];
        if (activity) {
            if (plaf::Label* label = Day(d)) label->SetText(DataManager::GetActivityName(activity->id));
            // The hours belong to the whole line, so each filled day gets the same window. It is a
            // local and is valid only during the call below.
            const CTimeInfo window(std::nullopt, mItemData->calendar->times, "");
            SetBgNameByTimeInfo(d, d == today, &window);
        } else {
            if (plaf::Label* label = Day(d)) label->SetText("-");
            SetBgNameByTimeInfo(d, d == today, nullptr);
        }
    }
}

// Only today's cell shows a background. Any other day is switched off and left at once, so its
// sprite name does not matter.
void ActivityCaledarSlot::SetBgNameByTimeInfo(int32_t index, bool isToday, const CTimeInfo* timeInfo) {
    plaf::Label* label = Day(index);
    plaf::GameObject* bgObject = label ? label->GetGameObject()->FindChild("bg") : nullptr;
    if (!bgObject) return;
    bgObject->SetActive(isToday);
    if (!isToday) return;
    auto* bg = bgObject->GetComponent<plaf::Sprite>();
    if (!bg) return;
    // Set the plain marker first, so a cell highlighted by an earlier refresh loses the highlight
    // once the activity stops running.
    bg->spriteName = kTodaySprite;
    const activity_prototype* activity = mItemData ? mItemData->activityInfo[static_cast<size_t>(index)] : nullptr;
    if (!activity || !timeInfo) return;
    const auto own = CTimeZoneMgr::GetTimeInfo(activity->id);
    // Both the line's hours and the activity's own times must be open. If an activity stands on a
    // morning and an evening line, only the line whose hours are current lights up.
    if (timeInfo->IsInTimeZones() && own && own->IsInTimeZones()) bg->spriteName = kRunningSprite;
}

// Finds the day by comparing objects, because the message carries no index. Today's activity
// follows its link while its own times are open; on other days or outside those times the tips are
// shown.
void ActivityCaledarSlot::OnClickActivity(plaf::GameObject* object) {
    if (!mItemData || !object) return;
    for (int d = 0; d < 7; ++d) {
        plaf::Label* label = Day(d);
        if (!label || label->GetGameObject() != object) continue;
        const activity_prototype* activity = mItemData->activityInfo[static_cast<size_t>(d)];
        if (!activity) return;
        const auto own = CTimeZoneMgr::GetTimeInfo(activity->id);
        if (d == TodayColumn() && own && own->IsInTimeZones())
            CodeShare::HyperlinkHelper::ProcessUrl(activity->command_url);
        else
            tazo_ActivityView::ShowTips(activity);
        return;
    }
}

bool ActivityCaledarSlot::ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) {
    if (message != "OnClickActivity") return UIItemSlot::ReceiveUiMessage(message, sender);
    OnClickActivity(sender);
    return true;
}

void WeekItemSlot::OnReset() {
    UIItemSlot::OnReset();
    // The child list is emptied before it is bound, so the grid is given no entries.
    mChildren.clear();
    if (CodeShare::UIItemGrid* grid = mActivityChildGrid.Get()) grid->DataProvider(&mChildren);
}

void ActivityItemSlot::OnReset() {
    UIItemSlot::OnReset();
    mItemData = GetItemData<WeekDayItemData>();
    if (!mItemData) return;
    plaf::SetText(mLblTitle, mItemData->mActName);
    plaf::SetText(mLblAdvance, mItemData->mOpenTime);
    plaf::SetActive(mRecommend, mItemData->mIsRecommend);
    plaf::SetActive(mBG, nIndex % 2 == 0);
}

void ActivityItemSlot::OnClickItem() {
    UIItemSlot::OnClickItem();
    if (!mItemData) return;
    if (MPEventManager* bus = MPEventManager::Instance())
        bus->AddNewEvent(MPEventArgs(MPETypes::SHOW_ACTIVITY_DETAIL_WIN, 0, {std::any(mItemData->mActId)}));
}
