// The refine tower as its server messages reach it: the tower's status, the current stage
// with its times, the stage record the tower task panel draws, and the final stage's fall of
// the hero before the teleport on. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/ObjectRef.h"
#include "platform/Task.h"
#include "ui/UIItemData.h"

class RefineTowerTaskItemSlot;

// One stage as the task panel shows it; its cell's texts follow the kills and the boss.
class RefineTowerStageData : public CodeShare::UIItemData {
public:
    RefineTowerStageData(uint32_t pCount, uint32_t stage, uint32_t mCount, uint64_t sTime, uint32_t prepareTime,
                         uint32_t totalTime);

    uint32_t stage = 0;
    uint32_t playerCount = 0;
    uint32_t monsterCount = 0;
    plaf::Ref<RefineTowerTaskItemSlot> parent;
    uint64_t stageStartTime = 0;
    uint32_t stagePrepareTime = 0;
    uint32_t stageTotalTime = 0;
    uint64_t waitFutureTime = 0;
    uint64_t closeFutureTime = 0;

    void killMonster(uint32_t count);
    void BossDie();
    void RefineTowenPlayerNum(uint32_t pCount);
    // The cell's countdown (its caption and, during the preparation, its hint follow).
    uint32_t m_leftSeconds();
    bool EqualToWaitTime() const;
    void SetParent(RefineTowerTaskItemSlot* cell);
};

class RefineTowerMgr {
public:
    enum class ActvtStatus : uint32_t { None = 0, Initing = 1, Playing = 2, Stop = 3, Failed = 4 };
    enum class RefineTowerStage : uint32_t { Prepare = 0, LeftHand = 1, RightHand = 2, SubHand = 3, FinalStage = 4, Pass = 5 };

    // Made on first use.
    static RefineTowerMgr& Instance();

    static constexpr uint32_t RefineTowerPlayerNumMax = 15;
    uint32_t m_curPlayerCount = 0;
    ActvtStatus m_actvtStatus = ActvtStatus::None;
    RefineTowerStage m_curStage = RefineTowerStage::Prepare;
    uint64_t m_stageStartTime = 0;
    uint32_t m_stagePrepareTime = 0;
    uint32_t m_stageTotalTime = 0;
    uint64_t m_passTimeStamp = 0;
    std::shared_ptr<RefineTowerStageData> data;

    using InfoCallback = std::function<void(uint32_t playerCount, ActvtStatus status, uint64_t passTime)>;
    void SendJoinRefineTower(uint64_t npcGUID);     // 774
    void SendRefreshHeroTowerInfo(InfoCallback cb);  // 775
    void SendTeleportToNextStage();                  // 776

    // Seconds to the end of the stage and of its preparation, never below 0.
    int64_t StageTotalLeftTime() const;
    int64_t StageLeftPrepareTime() const;
    // The tower's daily time of day ("game_time" row 11), in seconds from midnight.
    static int64_t ToPassTime();

    void OnRefineTowerUnequip(uint32_t itemID);
    void OnRefineTowerEquipDamaged(uint32_t itemID);
    void OnRefineTowerStageChanged(uint32_t toStage, uint64_t startTime, uint32_t prepareTime, uint32_t totalTime);
    void OnRefineTowerFinished(bool isSuccess);
    void OnRefineTowerKillNum(uint32_t killNum);
    void OnRefineTowenPlayerNum(uint32_t pCount);
    void OnBossDie();

    // The final stage's animation: the statue's effect, the hero's fall, then 776.
    static plaf::Task StartRefineFinalStageAni();
};

// The tower's task panel of the main screen (maps of type 12), shown or hidden.
void ShowRefineTowerTaskPanel(bool show);
