// The maze instance's state as its server messages reach it: the current layer and cell,
// the current maze quest, and the calls in order ("EnterMazeMap 3", ...). The activities
// code replaces this stand-in (the cells from MazeMapData, the task window). Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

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

    uint32_t layer = 0;
    uint32_t playerCell = 0;
    int8_t currentQuest = 0;  // 0: none
    std::vector<std::string> calls;

private:
    void Note(const std::string& call) { calls.push_back(call); }
};
