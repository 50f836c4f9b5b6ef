// The maze run as its server messages reach it: the rooms of the current maze (ten to a
// row), the room that holds the player, the live task and the tasks kept at the end room.
// The task panel and the map windows' room grid draw from it. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ObjectRef.h"
#include "ui/UIItemData.h"

class MazeTask;
class MazeTaskItemSlot;

namespace CodeShare {
class UIItemGrid;
}

// One room: its doors as bits (bit d open for direction d) and the player's marks.
class MazeData : public CodeShare::UIItemData {
public:
    enum class MazeDirection : uint32_t { Top = 0, Right = 1, Down = 2, Left = 3 };

    uint32_t m_mazeID = 0;
    uint32_t m_wayCfg = 0;
    bool m_isPlayerIn = false;
    bool m_isPlayerPassed = false;
    bool m_isEndPoint = false;

    bool IsWayOpen(MazeDirection dir) const { return (m_wayCfg >> static_cast<uint32_t>(dir) & 1u) != 0; }
    void PlayerMoveIn() { m_isPlayerIn = m_isPlayerPassed = true; }
    void PlayerMoveOut() {
        m_isPlayerIn = false;
        m_isPlayerPassed = true;
    }
};

// One task of the task panel: the live one (isFake, its timer and progress run) or one kept
// at the end room (shown as done).
class MazeQuestData : public CodeShare::UIItemData {
public:
    enum class MazeQuestType : uint32_t { None = 0, Time = 1, Damage = 2, Kill = 3, KillInTime = 4, MpLimit = 5, HpLimit = 6 };

    MazeQuestData(uint32_t questID, bool isFake);

    bool isFake = false;
    uint32_t questID = 0;
    plaf::Ref<MazeTaskItemSlot> parent;
    MazeQuestType curType = MazeQuestType::None;
    const MazeTask* m_curMazeQuest = nullptr;
    uint64_t m_startTime = 0;
    uint32_t m_curProgress = 0;

    // Seconds left on the timer of a Time or KillInTime task, never below 0; 0 for others.
    uint32_t m_leftSeconds() const;
    // Args[0] of the row (the time limit of the timed kinds); 0 without one.
    uint32_t TimeLimit() const;
    // Args[1] for KillInTime, else Args[0]; 0 without one.
    uint32_t Target() const;
    float GetCurProgress() const;
    // "progress/target"; empty without a row.
    std::string ConcatCurQuestProgressWithStr() const;
    bool IsCurQuest(int8_t id) const;
    void SetQuestStartTime(uint64_t startTime) { m_startTime = startTime; }
    void SetParent(MazeTaskItemSlot* cell);
    // Stores the progress and writes it into the cell, when it has one.
    void OnProgressChanged(uint32_t value);
};

class MazeManager {
public:
    // Made on first use (with no maze).
    static MazeManager& Instance();

    CodeShare::UIItemDataList m_mazeDataList;  // MazeData rooms in grid order
    std::shared_ptr<MazeData> m_curInMaze;
    std::shared_ptr<MazeQuestData> m_curQuestData;
    uint32_t curLayer = 0;
    std::vector<std::shared_ptr<MazeQuestData>> endPointQuestList;
    bool firstEndPoint = false;

    // Room index of row r and column c, both from 1.
    static uint64_t RoomIndex(uint64_t row, uint64_t column) { return row * 10 + column - 11; }

    // 757: clears the rooms, remembers the layer and joins it.
    void SendEnterMaze(uint32_t stage);
    // 758: the over flag of the layer, to `cb` (layer, flag) on success only.
    void GetPlayerMazeUsedCount(uint32_t stage, std::function<void(uint32_t, bool)> cb);
    // Binds the rooms to the map windows' grid.
    void SetMazeMapGrid(CodeShare::UIItemGrid* mapGrid);
    // Forgets the rooms and the room of the player (the tasks and the layer stay).
    void ClearMazeData();

    void EnterMazeMap(uint32_t mapIdx);
    void MoveToMaze(uint32_t idx);
    void UpdatePlayerPosition(uint32_t curIdx);
    void OnExcuteTask(int8_t questIdx);
    void OnMazeQuestTimer(uint64_t startTime);
    void OnKillNumChanged(uint32_t killNum);
    void OnHurtValue(uint32_t value);
    void OnMazeQuestFinished(int8_t questID, bool isSuccess);
    void MazeFinish(uint64_t endTime, uint32_t killNum, uint32_t allExp);

    MazeData* Room(size_t index) const;
};
