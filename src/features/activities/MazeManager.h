// The maze instance's state as its server messages reach it: the current layer and cell,
// the current maze quest, and the calls in order ("EnterMazeMap 3", ...). The activities
// code replaces this stand-in (the cells from MazeMapData, the task window). Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/UIItemData.h"

namespace CodeShare {
class UIItemGrid;
}

// One cell of the current maze layer, as the map windows' maze grid lists it.
class MazeData : public CodeShare::UIItemData {
public:
    explicit MazeData(uint32_t index) : cellIndex(index) {}
    uint32_t cellIndex = 0;
    // The hero stands in this cell.
    bool m_isPlayerIn() const;
};

class MazeManager {
public:
    // Made on first use.
    static MazeManager& Instance();

    // Enters the layer: posts OnMazePlayerEnter (66); the marker stands on its start cell (0).
    void EnterMazeMap(uint32_t mapIdx);
    // When all three are non-zero opens "MazeOverPanel" with (u32 layer, u32 allExp,
    // u32 killNum, u64 endTime) and forgets the maze; otherwise nothing.
    void MazeFinish(uint64_t endTime, uint32_t killNum, uint32_t allExp);
    // Moves the marker; posts OnMazePlayerMoved (67) when the cell changes.
    void UpdatePlayerPosition(uint32_t cell);
    // A zero index is ignored; another becomes the current maze quest.
    void OnExcuteTask(int8_t questIdx);
    void OnMazeQuestTimer(uint64_t startTime);
    void OnKillNumChanged(uint32_t killNum);
    void OnHurtValue(uint32_t value);
    // The current quest's end: posts OnMazeQuestFinished (68) [u32 questId, bool isSuccess];
    // another quest (or none) is logged and changes nothing.
    void OnMazeQuestFinished(int8_t questId, bool isSuccess);
    // Fills the grid with the cells of the current layer (cellCount of them until the maze
    // tables are read); the list is the manager's own, so the grid redraws from it.
    void SetMazeMapGrid(CodeShare::UIItemGrid* grid);

    uint32_t layer = 0;
    uint32_t playerCell = 0;
    int8_t currentQuest = 0;  // 0: none
    uint32_t cellCount = 0;     // cells of the current layer
    CodeShare::UIItemDataList mazeCells;
    std::vector<std::string> calls;

private:
    void Note(const std::string& call) { calls.push_back(call); }
};
