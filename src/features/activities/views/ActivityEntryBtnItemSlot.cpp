/*
 * Runs a countdown on an entry button and hides the button at its end. OnFrame works only while
 * nCloseTimeStamp is not 0.
 */
#include "features/activities/views/ActivityEntryBtnItemSlot.h"

#include "app/AppTime.h"
#include "app/GameTools.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/ui/Widget.h"

namespace {
constexpr int32_t kDaysToSeconds = 11;
}

void ActivityEntryBtnItemSlot::OnReset() {
    UIItemSlot::OnReset();
    mItemData = GetItemData<ActivityEntryBtnItemData>();
}

void ActivityEntryBtnItemSlot::OnFrame() {
    UIItemSlot::OnFrame();
    if (nCloseTimeStamp == 0) return;
    // Unscaled time keeps the refresh rate independent of the game's time scale. The timer starts
    // at 0, so the first active frame updates the label immediately.
    fUpdateTime -= plaf::Time::UnscaledDeltaTime();
    if (fUpdateTime > 0) return;
    fUpdateTime = kRefreshSeconds;
    if (static_cast<int64_t>(nCloseTimeStamp) >= AppTime::RealServerTime()) {
        if (plaf::Label* remain = lblRemainTime.Get())
            remain->SetText(GameTools::GetRemainTimeWithColon(nCloseTimeStamp, kDaysToSeconds, "D2"));
        return;
    }
    GetGameObject()->SetActive(false);
    // Clearing the stamp stops further work; a new countdown needs both a new stamp and an active
    // object.
    nCloseTimeStamp = 0;
}

bool ActivityEntryBtnItemSlot::ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) {
    if (message != "OnClickBtn") return UIItemSlot::ReceiveUiMessage(message, sender);
    OnClickBtn();
    return true;
}
