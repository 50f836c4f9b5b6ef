/*
 * Runs the side panel from two kinds of input: events store the times, the rank and the finish,
 * and OnFrame works out the current phase from the clock each time. No phase is stored, so new
 * times from a start event take effect on the next frame. A finish overrides the timed phases
 * until Open clears it. The latest panel to awake is also reachable through Instance.
 */
#include "features/activities/views/DemonSquareMainForm.h"

#include "app/MPEventArgs.h"
#include "features/activities/views/InstanceText.h"
#include "platform/GameObject.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"

namespace {

using plaf::SetText;
using InstanceText::Text;

enum : uint64_t {
    kDemonLeaveText = 18209, kDemonPrepareText = 15302, kDemonLastText = 15303, kDemonName = 10618, kDemonWaitTitle = 10477,
    kDemonPlayTitle = 7531, kDemonRankText = 13516, kDemonNoRankText = 13517,
};
constexpr int64_t kDemonLeaveSeconds = 60;
constexpr int64_t kDemonLastSeconds = 30;

plaf::Ref<DemonSquareMainForm> gDemonPanel;

} // namespace

DemonSquareMainForm* DemonSquareMainForm::Instance() { return gDemonPanel.Get(); }

void DemonSquareMainForm::Awake() {
    InstancePanel::Awake();
    gDemonPanel = this;
    ReadSoundCues();
}

void DemonSquareMainForm::OnDestroyed() {
    // A newer panel may already have taken the reference; an older one that is destroyed late must
    // not clear it.
    if (gDemonPanel.Get() == this) gDemonPanel = nullptr;
    InstancePanel::OnDestroyed();
}

void DemonSquareMainForm::Open() {
    InstancePanel::Open();
    // Without this a reopened panel would go on showing the leave countdown of the previous
    // finish.
    m_judge = false;
}

void DemonSquareMainForm::OnMPEventHandler(const MPEventArgs& args) {
    InstancePanel::OnMPEventHandler(args);
    switch (args.Type) {
    case MPETypes::DEMON_SQUARE_FINISH:
        m_judge = true;
        // The leave countdown runs from the moment the event is handled here, not from a time sent
        // with it.
        m_time = Now();
        break;
    case MPETypes::DEMONSQUARERANK: SetText(rankLbl, Text(kDemonRankText, {args.Param<uint32_t>(0)})); break;
    case MPETypes::DEMONSQUARESTART:
        startTime = args.Param<int64_t>(0);
        actvtPrepareTime = args.Param<uint32_t>(1);
        actvtTotalTime = args.Param<uint32_t>(2);
        actvtApplyTime = args.Param<uint32_t>(3);
        // A new start replaces any earlier rank with the no-rank text until a rank event arrives.
        SetText(rankLbl, Text(kDemonRankText, {Text(kDemonNoRankText)}));
        break;
    default: break;
    }
}

void DemonSquareMainForm::ShowLastTimeT(bool show) {
    if (plaf::Label* label = lastTimeT.Get()) ShowObject(label->GetGameObject(), show);
}

void DemonSquareMainForm::OnFrame() {
    InstancePanel::OnFrame();
    const int64_t now = Now();
    if (m_judge) {
        SetText(lastTime, StringBuilderManager::Format("{0}:{1}", Text(kDemonLeaveText), Remaining(m_time + kDemonLeaveSeconds)));
        return;
    }
    // Preparation and entry follow one another, but the total time counts from startTime and
    // includes both. With start 1000, preparation 300, entry 60 and total 1200, preparation ends
    // at 1300, entry at 1360 and play at 2200.
    const int64_t prepareEnd = startTime + actvtPrepareTime;
    if (now < prepareEnd) {
        PlayCue(0);
        const int64_t n = prepareEnd - now;
        SetText(lastTime, Text(kDemonPrepareText, {Remaining(prepareEnd), Text(kDemonName)}));
        if (n <= kDemonLastSeconds) {
            ShowLastTimeT(true);
            // Here n lies between 1 and 30, so the remainder is n itself.
            SetText(lastTimeT, Text(kDemonLastText, {n % 60, Text(kDemonName)}));
        }
    } else if (now < prepareEnd + actvtApplyTime) {
        PlayCue(1);
        SetText(lastTime, StringBuilderManager::Format("{0} {1}", Text(kDemonWaitTitle), Remaining(prepareEnd + actvtApplyTime)));
        ShowLastTimeT(false);
    } else if (now >= startTime + actvtTotalTime) {
        PlayCue(3);
        SetText(lastTime, "00:00:00");
        ShowLastTimeT(false);
    } else {
        PlayCue(2);
        SetText(lastTime, StringBuilderManager::Format("{0} {1}", Text(kDemonPlayTitle), Remaining(startTime + actvtTotalTime)));
        ShowLastTimeT(false);
    }
}
