/*
 * Tracks a running Soul Square from events and shows it as boss values, group lists and
 * countdowns. OnMPEventHandler passes an event to the handler that updates the stored state and
 * what is shown of it. The handlers for info, members and stage end also set startTime and the
 * phase lengths, from which CountDown works out the current phase on every frame. The member and
 * magic circle events switch between the team and task objects, and a small second window reports
 * a stage and its experience.
 */
#include "features/activities/views/SoulSquareMainForm.h"

#include <algorithm>
#include <any>

#include "app/MPEventArgs.h"
#include "features/activities/views/ActivityCells.h"
#include "features/activities/views/InstanceText.h"
#include "platform/GameObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "ui/FormParamter.h"
#include "world/Hero.h"

namespace {

using plaf::SetText;
using InstanceText::Text;

enum : uint64_t {
    kSoulPrepareText = 15302, kSoulSquareName = 15311, kSoulWaitTitle = 10477, kSoulPlayTitle = 7531, kSoulSpawnText = 2165,
    kSoulStageText = 13519, kSoulOtherStage = 504, kSoulExpText = 303,
};

// The boss whose value of 0 ends the spawn countdown, an id from the seeded list 3, 5, 7.
constexpr uint8_t kSoulSpawnBoss = 5;
// Added to the spawn time of the circle event: a spawn time of 1000 counts down to 1050.
constexpr int64_t kSoulSpawnStart = 50;
// Lengths that replace actvtTotalTime: 600 after a later info event, 180 after a member report,
// 120 after a stage finish, measured from startTime.
constexpr int64_t kSoulLaterInfoPhase = 600;
constexpr int64_t kSoulMemberPhase = 180;
constexpr int64_t kSoulStageFinishPhase = 120;

plaf::Ref<SoulSquareMainForm> gSoulInstance;

void SetSprite(const plaf::Ref<plaf::Sprite>& sprite, const char* name) {
    if (plaf::Sprite* s = sprite.Get()) s->spriteName = name;
}

// With the toggle check of the tabs: only a toggle just switched on acts.
void SwitchPair(bool on, plaf::GameObject* show, plaf::GameObject* hide) {
    if (!on) return;
    InstancePanel::ShowObject(show, true);
    InstancePanel::ShowObject(hide, false);
}

} // namespace

SoulSquareMainForm* SoulSquareMainForm::Instance() { return gSoulInstance.Get(); }

void SoulSquareMainForm::Awake() {
    InstancePanel::Awake();
    gSoulInstance = this;
    // -1 marks a place as unset; RefreshBossList below then stores the first value there, which is
    // the 1.0 of the seeded bosses.
    bossHp = {-1, -1, -1};
    // Seeded so the three bosses show before any report of them arrives, and so that BossValue(5)
    // isn't 0 at the start, which would hide the spawn label.
    for (uint8_t boss : {3, 5, 7}) bossInfo.emplace_back(boss, 1.0f);
    RefreshBossList();
    if (CodeShare::UIItemGrid* grid = teamSwitch.Get())
        grid->_OnSelect = [self = plaf::Ref<SoulSquareMainForm>(this)](CodeShare::UIItemSlot* slot) {
            if (SoulSquareMainForm* form = self.Get()) form->OnClickTeamSwitch(slot);
        };
    if (plaf::Toggle* toggle = m_stageToggle.Get()) toggle->onChange.push_back([this](bool on) { OnClickjieduan(on); });
    if (plaf::Toggle* toggle = m_groupListToggle.Get()) toggle->onChange.push_back([this](bool on) { OnClickTeam(on); });
    ReadSoundCues();
}

void SoulSquareMainForm::OnDestroyed() {
    // Leaves the reference alone if another form has registered since.
    if (gSoulInstance.Get() == this) gSoulInstance = nullptr;
    InstancePanel::OnDestroyed();
}

