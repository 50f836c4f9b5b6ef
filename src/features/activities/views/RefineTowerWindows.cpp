/*
 * Shows the tower's state in a join form, checks whether the hero may enter, and runs the task
 * panel and finish window. The join form asks RefineTowerMgr for fresh state when it opens and
 * again on a join click; the reply writes the labels, and OnFrame rewrites them while a countdown
 * runs. A join passes the state check, then the gear and head-count check, before an effect plays
 * and the delayed request goes out. The task panel feeds one stage record to its table, whose cell
 * registers itself back with the panel so the tabs can reach its labels.
 */
#include "features/activities/views/RefineTowerWindows.h"

#include <any>
#include <chrono>
#include <cstdio>
#include <vector>

#include "app/AppGame.h"
#include "app/AppTime.h"
#include "app/CTimeZoneMgr.h"
#include "app/CoroutineMgr.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/rows/GlobalValueId.h"
#include "data/rows/ItemEnums.h"
#include "data/rows/ItemRows.h"
#include "data/rows/MountRows.h"
#include "data/rows/SystemRows.h"
#include "features/activities/views/InstanceText.h"
#include "features/items/Item.h"
#include "features/items/ItemStorage.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/ui/RefSetters.h"
#include "presentation/effects/EffectManager.h"
#include "ui/FormParamter.h"
#include "ui/MessageManager.h"
#include "ui/lists/UIItemSlotTable.h"
#include "world/AnimationComponent.h"
#include "world/Hero.h"
#include "world/MoveableController.h"

namespace {

using InstanceText::Text;
using plaf::SetText;
using Status = RefineTowerMgr::ActvtStatus;
using Stage = RefineTowerMgr::RefineTowerStage;

// Ids handed to Text. The Open ids fill m_towerOpenInfo and the Now ids m_curTowerInfo; the Req
// and Refuse ids and kTowerFull go to m_joinTowerReq, while the other entry refusals open a
// message box.
enum : uint64_t {
    kTowerFailedOpen = 15406, kTowerFailedNow = 15407, kTowerPlayingOpen = 15408, kTowerPlayingNow = 15409,
    kTowerPreparingOpen = 15410, kTowerPreparingNow = 15411, kTowerIniting = 15412, kTowerFree = 15413, kTowerPassed = 15414,
    kTowerClosedReq = 15431, kTowerFailedRefuse = 15421, kTowerPlayingRefuse = 15422, kTowerNoItem = 15402,
    kTowerBadItem = 15404, kTowerFull = 15405, kTowerForbiddenMount = 15432, kTowerNoWing = 15403,
    kTowerPlayers = 15424, kTowerMonsters = 15425, kTowerBoss = 15426, kTowerFinalName = 15418, kCellPrepareHint = 15423,
};
constexpr uint32_t kTowerBoxButton = 6086;
constexpr int64_t kReopenSeconds = 15 * 60;
RefineTowerTaskWindow* gTowerPanel = nullptr;

bool InTowerHandStages(Stage stage) { return stage >= Stage::LeftHand && stage <= Stage::FinalStage; }

// The stage's name (texts 15415 to 15418), empty for the others.
std::string TowerStageName(Stage stage) {
    // A stage of value 1 gives 15415 and value 4 gives 15418, the id also named kTowerFinalName.
    return InTowerHandStages(stage) ? Text(15414 + static_cast<uint64_t>(stage)) : std::string();
}

void TowerBox(const std::string& text) {
    MessageManager::Instance().PopMsgBox(text, DataManager::GetText4UI(kTowerBoxButton), nullptr, nullptr, true);
}

int64_t TowerSecondsOfDay(const DateTime& at) {
    return std::chrono::duration_cast<std::chrono::seconds>(at.TimeOfDay()).count();
}

// A duration as hh:mm:ss, with days and a point in front from one day on.
std::string TowerClock(int64_t seconds) {
    char text[32];
    // 93784 seconds split into 1 day and 7384 seconds, printed as 1.02:03:04; without the day it
    // would be 02:03:04.
    const int64_t days = seconds / 86400, rest = seconds % 86400;
    if (days > 0)
        std::snprintf(text, sizeof text, "%lld.%02lld:%02lld:%02lld", static_cast<long long>(days), static_cast<long long>(rest / 3600),
                      static_cast<long long>(rest / 60 % 60), static_cast<long long>(rest % 60));
    else
        std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(rest / 3600), static_cast<long long>(rest / 60 % 60),
                      static_cast<long long>(rest % 60));
    return text;
}

} // namespace

