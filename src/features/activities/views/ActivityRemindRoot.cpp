/*
 * Turns the preview id kept on the hero into a visible head and counts a server-time stamp down to
 * its end. An update event stores its mode in funcType and calls ShowActivity, which fills the
 * widgets and sets nCloseTimeStamp; a reset takes the same path with the mode last stored. OnFrame
 * redraws the countdown and, once the stamp has passed, clears the head and the hero's id. A stamp
 * of 0 means there is nothing to count.
 */
#include "features/activities/views/ActivityRemindRoot.h"

#include <chrono>
#include <memory>

#include "app/AppTime.h"
#include "app/CTimeInfo.h"
#include "app/CTimeZoneMgr.h"
#include "app/DateTime.h"
#include "app/GameTools.h"
#include "app/MPEventArgs.h"
#include "control/GameState.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/StringTextType.h"
#include "data/rows/ActivityHallRows.h"
#include "features/activities/ActivityTypes.h"
#include "hud/PromptBoxMgr.h"
#include "hud/mainview/MainView.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "ui/text/HyperlinkHelper.h"
#include "world/Hero.h"

namespace {

constexpr uint32_t kWhiteTigerHallMapType = 19;
constexpr uint32_t kAlreadyInActivityText = 861;
// The title before the countdown, by mode: about to start, running, preparation ending.
constexpr uint32_t kRemainTitleTexts[] = {3802, 3803, 3808};
// Minutes and seconds shown, hours and days folded into the minutes.
constexpr int32_t kMinutesAndSeconds = (1 << 2) | (1 << 3);

} // namespace

void ActivityRemindRoot::OnMPEventHandler(const MPEventArgs& args) {
    if (!GetGameObject()->ActiveInHierarchy()) return;
    MPEventHandleDirtyNode::OnMPEventHandler(args);
    Dirty(false);
    if (args.Type != MPETypes::PROMPT_ACTIVITY_PREVIEW_UPDATE) return;
    // The mode must be stored before ShowActivity runs, because the switch there picks the hour
    // and minute by it.
    funcType = static_cast<int32_t>(args.UID);
    ShowActivity(Hero::Instance().nPreviewActivityId());
}

void ActivityRemindRoot::OnReset() {
    MPEventHandleDirtyNode::OnReset();
    ShowActivity(Hero::Instance().nPreviewActivityId());
}

void ActivityRemindRoot::ShowActivity(uint32_t activityId) {
    mActivityRemind = DBMgr::Instance().tblActivityPrototype->GetEntry(activityId);
    if (!mActivityRemind) {
        plaf::SetActive(gbContent, false);
        // With the stamp at 0 OnFrame returns at once, so the hidden head neither counts down nor
        // touches the hero's id.
        nCloseTimeStamp = 0;
        return;
    }
    plaf::SetActive(gbContent, true);
    if (plaf::Sprite* icon = sprNameIcon.Get()) {
        DataManager::GetIconPath(mActivityRemind->picture, icon, true);
        icon->MakePixelPerfect();
    }
    if (plaf::Label* name = lbName.Get())
        name->SetText(DBMgr::GetText(mActivityRemind->id, STRING_TEXT_TYPE::ACTIVITY_NAME));

    std::shared_ptr<const CTimeInfo> info = CTimeZoneMgr::GetTimeInfo(activityId);
    if (const CTimeItem* item = info ? info->GetNextStartTimeItem() : nullptr) {
        int32_t hour = 0;
        int32_t minute = 0;
        switch (funcType) {
        case 0: hour = item->mHourStart, minute = item->mMinuteStart; break;
        case 1: hour = item->mHourEnd, minute = item->mMinuteEnd; break;
        case 2: hour = item->mReadyToEndHour, minute = item->mReadyToEndMinute; break;
        default: fUpdateTime = 0; return;
        }
        const DateTime today = DataManager::UnixTimeToDateTime(AppTime::RealServerTime());
        try {
            // The item carries only an hour and a minute, so the server's current date supplies
            // the day: 20 and 30 become 20:30:00 of today.
            nCloseTimeStamp =
                DataManager::DateTimeToUnixTime(DateTime(today.Year(), today.Month(), today.Day(), hour, minute, 0));
        } catch (const DateTimeError&) {
            nCloseTimeStamp = 0;  // a window beyond the day's clock counts nothing
        }
    }
    // A spent timer lets the next OnFrame redraw at once instead of waiting out the rest of the
    // refresh interval.
    fUpdateTime = 0;
}

void ActivityRemindRoot::OnFrame() {
    MPEventHandleDirtyNode::OnFrame();
    if (nCloseTimeStamp == 0) return;
    fUpdateTime -= plaf::Time::UnscaledDeltaTime();
    if (fUpdateTime > 0) return;
    fUpdateTime = kRefreshSeconds;
    // Guards the index into the three titles: the mode comes from an event's UID, and for another
    // number the old title stays.
    if (funcType >= 0 && funcType < 3)
        if (plaf::Label* title = lblRemainTimeTitle.Get())
            title->SetText(DataManager::GetText4UI(kRemainTitleTexts[funcType]) + ":");
    const int64_t now = AppTime::RealServerTime();
    // The last second still counts: with a stamp of 1000 the remainder at 1000 is 0, and at 1001
    // the head closes.
    if (nCloseTimeStamp != kNoEnd && now <= static_cast<int64_t>(nCloseTimeStamp)) {
        if (plaf::Label* remain = lblRemainTime.Get())
            remain->SetText(GameTools::GetTimeDesByTimeSpan(std::chrono::seconds(nCloseTimeStamp - now), -1,
                                                            kMinutesAndSeconds, 2, true, true));
        return;
    }
    ShowActivity(0);
    // Clearing the hero's id too keeps the next OnReset from bringing the expired activity back.
    Hero::Instance().nPreviewActivityId(0);
}

bool ActivityRemindRoot::CheckAlreadyInActivityMap(uint32_t) {
    if (GameState::Instance().TID() != kWhiteTigerHallMapType) return false;
    PromptBoxMgr::PopPromtBubblingBoxByText4UI(kAlreadyInActivityText, true);
    OnClickClose();
    return true;
}

void ActivityRemindRoot::OnClickHead() {
    if (!mActivityRemind) return;
    // On true the close has already run ShowActivity(0), which replaced mActivityRemind, so the
    // link below must not be read any more.
    if (CheckAlreadyInActivityMap(static_cast<uint32_t>(VipServiceType::WhiteTigerHall))) return;
    CodeShare::HyperlinkHelper::ProcessUrl(mActivityRemind->command_url);
}

void ActivityRemindRoot::OnClickClose() {
    ShowActivity(0);
    Hero& hero = Hero::Instance();
    // Id 0 would rebuild the whole reminder list: with nothing picked there is nothing to drop.
    if (hero.nPreviewActivityId() != 0) hero.actConfMgr(hero.nPreviewActivityId());
    // Cleared only after the call above, which still needs the id that is being dropped.
    hero.nPreviewActivityId(0);
    if (MainView* view = MainView::Instance()) view->SetLevelrewardbtn();
}

bool ActivityRemindRoot::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message == "OnClickHead") OnClickHead();
    else if (message == "OnClickClose") OnClickClose();
    else return false;
    return true;
}
