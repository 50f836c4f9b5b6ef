/*
 * Tracks the maze's layer, player cell and current quest as server messages arrive, and passes
 * changes on as events or as the result form. The message handlers note their call first, so even
 * a message that is then ignored appears in the list. A quest has to be set through OnExcuteTask
 * before OnMazeQuestFinished accepts its end.
 */
#include "features/activities/MazeManager.h"

#include <any>
#include <memory>

#include "app/MPEventManager.h"
#include "platform/Log.h"
#include "ui/UIItemGrid.h"
#include "ui/UIMainLayer.h"

namespace {
void Post(MPETypes type, std::vector<std::any> params = {}) {
    MPEventManager* bus = MPEventManager::Instance();
    // Without a bus the event is dropped; the state its caller has already changed stays changed.
    if (!bus) return;
    if (params.empty()) bus->AddNewEvent(type);
    else bus->AddNewEvent(type, 0, std::move(params));
}
} // namespace

// Compared on demand with the manager's cell, so moving the marker needs no update of the cells
// themselves.
bool MazeData::m_isPlayerIn() const { return MazeManager::Instance().playerCell == cellIndex; }

void MazeManager::SetMazeMapGrid(CodeShare::UIItemGrid* grid) {
    Note("SetMazeMapGrid");
    if (!grid) return;
    // The grid is given the address of this member list, so the cells are rebuilt in place. With
    // cellCount 0 the grid gets an empty list.
    mazeCells.clear();
    for (uint32_t i = 0; i < cellCount; ++i) mazeCells.push_back(std::make_shared<MazeData>(i));
    grid->DataProvider(&mazeCells);
}

MazeManager& MazeManager::Instance() {
    static MazeManager manager;
    return manager;
}

void MazeManager::EnterMazeMap(uint32_t mapIdx) {
    Note("EnterMazeMap " + std::to_string(mapIdx));
    layer = mapIdx;
    playerCell = 0;
    Post(MPETypes::OnMazePlayerEnter);
}

void MazeManager::MazeFinish(uint64_t endTime, uint32_t killNum, uint32_t allExp) {
    Note("MazeFinish " + std::to_string(endTime) + " " + std::to_string(killNum) + " " + std::to_string(allExp));
    if (endTime == 0 || killNum == 0 || allExp == 0) return;
    // Has to come before the reset below: the form takes the layer from the field and would
    // otherwise get 0.
    CodeShare::PushMainForm("MazeOverPanel", std::make_shared<CodeShare::FormParamter>(layer, allExp, killNum, endTime));
    layer = 0;
    playerCell = 0;
    currentQuest = 0;
}

void MazeManager::UpdatePlayerPosition(uint32_t cell) {
    Note("UpdatePlayerPosition " + std::to_string(cell));
    // Entering a maze already sets cell 0, so a first update to cell 0 posts nothing.
    if (cell == playerCell) return;
    playerCell = cell;
    Post(MPETypes::OnMazePlayerMoved);
}

void MazeManager::OnExcuteTask(int8_t questIdx) {
    Note("OnExcuteTask " + std::to_string(questIdx));
    if (questIdx != 0) currentQuest = questIdx;
}

void MazeManager::OnMazeQuestTimer(uint64_t startTime) { Note("OnMazeQuestTimer " + std::to_string(startTime)); }

void MazeManager::OnKillNumChanged(uint32_t killNum) { Note("OnKillNumChanged " + std::to_string(killNum)); }

void MazeManager::OnHurtValue(uint32_t value) { Note("OnHurtValue " + std::to_string(value)); }

void MazeManager::OnMazeQuestFinished(int8_t questId, bool isSuccess) {
    Note("OnMazeQuestFinished " + std::to_string(questId) + (isSuccess ? " true" : " false"));
    if (currentQuest == 0) {
        plaf::Log::Error("Error! Current quest is not exist!");
        return;
    }
    if (currentQuest != questId) {
        plaf::Log::Error("Error! Current quest is not Correct!");
        return;
    }
    // std::any gives a value back only as its exact type, so a listener must read the quest id as
    // uint32_t, not int8_t.
    Post(MPETypes::OnMazeQuestFinished, {static_cast<uint32_t>(questId), isSuccess});
}
