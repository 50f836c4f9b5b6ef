/*
 * Turns two server events into a state text and a captioned countdown. OnMPEventHandler picks the
 * text and goes through StartCountDown, which begins a countdown only when none is running;
 * ResetLeftTime, being public, skips that check. The CountDown task sets m_isWaiting and holds it
 * true until the time runs out, and the flag also keeps new state texts off the panel meanwhile.
 */
#include "features/activities/views/SpiderHatachView.h"

#include <chrono>
#include <algorithm>
#include <cmath>

#include "app/GameTools.h"
#include "app/MPEventArgs.h"
#include "data/DataManager.h"
#include "data/rows/GlobalValueId.h"
#include "features/activities/views/InstanceText.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/ui/RefSetters.h"

namespace {

using plaf::SetText;
using InstanceText::Text;

enum : uint64_t { kSpiderStateText = 17100, kSpiderDoneText = 17104, kSpiderEndText = 17105, kSpiderCaption = 4307 };
constexpr float kSpiderStep = 0.1f;
constexpr int32_t kSpiderAllButDays = ~1;

float RealNow() { return static_cast<float>(plaf::Time::RealtimeSinceStartup()); }

} // namespace

void SpiderHatachView::OnClickInfo() {
    ShowObject(m_infoObj.Get(), true);
    ShowObject(m_teamObj.Get(), false);
}

void SpiderHatachView::OnClickTeam() {
    ShowObject(m_infoObj.Get(), false);
    ShowObject(m_teamObj.Get(), true);
}

bool SpiderHatachView::ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) {
    if (message == "OnClickInfo") OnClickInfo();
    else if (message == "OnClickTeam") OnClickTeam();
    else return InstancePanel::ReceiveUiMessage(message, sender);
    return true;
}

void SpiderHatachView::StartCountDown(int64_t seconds) {
    if (!m_isWaiting) ResetLeftTime(seconds, Text(kSpiderCaption));
}

void SpiderHatachView::OnMPEventHandler(const MPEventArgs& args) {
    InstancePanel::OnMPEventHandler(args);
    if (args.Type == MPETypes::OnSpiderHatachInfoChanged) {
        if (args.Param<bool>(4)) {
            SetText(m_curInfo, Text(kSpiderDoneText));
            StartCountDown(DataManager::GetGlobalValueValue(global_value_Id::SpideHatchInfo));
        } else if (!m_isWaiting) {
            // Parameter 0 picks the text by offset: state 2 gives 17100 + 2 = 17102, filled with
            // parameters 1 and 2.
            SetText(m_curInfo, Text(kSpiderStateText + args.Param<uint32_t>(0), {args.Param<uint32_t>(1), args.Param<uint32_t>(2)}));
        }
    } else if (args.Type == MPETypes::OnSpiderHatachEnd) {
        // Ignored while a countdown runs, yet the end text below replaces the state text either
        // way.
        StartCountDown(args.Param<uint32_t>(0));
        SetText(m_curInfo, Text(kSpiderEndText));
    }
}

void SpiderHatachView::ResetLeftTime(int64_t timeLong, std::string frontStr) {
    StartTask("SpiderCountDown", CountDown(timeLong, std::move(frontStr)));
}

plaf::Task SpiderHatachView::CountDown(int64_t timeLong, std::string frontStr) {
    m_isWaiting = true;
    m_endTime = RealNow() + static_cast<float>(timeLong);
    // With nothing to count the label is blanked and the flag released at once, without a single
    // wait.
    if (timeLong <= 0) {
        SetText(m_leftTime, "");
        m_isWaiting = false;
        co_return;
    }
    while (true) {
        const float remaining = std::max(0.0f, m_endTime - RealNow());
        // Rounded down to whole seconds: 2.9 s left reads as 2.
        const TimeSpan span = std::chrono::seconds(static_cast<int64_t>(std::floor(remaining)));
        SetText(m_leftTime, frontStr + GameTools::GetTimeDesByTimeSpan(span, -1, kSpiderAllButDays, -1, true, true));
        co_await plaf::WaitRealSeconds(kSpiderStep);
        // `remaining` was taken before the wait, so the zero stays visible for one 0.1 s step
        // before the label is blanked.
        if (remaining <= 0) break;
    }
    SetText(m_leftTime, "");
    m_isWaiting = false;
}
