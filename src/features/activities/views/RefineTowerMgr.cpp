/*
 * Server messages update the one manager, the stage record in data and, through the record's
 * parent cell, the texts of the task panel. A stage change stores the times first and then asks
 * for the player count; the reply to that request builds the new record and gives it to the panel.
 * Kill, player and boss messages go to the current record and are dropped while there is none. The
 * final stage also starts a coroutine that locks the hero, plays the fall and asks for the
 * teleport.
 */
#include "features/activities/views/RefineTowerMgr.h"

#include <any>
#include <memory>
#include <numeric>
#include <string>

#include "app/AppGame.h"
#include "app/AppTime.h"
#include "app/MPEventManager.h"
#include "buffer/NetBuffer.h"
#include "control/HeroController.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/rows/DungeonRows.h"
#include "data/rows/GlobalValueId.h"
#include "data/rows/SystemRows.h"
#include "features/activities/ActivityRequests.h"
#include "features/activities/views/InstanceText.h"
#include "features/activities/views/RefineTowerWindows.h"
#include "features/quests/RoleTaskWindow.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/ui/RefSetters.h"
#include "presentation/effects/EffectManager.h"
#include "ui/FormParamter.h"
#include "ui/MessageManager.h"
#include "ui/UIMainLayer.h"
#include "world/Creature.h"
#include "world/Hero.h"

namespace {

using Stage = RefineTowerMgr::RefineTowerStage;
enum : uint64_t {
    kTowerDamagedText = 15420, kTowerPrepareHint = 15423, kTowerPrepareCaption = 15427, kTowerStageCaption = 15428,
    kTowerBossDeadText = 15430,
};
constexpr uint32_t kTowerConfirmText = 802;
constexpr uint32_t kTowerTimeRow = 11;

int64_t TowerSecondsTo(uint64_t at) {
    // Subtracting as signed numbers keeps a past moment negative instead of wrapping to a huge
    // value: 100 against a server time of 130 gives -30, returned as 0.
    const int64_t left = static_cast<int64_t>(at) - AppTime::RealServerTime();
    return left > 0 ? left : 0;
}

} // namespace

// --- a stage record ---

RefineTowerStageData::RefineTowerStageData(uint32_t pCount, uint32_t s, uint32_t mCount, uint64_t sTime, uint32_t prepareTime,
                                           uint32_t totalTime)
    : stage(s), playerCount(pCount), monsterCount(mCount), stageStartTime(sTime), stagePrepareTime(prepareTime),
      stageTotalTime(totalTime), waitFutureTime(sTime + prepareTime), closeFutureTime(sTime + totalTime) {}

void RefineTowerStageData::SetParent(RefineTowerTaskItemSlot* cell) { parent = plaf::Ref<RefineTowerTaskItemSlot>(cell); }

// count is the total killed so far, not an increase, as monsterCount is never lowered. Of 40
// monsters, 12 kills leave "28"; 45 give "0", where the unsigned subtraction would wrap.
void RefineTowerStageData::killMonster(uint32_t count) {
    if (stage == static_cast<uint32_t>(Stage::FinalStage)) return;
    if (RefineTowerTaskItemSlot* cell = parent.Get())
        cell->mCountStr = count > monsterCount ? "0" : std::to_string(monsterCount - count);
}

void RefineTowerStageData::BossDie() {
    // Uses the same text field as the monster count, which killMonster leaves alone in the final
    // stage.
    if (RefineTowerTaskItemSlot* cell = parent.Get()) cell->mCountStr = InstanceText::Text(kTowerBossDeadText);
}

void RefineTowerStageData::RefineTowenPlayerNum(uint32_t pCount) {
    playerCount = pCount;
    if (RefineTowerTaskItemSlot* cell = parent.Get()) plaf::SetText(cell->pCountLab, std::to_string(pCount));
}

bool RefineTowerStageData::EqualToWaitTime() const { return AppTime::RealServerTime() >= static_cast<int64_t>(waitFutureTime); }

// Besides returning the seconds, this switches the cell's captions, so it has to be called
// repeatedly while the panel counts down. Both end times are measured from the stage's start: with
// start 1000, preparation 30 and total 300, it counts to 1030 and then to 1300, not 1330.
uint32_t RefineTowerStageData::m_leftSeconds() {
    RefineTowerTaskItemSlot* cell = parent.Get();
    uint64_t target = closeFutureTime;
    if (!EqualToWaitTime()) {
        target = waitFutureTime;
        if (cell) {
            plaf::SetText(cell->surplusLab, InstanceText::Text(kTowerPrepareCaption));
            plaf::SetText(cell->hintLab, InstanceText::Text(kTowerPrepareHint));
        }
    } else {
        if (cell) plaf::SetText(cell->surplusLab, InstanceText::Text(kTowerStageCaption));
        if (AppTime::RealServerTime() == static_cast<int64_t>(closeFutureTime)) ShowRefineTowerTaskPanel(false);
    }
    return static_cast<uint32_t>(TowerSecondsTo(target));
}