void ShowRefineTowerTaskPanel(bool show) {
    if (RefineTowerTaskWindow* panel = RefineTowerTaskWindow::Instance()) panel->GetGameObject()->SetActive(show);
}

// --- the join form ---

void RefineTowerJoinForm::SetupArg(const CodeShare::FormParamterPtr& p) {
    TableForm::SetupArg(p);
    // The pointer form of any_cast yields null on another type instead of throwing, so a wrong
    // argument leaves m_npcGUID as it was.
    if (const ObjGUID* npc = p ? std::any_cast<ObjGUID>(&p->mArg0) : nullptr) m_npcGUID = *npc;
}

// Clears what the last opening left, since OnClose keeps playerEquips and the labels, then
// collects the gear before sending the refresh. The labels stay empty until the reply or a
// countdown frame fills them.
void RefineTowerJoinForm::OnOpen() {
    playerEquips.clear();
    SetText(m_towerOpenInfo, "");
    SetText(m_curTowerInfo, "");
    SetText(m_joinTowerReq, "");
    plaf::SetActive(m_joinTowerReq, false);
    InitPlayerEquips();
    TableForm::OnOpen();
    RefineTowerMgr::Instance().SendRefreshHeroTowerInfo(
        [form = plaf::Ref<RefineTowerJoinForm>(this)](uint32_t count, Status status, uint64_t pass) {
            if (RefineTowerJoinForm* view = form.Get()) view->ResetTowerInfoByStatus(count, status, pass);
        });
}

void RefineTowerJoinForm::OnClose() {
    TableForm::OnClose();
    m_npcGUID = ObjGUID();
}

// Indexes the worn items by type id. emplace keeps the first item of a type, so two rings of one
// type make one entry. Empty cells are skipped; with no storage the map stays empty, and
// JudgeEnterCondition then refuses.
void RefineTowerJoinForm::InitPlayerEquips() {
    const ItemStorage* storage = Hero::Instance().GetItemStorage();
    const ItemStorage::Cells* cells = storage ? storage->GetItems(ItemSlotType::ItemSlotEquipType) : nullptr;
    if (!cells) return;
    for (const auto& item : *cells)
        if (item) playerEquips.emplace(item->GetItemTypeID(), item);
}

// Rewrites the labels while a countdown is due: after a failure, or once the stage is Pass while
// the status is Initing or Playing. Other states have no time to show and keep the text of the
// last reply.
void RefineTowerJoinForm::OnFrame() {
    TableForm::OnFrame();
    const RefineTowerMgr& tower = RefineTowerMgr::Instance();
    const bool passed = tower.m_curStage == Stage::Pass;
    if (tower.m_actvtStatus == Status::Failed) UpdateTime(Status::Failed);
    if (tower.m_actvtStatus == Status::Initing && passed) UpdateTime(Status::Initing);
    if (tower.m_actvtStatus == Status::Playing && passed) UpdateTime(Status::Playing);
}

// Both end points are seconds of the day. After a failure the end is the recorded time plus 900: a
// failure at 10:00:00 gives 36000 + 900 = 36900, so at 10:05:00 (36300) there are 600 seconds
// left, shown as 0:10:0 without padding.
void RefineTowerJoinForm::UpdateTime(Status state) {
    const RefineTowerMgr& tower = RefineTowerMgr::Instance();
    int64_t target = 0;
    if (state == Status::Failed) target = TowerSecondsOfDay(CTimeZoneMgr::GetDateTimeByStamp(tower.m_passTimeStamp)) + kReopenSeconds;
    // Stage Pass overrides the failure's end, so this test has to follow the one above.
    if (tower.m_curStage == Stage::Pass) target = RefineTowerMgr::ToPassTime();
    int64_t remaining = target - TowerSecondsOfDay(CTimeZoneMgr::curTime());
    if (remaining < 0) remaining = 0;
    const std::string time = std::to_string(remaining / 3600) + ":" + std::to_string(remaining / 60 % 60) + ":" + std::to_string(remaining % 60);
    RefreshTowerStateText(tower.m_curPlayerCount, tower.m_actvtStatus, time);
}

