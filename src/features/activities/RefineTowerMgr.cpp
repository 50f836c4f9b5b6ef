/*
 * Receives the refine tower's server messages and notes each one. Two of them do more: a stage
 * change stores the new timing and raises an event, and the end of a run raises an event, opens
 * the result form and brings the quest tracker back. The other handlers only leave their note.
 */
#include "features/activities/RefineTowerMgr.h"

#include <memory>

#include "app/MPEventManager.h"
#include "features/activities/ActivityTrackerHooks.h"
#include "platform/HookSlot.h"
#include "ui/UIMainLayer.h"

RefineTowerMgr& RefineTowerMgr::Instance() {
    static RefineTowerMgr manager;
    return manager;
}

void RefineTowerMgr::OnRefineTowerUnequip(uint32_t itemID) { Note("OnRefineTowerUnequip " + std::to_string(itemID)); }

void RefineTowerMgr::OnRefineTowerEquipDamaged(uint32_t itemID) {
    Note("OnRefineTowerEquipDamaged " + std::to_string(itemID));
}

void RefineTowerMgr::OnRefineTowerStageChanged(uint32_t toStage, uint64_t startTime, uint32_t prepareTime,
                                               uint32_t totalTime) {
    Note("OnRefineTowerStageChanged " + std::to_string(toStage) + " " + std::to_string(startTime) + " " +
         std::to_string(prepareTime) + " " + std::to_string(totalTime));
    // All four values are stored before the event goes out, so a listener that reads the manager
    // finds the new stage together with its own times.
    stage = toStage;
    stageStartTime = startTime;
    stagePrepareTime = prepareTime;
    stageTotalTime = totalTime;
    if (MPEventManager* bus = MPEventManager::Instance()) bus->AddNewEvent(MPETypes::OnRefineTowerStageChanged);
}

void RefineTowerMgr::OnRefineTowerFinished(bool isSuccess) {
    Note(std::string("OnRefineTowerFinished ") + (isSuccess ? "true" : "false"));
    // Only the event depends on the bus; without one the result form and the tracker still follow.
    if (MPEventManager* bus = MPEventManager::Instance())
        bus->AddNewEvent(MPETypes::OnRefineTowerFinish, 0, {isSuccess});
    CodeShare::PushMainForm("RefineTowerFinishView", std::make_shared<CodeShare::FormParamter>(isSuccess));
    // Goes through a hook slot, so this code needs no direct link to the quest windows; while the
    // slot is empty the tracker stays as it is.
    RunHook(ActivityTrackerHooks::Get().ActivateQuestTracker);
}

void RefineTowerMgr::OnRefineTowerKillNum(uint32_t killNum) { Note("OnRefineTowerKillNum " + std::to_string(killNum)); }

void RefineTowerMgr::OnRefineTowenPlayerNum(uint32_t pCount) {
    Note("OnRefineTowenPlayerNum " + std::to_string(pCount));
}

void RefineTowerMgr::OnBossDie() { Note("OnBossDie"); }
