/*
 * Drives the instance side panel from two sides: messages store the stage times and the progress,
 * and every frame the countdown picks its text, sound cue and phase from the stored times. The
 * progress line follows the state and counters and is rewritten only when a message changes them,
 * except during the waiting stretch, when the frame step writes it. After the finish message a
 * separate leave countdown replaces the stage countdown until the panel is opened again.
 */
#include "features/activities/views/GameCopyInfoView.h"

#include "app/MPEventArgs.h"
#include "app/MPEventManager.h"
#include "features/activities/views/InstanceText.h"
#include "platform/HookSlot.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "ui/ports/HeroControllerPort.h"

namespace {

using plaf::SetText;
using InstanceText::Text;

constexpr uint32_t kRedFortressMap = 5;
constexpr uint32_t kBloodyCastleMap = 4;
constexpr uint32_t kEquipCreature = 1039;

enum : uint64_t {
    kLeaveText = 18209, kPrepareText = 15302, kWaitTitle = 10477, kPlayTitle = 7531, kWaitInfo = 15312,
    kBloodyCastleName = 10619, kRedFortressName = 15309, kRedFortressInfo = 10476,
    kNoneText = 13513, kMonsterText = 10443, kGateText = 13509, kSarcophagusText = 13510, kEquipText = 13511,
    kFinishText = 13512,
};

plaf::Ref<GameCopyInfoView> gInstance;

} // namespace

GameCopyInfoView* GameCopyInfoView::Instance() { return gInstance.Get(); }

void GameCopyInfoView::Awake() {
    InstancePanel::Awake();
    gInstance = this;
    // The cues are read once, for the map that is current when the panel is created.
    ReadSoundCues();
}

void GameCopyInfoView::OnDestroyed() {
    // A newer panel may already have taken the slot; only the one still registered clears it.
    if (gInstance.Get() == this) gInstance = nullptr;
    InstancePanel::OnDestroyed();
}

void GameCopyInfoView::Open() {
    InstancePanel::Open();
    // Ends the leave countdown of an earlier run, so the stage times count again.
    judge = false;
}

void GameCopyInfoView::OnMPEventHandler(const MPEventArgs& args) {
    InstancePanel::OnMPEventHandler(args);
    switch (args.Type) {
    case MPETypes::GAME_COPY_INFO_REFRESH:
        ReadStageTimes(args, startTime, actvtPrepareTime, actvtTotalTime, levelStage, actvtWaitTime);
        break;
    case MPETypes::BLOODY_CASTLE_INFO_REFRESH:
        playStage = args.Param<uint8_t>(0);
        endStageTime = args.Param<int64_t>(1);
        killNum = args.Param<uint32_t>(2);
        needKillNum = args.Param<uint32_t>(3);
        // The state has to follow the new stage before the refresh, which picks its text by state.
        SwitchStage();
        RefreshInfo();
        break;
    case MPETypes::BLOODY_CASTLE_CREATURE_INFO_REFRESH:
        killNum = args.Param<uint32_t>(0);
        RefreshInfo();
        break;
    case MPETypes::RED_FORTRESS_INFO_REFRESH:
        maxNum = args.Param<uint8_t>(0);
        surplusNum = args.Param<uint8_t>(1);
        RefreshInfo();
        break;
    case MPETypes::RED_FORTRESS_ROLE_INFO_REFRESH:
        surplusNum = args.Param<uint8_t>(0);
        RefreshInfo();
        break;
    case MPETypes::RED_FORTRESS_FINISH:
        state = PlayerState::Finish;
        // Besides the text, the refresh sets m_unTime for the map, the length of the leave
        // countdown that starts here: 120 on the Red Fortress map, so a finish at 1000 counts down
        // to 1120.
        RefreshInfo();
        judge = true;
        time = Now();
        break;
    default: break;
    }
}

void GameCopyInfoView::SwitchStage() {
    switch (playStage) {
    case 0: state = PlayerState::None; break;
    case 1: case 2: state = PlayerState::Monster; break;
    case 3: state = PlayerState::Gate; break;
    case 4: state = PlayerState::Sarcophagus; break;
    case 5: state = PlayerState::Equip; break;
    case 6: state = PlayerState::Finish; break;
    // A stage outside 0 to 6 leaves the state as it was.
    default: break;
    }
}