// Writes zero as the time because the reply's third value isn't used; in the states OnFrame counts
// down, the next frame puts the real time in.
void RefineTowerJoinForm::ResetTowerInfoByStatus(uint32_t playerCount, Status status, uint64_t) {
    RefreshTowerStateText(playerCount, status, "0:0:0");
}

void RefineTowerJoinForm::ShowRequirement(bool show, uint64_t text) {
    if (show) SetText(m_joinTowerReq, Text(text));
    plaf::SetActive(m_joinTowerReq, show);
}

// Chooses the texts from the status argument and the manager's current stage. Combinations without
// a branch, such as Initing with a stage that is neither Prepare, Pass nor a hand stage, leave the
// labels untouched.
void RefineTowerJoinForm::RefreshTowerStateText(uint32_t playerCount, Status status, const std::string& time) {
    const Stage stage = RefineTowerMgr::Instance().m_curStage;
    const auto green = [this](const std::string& text) { SetText(m_towerOpenInfo, "[00FF00]" + text); };
    const auto white = [this](const std::string& text) { SetText(m_curTowerInfo, "[FFFFFF]" + text); };
    const auto noCurrentInfo = [this] { SetText(m_curTowerInfo, ""); };
    switch (status) {
    case Status::Failed:
        green(Text(kTowerFailedOpen, {time}));
        white(Text(kTowerFailedNow));
        ShowRequirement(true, kTowerClosedReq);
        break;
    case Status::Playing:
        if (stage != Stage::Pass) {
            green(Text(kTowerPlayingOpen, {playerCount}));
            white(Text(kTowerPlayingNow, {playerCount, JudgeCurStage()}));
        } else {
            green(Text(kTowerPassed, {time}));
            noCurrentInfo();
            ShowRequirement(false);
        }
        break;
    case Status::Initing:
        if (stage == Stage::Prepare) {
            green(Text(kTowerPreparingOpen));
            white(Text(kTowerPreparingNow));
            ShowRequirement(true, kTowerClosedReq);
        } else if (stage == Stage::Pass) {
            green(Text(kTowerPassed, {time}));
            noCurrentInfo();
            ShowRequirement(false);
        } else if (InTowerHandStages(stage)) {
            green(Text(kTowerIniting, {JudgeCurStage(), playerCount}));
            // The count is unsigned, so a plain subtraction would wrap to a huge number if the
            // reply ever exceeded the maximum; the test gives 0 free places then.
            const uint32_t free = playerCount < RefineTowerMgr::RefineTowerPlayerNumMax ? RefineTowerMgr::RefineTowerPlayerNumMax - playerCount : 0;
            white(Text(kTowerFree, {free}));
            ShowRequirement(false);
        }
        break;
    default: break;
    }
}

std::string RefineTowerJoinForm::JudgeCurStage() { return TowerStageName(RefineTowerMgr::Instance().m_curStage); }

bool RefineTowerJoinForm::JudgeEnterState() {
    const RefineTowerMgr& tower = RefineTowerMgr::Instance();
    if (tower.m_actvtStatus == Status::Failed) {
        ShowRequirement(true, kTowerFailedRefuse);
        return true;
    }
    if (tower.m_actvtStatus == Status::Playing && tower.m_curStage != Stage::Pass) {
        ShowRequirement(true, kTowerPlayingRefuse);
        return true;
    }
    return false;
}

// True for a mount whose mountId is on the TowerForbidMountId list. Items without a prototype,
// parameters or a mount row count as allowed.
bool RefineTowerJoinForm::IsUseMount(const Item& wingItem) {
    const ItemPrototype* proto = wingItem.GetItemProto();
    const auto& prop = wingItem.GetItemProp();
    if (!proto || proto->itemParams.empty()) return false;
    // The mount table's key joins the first item parameter and the mount level: parameter 12 at
    // level 3 gives 12003, and an item without properties uses level 0, giving 12000.
    const uint64_t key = uint64_t{proto->itemParams[0]} * 1000 + (prop ? prop->itemMountLevel : 0);
    const MountPrototype* mount = DBMgr::Instance().tblMountPrototype->GetEntry(key);
    if (!mount) return false;
    for (uint32_t forbidden : DataManager::GetGlobalValueU32Vals(global_value_Id::TowerForbidMountId))
        if (forbidden == mount->mountId) return true;
    return false;
}

