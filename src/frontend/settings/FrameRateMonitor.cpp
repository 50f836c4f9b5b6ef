/*
 * Counts frames against unscaled time and turns a lasting low rate into an offer of lower quality.
 * OnFrame closes an interval, adjusts the net count and, above the threshold, hands over to
 * OfferLowerQuality, which asks the game settings whether the question may appear.
 */
#include "frontend/settings/FrameRateMonitor.h"

#include <algorithm>

#include "data/DataManager.h"
#include "frontend/settings/GameSetting.h"
#include "platform/Time.h"
#include "ui/MessageManager.h"

FrameRateMonitor& FrameRateMonitor::Instance() {
    static FrameRateMonitor instance;
    return instance;
}

void FrameRateMonitor::Reset() { *this = FrameRateMonitor(); }

void FrameRateMonitor::OnFrame() {
    const double now = plaf::Time::UnscaledNow();
    // The first frame only opens the interval; it is not counted, since no time has been measured
    // for it.
    if (!mMeasuring) {
        mMeasuring = true;
        mIntervalStart = now;
        mFrames = 0;
        return;
    }
    ++mFrames;
    const double length = now - mIntervalStart;
    if (length < kIntervalSeconds) return;
    // Scaled by the real length, as an interval ends on a frame: 1.5 seconds needs 30 frames.
    const bool slow = mFrames < kSlowFramesPerSecond * length;
    mNetSlow = slow ? mNetSlow + 1 : std::max(0, mNetSlow - 1);
    mIntervalStart = now;
    mFrames = 0;
    if (mNetSlow > kSlowIntervalsBeforePrompt) OfferLowerQuality();
}

void FrameRateMonitor::OfferLowerQuality() {
    using Quality = GameSetting::PictureQuality;
    GameSetting& settings = GameSetting::Instance();
    // A refusal leaves the count standing, so the question is tried again after the next interval
    // while the count stays above 10.
    if (!settings.CheckNeedPrompt(MessageBox::DontPromptType::DONT_CHANGE_QUALITY)) return;
    mNetSlow = 0;
    if (settings.IsQualityEqual(Quality::Low) || settings.IsQualityLower(Quality::Low)) return;
    MessageManager::Instance().PopYurkMsgBox(
        DataManager::GetText4UI(Text4UI::GameSettings_adjuestQuality), DataManager::GetText4UI(Text4UI::Common_Confirm),
        [](MessageBox*) { GameSetting::Instance().SetToLowerQuality(); },
        DataManager::GetText4UI(Text4UI::Common_Cancel), nullptr, nullptr,
        MessageBox::DontPromptType::DONT_CHANGE_QUALITY);
}