void GameCopyInfoView::RefreshInfo() {
    // On any other map type neither the text nor the leave time changes.
    const uint32_t mapType = CurrentMapType();
    if (mapType == kRedFortressMap) {
        m_unTime = 120;
        SetText(infoLbl, Text(kRedFortressInfo, {surplusNum, maxNum}));
    } else if (mapType == kBloodyCastleMap) {
        m_unTime = 60;
        StageText();
    }
}

void GameCopyInfoView::StageText() {
    uint64_t text = 0;
    bool bar = false;
    switch (state) {
    case PlayerState::None: SetText(infoLbl, Text(kNoneText)); return;
    case PlayerState::Monster: text = kMonsterText; bar = true; break;
    case PlayerState::Gate: text = kGateText; bar = true; break;
    case PlayerState::Sarcophagus: text = kSarcophagusText; bar = true; break;
    // This stage counts towards a fixed 1, not towards needKillNum, and leaves the bar untouched.
    case PlayerState::Equip: SetText(infoLbl, Text(kEquipText, {killNum, 1})); return;
    case PlayerState::Finish: SetText(infoLbl, Text(kFinishText)); return;
    case PlayerState::Attack: return;
    }
    SetText(infoLbl, Text(text, {killNum, needKillNum}));
    // As the panel has always drawn it: whole tens of kills, not the share of those needed.
    if (plaf::Sprite* sprite = bar ? jindutiao.Get() : nullptr) sprite->SetFillAmount(static_cast<float>(killNum / 10));
}

void GameCopyInfoView::SetPhase(GameCopyPhase phase, uint64_t title) {
    // The countdown calls this on every frame; without this test the phase event would be queued
    // each time instead of once per change.
    if (gameCopyPhase == phase) return;
    gameCopyPhase = phase;
    SetText(timeLbl, Text(title));
    if (MPEventManager* bus = MPEventManager::Instance())
        bus->AddNewEvent(MPETypes::GAME_COPY_PHASE_REFRESH, 0, {static_cast<int32_t>(phase)});
}

void GameCopyInfoView::CountDown() {
    const int64_t now = Now();
    if (judge) {
        SetText(lastTime, StringBuilderManager::Format("{0}:{1}", Text(kLeaveText), Remaining(time + m_unTime)));
        return;
    }
    // Waiting follows preparation, but the total runs from startTime. With a start of 1000,
    // preparation 60, waiting 30 and a total of 600, preparation ends at 1060, waiting at 1090 and
    // play at 1600. A waiting time of 0 goes straight from preparation to play.
    const int64_t prepareEnd = startTime + actvtPrepareTime;
    const int64_t waitEnd = prepareEnd + actvtWaitTime;
    if (now < prepareEnd) {
        // Cues 0 to 3 stand for preparation, waiting, play and the end. Asking on every frame is
        // fine because PlayCue ignores the index it handled last.
        PlayCue(0);
        SetPhase(GameCopyPhase::Ready, kWaitTitle);
        const uint64_t name = CurrentMapType() == kBloodyCastleMap ? kBloodyCastleName : kRedFortressName;
        SetText(lastTime, Text(kPrepareText, {Remaining(prepareEnd), Text(name)}));
    } else if (now >= waitEnd) {
        if (now >= startTime + actvtTotalTime) {
            SetText(lastTime, "00:00:00");
            PlayCue(3);
            return;
        }
        PlayCue(2);
        SetText(lastTime, StringBuilderManager::Format("{0} {1}", Text(kPlayTitle), Remaining(startTime + actvtTotalTime)));
        SetPhase(GameCopyPhase::Play, kPlayTitle);
    } else {
        // The phase is not changed here, so the one set before stays until play begins.
        PlayCue(1);
        SetText(infoLbl, Text(kWaitInfo));
        SetText(lastTime, StringBuilderManager::Format("{0} {1}", Text(kWaitTitle), Remaining(waitEnd)));
    }
}

void GameCopyInfoView::OnFrame() {
    InstancePanel::OnFrame();
    CountDown();
}

void GameCopyInfoView::OnClickAutoFind() {
    // The click does something only in the Equip state, when the hero is sent to creature
    // kEquipCreature.
    if (state != PlayerState::Equip) return;
    RunHook(HeroControllerPort::Get().RunMoveToCreature, kEquipCreature);
}

bool GameCopyInfoView::ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) {
    // The panel's own message is tried first; the rest, such as the close and tab clicks, go to
    // the base, whose answer is passed on.
    if (message == "OnClickAutoFind") OnClickAutoFind();
    else return InstancePanel::ReceiveUiMessage(message, sender);
    return true;
}