// Stops at the first failed requirement, so one click reports a single reason. The order is the
// required item type, no item of type 0, a free place, no forbidden mount, then a wing or mount.
bool RefineTowerJoinForm::JudgeEnterCondition() {
    if (!playerEquips.count(DataManager::GetGlobalValueValue(global_value_Id::XuanshiItemTypeId))) {
        TowerBox(Text(kTowerNoItem));
        return true;
    }
    if (playerEquips.count(0)) {
        TowerBox(Text(kTowerBadItem));
        return true;
    }
    if (RefineTowerMgr::Instance().m_curPlayerCount == RefineTowerMgr::RefineTowerPlayerNumMax) {
        ShowRequirement(true, kTowerFull);
        return true;
    }
    // Gathered over the entire map, because a forbidden mount has to refuse entry even when a wing
    // is worn too.
    bool wing = false, mount = false;
    for (const auto& [type, item] : playerEquips) {
        if (!item) continue;
        if (item->GetItemClass() == static_cast<uint32_t>(ItemClass::Wing)) wing = true;
        if (item->GetItemClass() != static_cast<uint32_t>(ItemClass::Mount)) continue;
        if (IsUseMount(*item)) {
            TowerBox(Text(kTowerForbiddenMount, {item->GetName()}));
            return true;
        }
        mount = true;
    }
    if (!wing && !mount) {
        TowerBox(Text(kTowerNoWing));
        return true;
    }
    return false;
}

// Asks for fresh state, but the checks below run at once on what the manager holds at that moment.
void RefineTowerJoinForm::OnClickJoin() {
    RefineTowerMgr::Instance().SendRefreshHeroTowerInfo([form = plaf::Ref<RefineTowerJoinForm>(this)](uint32_t count, Status status, uint64_t pass) {
        if (RefineTowerJoinForm* view = form.Get()) view->ResetTowerInfoByStatus(count, status, pass);
    });
    if (JudgeEnterState() || JudgeEnterCondition()) return;
    AppGame* app = AppGame::Instance();
    // Copied because closing the form resets m_npcGUID, while the delayed call still needs the id.
    const ObjGUID npc = m_npcGUID;
    const auto found = app ? app->m_Dir.find(npc) : decltype(app->m_Dir)::iterator{};
    if (app && found != app->m_Dir.end() && found->second) {
        LocatableController* controller = found->second;
        const plaf::Transform& at = controller->GetTransform();
        if (EffectManager* pool = EffectManager::Instance())
            pool->PlayEffect("sfx_ktlyz_04", at.Position() + plaf::Vector3{-1.5f, 2.5f, 0}, at.Rotation());
        if (auto* moving = dynamic_cast<MoveableController*>(controller))
            if (AnimationComponent* animation = moving->GetAnimationComponent()) animation->EnterState(STATE_ID::ACTION_STATE_CHAT, "", false, 1);
        const std::vector<uint32_t> movie = DataManager::GetGlobalValueU32Vals(global_value_Id::RefineMovieTime);
        // The first value is divided by 1000: 2500 becomes a delay of 2.5, and an empty list gives
        // 0.
        const float delay = movie.empty() ? 0.0f : static_cast<float>(movie[0]) / 1000.0f;
        // Captures just the id, since the form is closed in the meantime. The NPC is looked up
        // again because it may have left m_Dir during the delay, and then no join is sent.
        CoroutineMgr::Invoke(app, "RefineTowerJoin", [npc] {
            AppGame* game = AppGame::Instance();
            if (game && game->m_Dir.count(npc)) RefineTowerMgr::Instance().SendJoinRefineTower(npc.value);
        }, delay);
    }
    OnClickClose();
}

void RefineTowerJoinForm::OnClickClose() { CloseSelf(true); }

bool RefineTowerJoinForm::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message == "OnClickJoin") OnClickJoin();
    else if (message == "OnClickClose") OnClickClose();
    else return false;
    return true;
}

// --- the task panel ---

RefineTowerTaskWindow* RefineTowerTaskWindow::Instance() { return gTowerPanel; }