// Unlike the other panels, the window base sees none of these events.
void SoulSquareMainForm::OnMPEventHandler(const MPEventArgs& args) {
    switch (args.Type) {
    case MPETypes::SOULSPAREJOIN: OnInfo(args); break;
    case MPETypes::SOULSPAREBOSS: OnBoss(args.Param<uint8_t>(0), args.Param<float>(1)); break;
    case MPETypes::SOULSPAREMFZ: OnMagicCircle(args.Param<uint32_t>(0), args.Param<uint32_t>(1)); break;
    case MPETypes::SOULSPARETEAM: OnMember(args); break;
    case MPETypes::SOULSQUARE_STATE1_FISH: OnStageFinish(); break;
    case MPETypes::TEAM_CHANGE_LEADER:
    case MPETypes::TEAM_LIST_UPDATE: ApplyLeaderRule(); break;
    default: break;
    }
}

// An info event that finds ready set brings the prepare and wait lengths and clears the flag.
// Later ones zero both, which makes CountDown go straight to the playing phase with a length of
// 600.
void SoulSquareMainForm::OnInfo(const MPEventArgs& args) {
    startTime = args.Param<int64_t>(0);
    if (ready) {
        actvtPrepareTime = args.Param<int32_t>(1);
        actvtWaitTime = args.Param<uint32_t>(2);
        ready = false;
        return;
    }
    actvtPrepareTime = 0;
    actvtWaitTime = 0;
    actvtTotalTime = kSoulLaterInfoPhase;
}

// Updates the boss in place or appends it, so positions in bossInfo stay fixed and bossHp, which
// goes by position, keeps matching.
void SoulSquareMainForm::OnBoss(uint8_t id, float value) {
    auto known = std::find_if(bossInfo.begin(), bossInfo.end(), [id](const auto& boss) { return boss.first == id; });
    if (known != bossInfo.end()) known->second = value;
    else bossInfo.emplace_back(id, value);
    RefreshBossList();
}

void SoulSquareMainForm::RefreshBossList() {
    if (bossInfo.empty()) return;
    bossDataList.clear();
    for (size_t i = 0; i < bossInfo.size(); ++i) {
        bossDataList.push_back(std::make_shared<bossData>(bossInfo[i].first, bossInfo[i].second));
        // Only the first three positions keep their first value.
        if (i < bossHp.size() && bossHp[i] < 0) bossHp[i] = bossInfo[i].second;
    }
    if (CodeShare::UIItemGrid* grid = bossGrid.Get()) grid->DataProvider(&bossDataList);
}

void SoulSquareMainForm::OnMagicCircle(uint32_t state, uint32_t spawn) {
    magicCircleHP = state;
    spawnTime = spawn;
    // spawnStartItem is 0 until an event brings a spawn time, so the label is switched on here
    // once and later events change just the time.
    if (spawnTime != 0 && spawnStartItem == 0) {
        ShowObject(qhTimelbl.Get() ? qhTimelbl.Get()->GetGameObject() : nullptr, true);
        spawnStartItem = kSoulSpawnStart;
    }
    ShowObject(task.Get(), true);
    ShowObject(team.Get(), false);
    // A higher state grays out more parts: 0 shows three green, 1 grays the first, 2 grays two and
    // turns the third red. Other states keep the last picture.
    switch (magicCircleHP) {
    case 0:
        SetSprite(hpOne, "boosHpGreenOne");
        SetSprite(hpTwo, "boosHpGreenTwo");
        SetSprite(hpThree, "boosHpGreenThree");
        break;
    case 1:
        SetSprite(hpOne, "boosHpGreenOneGray");
        SetSprite(hpTwo, "boosHpGreenTwo");
        SetSprite(hpThree, "boosHpGreenThree");
        break;
    case 2:
        SetSprite(hpOne, "boosHpGreenOneGray");
        SetSprite(hpTwo, "boosHpGreenTwoGray");
        SetSprite(hpThree, "bossHpRedThree");
        break;
    default: break;
    }
}

