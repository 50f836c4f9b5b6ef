// The Refine Tower instance's state as its server messages reach it: the stage and its
// times, and the calls in order ("OnRefineTowerKillNum 4", ...). The activities code
// replaces this stand-in (the final-stage animation, the task bar, the damage box).
// Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class RefineTowerMgr {
public:
    static constexpr uint32_t FinalStage = 4;

    // Made on first use.
    static RefineTowerMgr& Instance();

    void OnRefineTowerUnequip(uint32_t itemID);
    void OnRefineTowerEquipDamaged(uint32_t itemID);
    // Stores the stage and its times; posts OnRefineTowerStageChanged (69).
    void OnRefineTowerStageChanged(uint32_t toStage, uint64_t startTime, uint32_t prepareTime, uint32_t totalTime);
    // Posts OnRefineTowerFinish (70) [bool], opens "RefineTowerFinishView" with (bool), then shows
    // the quest tracker again (ActivityTrackerHooks).
    void OnRefineTowerFinished(bool isSuccess);
    void OnRefineTowerKillNum(uint32_t killNum);
    void OnRefineTowenPlayerNum(uint32_t pCount);
    void OnBossDie();

    uint32_t stage = 0;
    uint64_t stageStartTime = 0;
    uint32_t stagePrepareTime = 0, stageTotalTime = 0;
    std::vector<std::string> calls;

private:
    void Note(const std::string& call) { calls.push_back(call); }
};