// --- the manager ---

RefineTowerMgr& RefineTowerMgr::Instance() {
    static RefineTowerMgr manager;
    return manager;
}

void RefineTowerMgr::SendJoinRefineTower(uint64_t npcGUID) { ActivityRequests::SendRefineTowerJoin(npcGUID); }

void RefineTowerMgr::SendRefreshHeroTowerInfo(InfoCallback cb) {
    // The reads consume the buffer, so their order is the layout of the reply: three 32-bit
    // values, then a 64-bit one. The manager is updated before cb runs, so the callback can rely
    // on its fields; an empty cb is allowed.
    ActivityRequests::SendGetRefineTowerInfo([cb = std::move(cb)](NetBuffer& reply, bool) {
        const auto count = reply.Read<uint32_t>();
        const auto status = reply.Read<uint32_t>();
        const auto stage = reply.Read<uint32_t>();
        const auto pass = reply.Read<uint64_t>();
        RefineTowerMgr& tower = Instance();
        tower.m_curPlayerCount = count;
        tower.m_actvtStatus = static_cast<ActvtStatus>(status);
        tower.m_curStage = static_cast<RefineTowerStage>(stage);
        tower.m_passTimeStamp = pass;
        if (cb) cb(count, tower.m_actvtStatus, pass);
    });
}

void RefineTowerMgr::SendTeleportToNextStage() { ActivityRequests::SendRefineTeleportToNext(); }

// The total time is counted from the stage's start and therefore includes the preparation.
int64_t RefineTowerMgr::StageTotalLeftTime() const { return TowerSecondsTo(m_stageStartTime + m_stageTotalTime); }

int64_t RefineTowerMgr::StageLeftPrepareTime() const { return TowerSecondsTo(m_stageStartTime + m_stagePrepareTime); }

int64_t RefineTowerMgr::ToPassTime() {
    const GameTime* row = DBMgr::Instance().tblGameTime->GetEntry(kTowerTimeRow);
    if (!row) return 0;
    const std::string& text = row->strTimes;
    const size_t colon = text.find(':');
    if (colon == std::string::npos) return 0;
    try {
        // "20:30" gives 20 * 3600 + 30 * 60 = 73800. stoll throws when a part has no leading
        // number or is out of range, which the catch turns into 0. The result 0 can thus mean
        // midnight as well as a missing or unreadable time.
        return std::stoll(text.substr(0, colon)) * 3600 + std::stoll(text.substr(colon + 1)) * 60;
    } catch (const std::exception&) {
        plaf::Log::Warning("refine tower: the daily time \"" + text + "\" is no time of day");
        return 0;
    }
}

void RefineTowerMgr::OnRefineTowerUnequip(uint32_t) {}

void RefineTowerMgr::OnRefineTowerEquipDamaged(uint32_t itemID) {
    // One item type, named by a global value, raises the message; damage to other items is ignored
    // here.
    if (itemID != DataManager::GetGlobalValueValue(global_value_Id::XuanshiItemTypeId)) return;
    MessageManager::Instance().PopMsgBox(InstanceText::Text(kTowerDamagedText), DataManager::GetText4UI(kTowerConfirmText), nullptr,
                                         nullptr, true);
}

void RefineTowerMgr::OnRefineTowerStageChanged(uint32_t toStage, uint64_t startTime, uint32_t prepareTime, uint32_t totalTime) {
    m_curStage = static_cast<RefineTowerStage>(toStage);
    m_stageStartTime = startTime;
    m_stagePrepareTime = prepareTime;
    m_stageTotalTime = totalTime;
    // Posted after the four fields are set, so that handlers reading the manager see the new stage
    // and its times.
    MPEventManager::Post(MPETypes::OnRefineTowerStageChanged);
    if (toStage == static_cast<uint32_t>(Stage::FinalStage))
        if (AppGame* app = AppGame::Instance()) app->StartTask(StartRefineFinalStageAni());
    // Stages up to FinalStage (4) get a record; for Pass (5) the work ends here and data keeps the
    // last one. The final stage goes on to build its record while its animation runs.
    if (toStage > static_cast<uint32_t>(Stage::FinalStage)) return;
    const RefineTower* row = DBMgr::Instance().tblRefineTower->GetEntry(toStage);
    if (!row) {
        plaf::Log::Warning("refine tower: no stage row " + std::to_string(toStage));
        return;
    }
    // The table lists the monsters in groups, and the panel counts them together: 10, 5 and 5 make
    // 20.
    const uint32_t monsters = std::accumulate(row->monsterNumber.begin(), row->monsterNumber.end(), uint32_t{0});
    // The player count is known only from the reply, so data stays the previous record, or null,
    // until then. The stage and monster sum are captured by value because they are locals of this
    // call.
    SendRefreshHeroTowerInfo([this, toStage, monsters](uint32_t playerCount, ActvtStatus, uint64_t) {
        data = std::make_shared<RefineTowerStageData>(playerCount, toStage, monsters, m_stageStartTime, m_stagePrepareTime,
                                                      m_stageTotalTime);
        if (RefineTowerTaskWindow* panel = RefineTowerTaskWindow::Instance()) panel->Init(data);
    });
}