void SoulSquareMainForm::OnMember(const MPEventArgs& args) {
    ShowObject(team.Get(), true);
    ShowObject(task.Get(), false);
    auto member = std::make_shared<SoulFriendData>();
    member->itemIndx = args.Param<uint8_t>(0);
    member->playerGuid = args.Param<ObjGUID>(1);
    member->playerName = args.Param<std::string>(2);
    member->playerHp = args.Param<float>(3);
    member->playerMp = args.Param<float>(4);
    // Each member report restarts the countdown from now, with a length of 180.
    startTime = Now();
    actvtTotalTime = kSoulMemberPhase;
    // A player is known by guid. A repeated report updates health and mana in the stored record;
    // the name and group number stay those of the first report.
    auto known = std::find_if(teamData.begin(), teamData.end(),
                              [&](const auto& record) { return record->playerGuid == member->playerGuid; });
    if (known != teamData.end()) {
        (*known)->playerHp = member->playerHp;
        (*known)->playerMp = member->playerMp;
    } else {
        teamData.push_back(member);
    }
    // 0 means the hero's group isn't known yet; the first report of the hero with a group number
    // fixes it.
    if (m_playerItemIndx == 0 && member->playerGuid == Hero::Instance().Guid()) m_playerItemIndx = member->itemIndx;
    if (std::find(teamIndx.begin(), teamIndx.end(), member->itemIndx) == teamIndx.end()) teamIndx.push_back(member->itemIndx);
    RefreshGroupNumbers();
    RefreshMembers();
}

void SoulSquareMainForm::RefreshGroupNumbers() {
    teamSwitchData.clear();
    for (int32_t group : teamIndx) teamSwitchData.push_back(std::make_shared<SoulSquareTeamData>(static_cast<uint8_t>(group)));
    if (CodeShare::UIItemGrid* grid = teamSwitch.Get()) grid->DataProvider(&teamSwitchData);
}

// Shows just the group in currTeam; members of other groups are stored and appear when that group
// is picked.
void SoulSquareMainForm::RefreshMembers() {
    switchTeam.clear();
    for (const auto& record : teamData)
        if (record->itemIndx == currTeam) switchTeam.push_back(record);
    if (CodeShare::UIItemGrid* grid = teamGrid.Get()) grid->DataProvider(&switchTeam);
}

void SoulSquareMainForm::OnClickTeamSwitch(CodeShare::UIItemSlot* slot) {
    auto data = slot ? slot->GetItemData<SoulSquareTeamData>() : nullptr;
    if (!data) return;
    currTeam = data->teamSwitch;
    RefreshMembers();
}

void SoulSquareMainForm::OnStageFinish() {
    // Zeroing the values also ends the spawn countdown, because SpawnCountDown hides its label
    // when boss 5 reads 0.
    for (auto& boss : bossInfo) boss.second = 0;
    actvtTotalTime = kSoulStageFinishPhase;
    startTime = Now();
    RefreshBossList();
    teamSwitchData.clear();
    if (!teamIndx.empty()) teamSwitchData.push_back(std::make_shared<SoulSquareTeamData>(static_cast<uint8_t>(m_playerItemIndx)));
    if (CodeShare::UIItemGrid* grid = teamSwitch.Get()) grid->DataProvider(&teamSwitchData);
    // One player: the first reported of the hero's group.
    switchTeam.clear();
    auto first = std::find_if(teamData.begin(), teamData.end(),
                              [this](const auto& record) { return record->itemIndx == m_playerItemIndx; });
    if (first != teamData.end()) switchTeam.push_back(*first);
    if (CodeShare::UIItemGrid* grid = teamGrid.Get()) grid->DataProvider(&switchTeam);
}

