/*
 * Holds what the instance side panels share: switching between the task and team tabs, moving a
 * team leader to the task tab, the map's phase sounds, and helpers for the server clock and stage
 * times. Panels differ by mCheckToggle: with it the toggles' change callbacks switch the tabs,
 * without it the click messages do. Sound cues stay silent until ReadSoundCues has filled the
 * list.
 */
#include "features/activities/views/InstancePanel.h"

#include "app/AppTime.h"
#include "app/GameTools.h"
#include "app/MPEventArgs.h"
#include "control/GameState.h"
#include "data/DBMgr.h"
#include "data/MapSpecialLookup.h"
#include "data/rows/MapRows.h"
#include "data/rows/ResourceRows.h"
#include "features/guild/Team.h"
#include "platform/GameObject.h"
#include "platform/ui/Controls.h"
#include "presentation/sound/AudioManager.h"
#include "world/Hero.h"

void InstancePanel::Awake() {
    TableForm::Awake();
    // Panels without the toggle check switch on their tab buttons' clicks instead.
    if (!mCheckToggle) return;
    if (plaf::Toggle* toggle = m_toggle.Get()) toggle->onChange.push_back([this](bool on) { OnClickOpenTask(on); });
    if (plaf::Toggle* toggle = m_teamToggle.Get()) toggle->onChange.push_back([this](bool on) { OnClickOpenTeam(on); });
}

void InstancePanel::SwitchTab(bool on, plaf::GameObject* show, plaf::GameObject* hide) {
    // Changing tabs reports one toggle going off and another going on; only the one going on may
    // act, or the two would undo each other. Without the check, the flag is ignored.
    if (mCheckToggle && !on) return;
    if (show && !show->ActiveSelf()) show->SetActive(true);
    if (hide && hide->ActiveSelf()) hide->SetActive(false);
}

void InstancePanel::OnClickOpenTask(bool on) { SwitchTab(on, task.Get(), team.Get()); }

void InstancePanel::OnClickOpenTeam(bool on) { SwitchTab(on, team.Get(), task.Get()); }

void InstancePanel::ApplyLeaderRule() {
    const Team* heroTeam = Hero::Instance().m_Team;
    plaf::Toggle* toggle = m_toggle.Get();
    // Only a leader whose task toggle is off is moved; other members keep the tab they chose.
    if (!heroTeam || !toggle || !heroTeam->IsTeamLeader() || toggle->Value()) return;
    toggle->SetValue(true);
}

void InstancePanel::OnMPEventHandler(const MPEventArgs& args) {
    TableForm::OnMPEventHandler(args);
    if (args.Type == MPETypes::TEAM_CHANGE_LEADER || args.Type == MPETypes::TEAM_LIST_UPDATE) ApplyLeaderRule();
}

void InstancePanel::ReadSoundCues() {
    // Cleared first, so a map without a row is silent and doesn't keep the previous map's sounds.
    AudioList.clear();
    const MapInfo* info = GameState::Instance().MapInfo;
    if (!info) return;
    if (const MapSpecial* row = DBMgr::Instance().tblMapSpecial->GetEntry(MapSpecialLookup::GroupKey(info->type, info->subType)))
        AudioList = row->Audio.ToVector();
}

void InstancePanel::PlayCue(size_t i) {
    // A cue is skipped when its index is past the list, its sound id is 0, or it was the last one
    // handled. Frames asking for 0, 0, 1 therefore play each sound once, but going back to 0 would
    // play it again.
    if (i >= AudioList.size() || AudioList[i] == 0 || static_cast<int32_t>(i) == Index) return;
    // Remembered before the lookup, so a sound without a table row isn't searched for again on
    // every frame.
    Index = static_cast<int32_t>(i);
    if (const ResourceSound* sound = DBMgr::Instance().tblResourceSound->GetEntry(AudioList[i])) AudioManager::Instance().Play(sound->strFile, PlayAudioType::UI);
}

bool InstancePanel::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message == "OnClickClose") SafeClose(GetFormType(), true, false);
    else if (message == "OnClickOpenTask" || message == "OnClickOpenScore") OnClickOpenTask(true);
    else if (message == "OnClickOpenTeam") OnClickOpenTeam(true);
    else return false;
    return true;
}

int64_t InstancePanel::Now() { return AppTime::RealServerTime(); }

// Takes a point on the server clock, not a duration: 1090 asked at 1060 formats the 30 left.
std::string InstancePanel::Remaining(int64_t t) { return GameTools::GetRemainTimeByTimeStamp(t - Now(), 1, "D2"); }

void InstancePanel::ReadStageTimes(const MPEventArgs& args, int64_t& startTime, uint32_t& prepareTime, uint32_t& totalTime,
                                   uint8_t& levelStage, uint32_t& waitTime) {
    // Positions and types must match the sender's: the start is a 64-bit time, the stage a single
    // byte, and the waiting time comes last.
    startTime = args.Param<int64_t>(0);
    prepareTime = args.Param<uint32_t>(1);
    totalTime = args.Param<uint32_t>(2);
    levelStage = args.Param<uint8_t>(3);
    waitTime = args.Param<uint32_t>(4);
}

uint32_t InstancePanel::CurrentMapType() {
    const MapInfo* info = GameState::Instance().MapInfo;
    // With no current map the type is 0, which matches neither instance map in GameCopyInfoView.
    return info ? info->type : 0;
}

void InstancePanel::ShowObject(plaf::GameObject* object, bool show) {
    // A null object is ignored, and SetActive runs only on a real change, so repeated calls cost
    // little.
    if (object && object->ActiveSelf() != show) object->SetActive(show);
}