void RefineTowerTaskWindow::OnCreated() {
    InstancePanel::OnCreated();
    gTowerPanel = this;
}

void RefineTowerTaskWindow::OnDestroyed() {
    // A newer panel may have registered already, so the old one clears the pointer only if it is
    // still its own.
    if (gTowerPanel == this) gTowerPanel = nullptr;
    InstancePanel::OnDestroyed();
}

// DataProvider receives the address of stageList, so the list is refilled before the call. Null
// data clears stageData and leaves the table with its earlier list.
void RefineTowerTaskWindow::Init(const std::shared_ptr<RefineTowerStageData>& data) {
    stageData = nullptr;
    if (!data) return;
    stageData = data;
    stageList.clear();
    stageList.push_back(data);
    if (CodeShare::UIItemSlotTable* table = taskTable.Get()) table->DataProvider(&stageList);
}

void RefineTowerTaskWindow::OpenTask(bool on) {
    if (!on) return;
    OnClickOpenTask(true);
    if (RefineTowerTaskItemSlot* cell = slot.Get()) {
        plaf::SetActive(cell->surplusLab, true);
        plaf::SetActive(cell->timeLab, true);
    }
}

void RefineTowerTaskWindow::OpenTeam(bool on) {
    if (!on) return;
    OnClickOpenTeam(true);
    if (RefineTowerTaskItemSlot* cell = slot.Get()) {
        plaf::SetActive(cell->surplusLab, false);
        plaf::SetActive(cell->timeLab, false);
    }
}

bool RefineTowerTaskWindow::ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) {
    if (message == "OnClickOpenTask") OpenTask(true);
    else if (message == "OnClickOpenTeam") OpenTeam(true);
    else return InstancePanel::ReceiveUiMessage(message, sender);
    return true;
}

// --- the stage cell ---

void RefineTowerTaskItemSlot::OnReset() {
    UIItemSlot::OnReset();
    data = GetItemData<RefineTowerStageData>();
    if (!data) return;
    data->SetParent(this);
    const auto stage = static_cast<Stage>(data->stage);
    if (InTowerHandStages(stage)) hintStr = TowerStageName(stage);
    const bool ready = data->EqualToWaitTime();
    SetText(hintLab, ready ? hintStr : Text(kCellPrepareHint));
    SetText(playerLab, Text(kTowerPlayers));
    SetText(pCountLab, std::to_string(data->playerCount));
    if (stage >= Stage::LeftHand && stage <= Stage::SubHand) {
        monsterStr = Text(kTowerMonsters);
        mCountStr = std::to_string(data->monsterCount);
    } else if (stage == Stage::FinalStage) {
        monsterStr = Text(kTowerFinalName);
        mCountStr = Text(kTowerBoss);
    }
    SetText(monsterLab, ready ? monsterStr : Text(kTowerMonsters));
    SetText(mCountLab, ready ? mCountStr : "0");
    if (RefineTowerTaskWindow* panel = RefineTowerTaskWindow::Instance()) panel->slot = plaf::Ref<RefineTowerTaskItemSlot>(this);
}

void RefineTowerTaskItemSlot::OnFrame() {
    UIItemSlot::OnFrame();
    if (!data) return;
    // The local shared_ptr keeps the record alive for the frame even if a call in between replaces
    // data.
    const std::shared_ptr<RefineTowerStageData> record = data;
    SetText(timeLab, TowerClock(record->m_leftSeconds()));
    if (!record->EqualToWaitTime()) return;
    SetText(hintLab, hintStr);
    SetText(monsterLab, monsterStr);
    SetText(mCountLab, mCountStr);
}

// --- the finish window ---

void RefineTowerFinishView::SetupArg(const CodeShare::FormParamterPtr& p) {
    TableForm::SetupArg(p);
    if (const bool* success = p ? std::any_cast<bool>(&p->mArg0) : nullptr) m_isVectory = *success;
}

// SetupArg has to run first, since the result read here picks which one of the two objects shows.
void RefineTowerFinishView::OnOpen() {
    TableForm::OnOpen();
    plaf::SetActive(m_vectory, m_isVectory);
    plaf::SetActive(m_failure, !m_isVectory);
}

bool RefineTowerFinishView::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message != "OnClickClose") return false;
    CloseSelf(true);
    return true;
}