// An unknown id reads as 0, the same as a boss with nothing left.
float SoulSquareMainForm::BossValue(uint8_t id) const {
    auto boss = std::find_if(bossInfo.begin(), bossInfo.end(), [id](const auto& b) { return b.first == id; });
    return boss != bossInfo.end() ? boss->second : 0;
}

// The phases follow one another from startTime. With start 1000, prepare 60, wait 120 and total
// 600, preparing ends at 1060, waiting at 1180 and play at 1600: the total counts from startTime,
// not from the end of the wait. Each phase has its own sound cue.
void SoulSquareMainForm::CountDown() {
    const int64_t now = Now();
    const int64_t prepareEnd = startTime + actvtPrepareTime;
    const int64_t waitEnd = prepareEnd + actvtWaitTime;
    if (now < prepareEnd) {
        PlayCue(0);
        SetText(lastTime, Text(kSoulPrepareText, {Remaining(prepareEnd), Text(kSoulSquareName)}));
    } else if (now < waitEnd) {
        PlayCue(1);
        SetText(lastTime, StringBuilderManager::Format("{0}  {1}", Text(kSoulWaitTitle), Remaining(waitEnd)));
    } else if (now >= startTime + actvtTotalTime) {
        PlayCue(3);
        SetText(lastTime, "");
    } else {
        PlayCue(2);
        SetText(lastTime, StringBuilderManager::Format("{0}  {1}", Text(kSoulPlayTitle), Remaining(startTime + actvtTotalTime)));
    }
}

void SoulSquareMainForm::SpawnCountDown() {
    plaf::Label* label = qhTimelbl.Get();
    if (BossValue(kSoulSpawnBoss) == 0) {
        ShowObject(label ? label->GetGameObject() : nullptr, false);
        return;
    }
    // With both values still 0 the end has long passed, so the label stays empty.
    const int64_t end = spawnStartItem + spawnTime;
    SetText(qhTimelbl, Now() >= end ? std::string() : StringBuilderManager::Format("{0}\n{1}", Text(kSoulSpawnText), Remaining(end)));
}

void SoulSquareMainForm::OnFrame() {
    InstancePanel::OnFrame();
    CountDown();
    SpawnCountDown();
}

void SoulSquareMainForm::OnClickjieduan(bool on) { SwitchPair(on, stateOne.Get(), mainTeamObj.Get()); }

void SoulSquareMainForm::OnClickTeam(bool on) { SwitchPair(on, mainTeamObj.Get(), stateOne.Get()); }

bool SoulSquareMainForm::ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) {
    if (message == "OnClickjieduan") OnClickjieduan(true);
    else if (message == "OnClickTeam") OnClickTeam(true);
    else return InstancePanel::ReceiveUiMessage(message, sender);
    return true;
}

void SoulSquareWindow::SetupArg(const CodeShare::FormParamterPtr& p) {
    TableForm::SetupArg(p);
    if (!p) return;
    // Arguments that are absent or of another type leave the values from before, which OnReset
    // then shows.
    if (const auto* stage = std::any_cast<uint8_t>(&p->mArg0)) levelStage = *stage;
    if (const auto* exp = std::any_cast<uint32_t>(&p->mArg1)) levelExp = *exp;
}

void SoulSquareWindow::OnReset() {
    TableForm::OnReset();
    SetText(expLbl, Text(kSoulExpText, {levelExp}));
    // The text takes the stage as a Chinese numeral, for 2 and 1; any other stage gets text 504,
    // with no number passed in.
    if (levelStage == 2) SetText(tips, Text(kSoulStageText, {std::string("二")}));
    else if (levelStage == 1) SetText(tips, Text(kSoulStageText, {std::string("一")}));
    else SetText(tips, Text(kSoulOtherStage));
}

void SoulSquareWindow::OnClickClose() { SafeClose(GetFormType(), true, false); }

bool SoulSquareWindow::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message != "OnClickClose") return false;
    OnClickClose();
    return true;
}