void RefineTowerMgr::OnRefineTowerFinished(bool isSuccess) {
    MPEventManager::Post(MPETypes::OnRefineTowerFinish, 0, {isSuccess});
    CodeShare::PushMainForm("RefineTowerFinishView", std::make_shared<CodeShare::FormParamter>(isSuccess));
    ShowRefineTowerTaskPanel(false);
    // The quest tracker is made visible again after the tower panel is hidden.
    if (RoleTaskWindow* tracker = RoleTaskWindow::Instance()) tracker->GetGameObject()->SetActive(true);
}

void RefineTowerMgr::OnRefineTowerKillNum(uint32_t killNum) {
    // killMonster has a similar test on the record's own stage, but the record is replaced later
    // than m_curStage. This one stops kills of the final stage from reaching the record of the
    // stage before.
    if (m_curStage == Stage::FinalStage) return;
    if (data) data->killMonster(killNum);
}

void RefineTowerMgr::OnRefineTowenPlayerNum(uint32_t pCount) {
    if (data) data->RefineTowenPlayerNum(pCount);
}

void RefineTowerMgr::OnBossDie() {
    if (data) data->BossDie();
}

plaf::Task RefineTowerMgr::StartRefineFinalStageAni() {
    const GlobalValue* movie = DataManager::GetGlobalValue(global_value_Id::RefineMovieTime);
    // Values 1 and 2 are milliseconds: the delay before the fall and its length. With 3000 and
    // 2000 the fall runs from second 3 to second 5. A missing row or value counts as 0.
    const auto val = [movie](size_t i) { return movie && i < movie->u32Vals.size() ? movie->u32Vals[i] : 0u; };
    const double fallStart = plaf::Time::RealtimeSinceStartup() + val(1) / 1000.0;
    const double fallEnd = fallStart + val(2) / 1000.0;
    plaf::Vector3 at{};
    plaf::Quaternion turn{};
    if (AppGame* app = AppGame::Instance(); app && movie) {
        for (const auto& [guid, controller] : app->m_Dir) {
            const Creature* creature = controller ? controller->GetLocatable<Creature>() : nullptr;
            // The effect is placed at the first creature whose entry matches the global value,
            // shifted by 3 in y and -1 in z. With no match it plays at the default position and
            // rotation.
            if (!creature || creature->GetEntry() != movie->value) continue;
            at = controller->GetTransform().Position() + plaf::Vector3{0, 3, -1};
            turn = controller->GetTransform().Rotation();
            break;
        }
    }
    if (EffectManager* pool = EffectManager::Instance()) pool->PlayEffect("sfx_tlzt_02_1", at, turn);
    // Measured again because the search and the effect took time since fallStart was set. A rest
    // of 0.1 seconds or less is not waited for.
    const double wait = fallStart - plaf::Time::RealtimeSinceStartup();
    if (wait > 0.1) co_await plaf::WaitRealSeconds(static_cast<float>(wait));
    Hero& hero = Hero::Instance();
    // The locks start with the fall, not with the wait before it. Both must be removed at the end
    // under the same RefineTowerAni reason, or the hero stays locked.
    hero.AddCantControlFlag(Unit::RefineTowerAni);
    hero.AddCantMoveFlag(Unit::RefineTowerAni);
    MPEventManager::Post(MPETypes::OnRefineTower_FinalAni_Start);
    while (plaf::Time::RealtimeSinceStartup() < fallEnd) {
        // Looked up anew in each frame, since the controller may disappear between frames; the
        // loop then just waits for its end time. Scaling by the frame time gives 5 units down and
        // 12 degrees of roll per second, so about 10 units and 24 degrees in a fall of 2 seconds.
        if (HeroController* controller = HeroController::Local()) {
            plaf::Transform& body = controller->GetTransform();
            const float dt = plaf::Time::DeltaTime();
            body.SetLocalPosition(body.LocalPosition() - plaf::Vector3{0, 5 * dt, 0});
            plaf::Vector3 euler = body.LocalEulerAngles();
            euler.z += 12 * dt;
            body.SetLocalEulerAngles(euler);
        }
        co_await plaf::NextFrame{};
    }
    // The roll is undone here, but the lowered position is not; the teleport requested below moves
    // the hero on.
    if (HeroController* controller = HeroController::Local()) controller->GetTransform().SetLocalRotation(plaf::Quaternion{});
    MPEventManager::Post(MPETypes::OnRefineTower_FinalAni_End);
    // Sent while the hero is still locked, so that no player input comes between the fall and the
    // request.
    Instance().SendTeleportToNextStage();
    hero.RemoveCantControlFlag(Unit::RefineTowerAni);
    hero.RemoveCantMoveFlag(Unit::RefineTowerAni);
}
