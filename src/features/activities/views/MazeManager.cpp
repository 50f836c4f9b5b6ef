/*
 * Keeps the state of a maze run. SendEnterMaze drops the old rooms and asks to join; EnterMazeMap
 * builds the rooms from a layout row, and MoveToMaze marks where the player stands. OnExcuteTask
 * makes the live task, and the timer, kill and hurt messages then write into it. Rooms and tasks
 * are held by shared pointers, so a grid or panel bound to them works on the same objects as the
 * manager.
 */
#include "features/activities/views/MazeManager.h"

#include <any>
#include <memory>

#include "app/AppTime.h"
#include "app/MPEventManager.h"
#include "buffer/NetBuffer.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/rows/DungeonRows.h"
#include "data/rows/TaskRows.h"
#include "features/activities/ActivityRequests.h"
#include "features/activities/views/MazeTaskWindow.h"
#include "platform/Log.h"
#include "platform/ui/Controls.h"
#include "platform/ui/RefSetters.h"
#include "ui/FormParamter.h"
#include "ui/UIItemGrid.h"
#include "ui/UIMainLayer.h"

namespace {

// A missing row and a too short Args both give 0, so the getters below need no checks of their
// own.
uint32_t ArgOf(const MazeTask* row, size_t i) { return row && i < row->Args.size() ? row->Args[i] : 0; }

} // namespace

// --- a task ---

MazeQuestData::MazeQuestData(uint32_t id, bool fake) : isFake(fake), questID(id) {
    // Null for an unknown id; curType then stays None and the getters fall back to 0 or an empty
    // text.
    m_curMazeQuest = DBMgr::Instance().tblMazeTask->GetEntry(id);
    if (m_curMazeQuest) curType = static_cast<MazeQuestType>(m_curMazeQuest->type);
}

uint32_t MazeQuestData::TimeLimit() const { return ArgOf(m_curMazeQuest, 0); }

// With Args {60, 20} a KillInTime task has limit 60 and target 20; a Kill task with Args {20} has
// target 20.
uint32_t MazeQuestData::Target() const { return ArgOf(m_curMazeQuest, curType == MazeQuestType::KillInTime ? 1 : 0); }

uint32_t MazeQuestData::m_leftSeconds() const {
    if (!m_curMazeQuest || (curType != MazeQuestType::Time && curType != MazeQuestType::KillInTime)) return 0;
    // Signed, so that a timer already past goes negative and not round to a huge number: start
    // 1000, limit 60 and now 1045 leave 15, now 1070 gives -10 and so 0.
    const int64_t left = static_cast<int64_t>(m_startTime) + TimeLimit() - AppTime::RealServerTime();
    return left > 0 ? static_cast<uint32_t>(left) : 0;
}

float MazeQuestData::GetCurProgress() const {
    const uint32_t target = Target();
    // A target of 0 must not be divided by. The result is not capped: 30 of 20 gives 1.5.
    return target == 0 ? 0.0f : static_cast<float>(m_curProgress) / static_cast<float>(target);
}

std::string MazeQuestData::ConcatCurQuestProgressWithStr() const {
    if (!m_curMazeQuest) return "";
    return std::to_string(m_curProgress) + "/" + std::to_string(Target());
}

bool MazeQuestData::IsCurQuest(int8_t id) const {
    return m_curMazeQuest && static_cast<int64_t>(m_curMazeQuest->ID) == static_cast<int64_t>(id);
}

void MazeQuestData::SetParent(MazeTaskItemSlot* cell) { parent = plaf::Ref<MazeTaskItemSlot>(cell); }

void MazeQuestData::OnProgressChanged(uint32_t value) {
    // Stored before the cell is looked up, so a task without a cell keeps its progress too.
    m_curProgress = value;
    MazeTaskItemSlot* cell = parent.Get();
    if (!cell) return;
    plaf::SetText(cell->taskNumLab, ConcatCurQuestProgressWithStr());
    if (plaf::ProgressBar* bar = cell->taskProgress.Get()) bar->SetValue(GetCurProgress());
}

// --- the manager ---

MazeManager& MazeManager::Instance() {
    static MazeManager manager;
    return manager;
}

MazeData* MazeManager::Room(size_t index) const {
    // The cast relies on the list holding nothing but MazeData, which EnterMazeMap ensures.
    return index < m_mazeDataList.size() ? static_cast<MazeData*>(m_mazeDataList[index].get()) : nullptr;
}

void MazeManager::SendEnterMaze(uint32_t stage) {
    ClearMazeData();
    // Kept for MazeFinish, which hands it to the result window; ClearMazeData leaves it alone.
    curLayer = stage;
    ActivityRequests::SendMazeJoin(stage);
}

void MazeManager::GetPlayerMazeUsedCount(uint32_t stage, std::function<void(uint32_t, bool)> cb) {
    ActivityRequests::SendMazeGetPlayerCount(stage, [stage, cb = std::move(cb)](NetBuffer& reply, bool) {
        const bool isOver = reply.Read<bool>();
        if (cb) cb(stage, isOver);
    });
}

void MazeManager::SetMazeMapGrid(CodeShare::UIItemGrid* mapGrid) {
    if (!mapGrid) return;
    CodeShare::UIItemDataList& list = mapGrid->InitDataProvider();
    // Copies the pointers, not the rooms, so the cells read the marks that MoveToMaze sets. A
    // newly built maze has new rooms and needs another call.
    for (const auto& room : m_mazeDataList) list.push_back(room);
    mapGrid->DataProvider(&list);
}

void MazeManager::ClearMazeData() {
    m_mazeDataList.clear();
    m_curInMaze = nullptr;
}

void MazeManager::EnterMazeMap(uint32_t mapIdx) {
    const MazeMapData* row = DBMgr::Instance().tblMazeMapData->GetEntry(mapIdx);
    // The checks come before ClearMazeData, so a bad layout leaves the current maze as it was.
    if (!row || row->startPoint.size() < 2 || row->endPoint.size() < 2) {
        plaf::Log::Warning("maze: no layout " + std::to_string(mapIdx) + " with a start and an end room");
        return;
    }
    const uint64_t rooms = row->mazeMapData.size() / 2;
    const uint64_t end = RoomIndex(row->endPoint[0], row->endPoint[1]);
    // Row 3, column 4 is 30 + 4 - 11 = 23. Row 0 wraps round to a huge index, which the check
    // below turns away.
    const uint64_t start = RoomIndex(row->startPoint[0], row->startPoint[1]);
    if (start >= rooms) {
        plaf::Log::Warning("maze: layout " + std::to_string(mapIdx) + " starts outside its rooms");
        return;
    }
    ClearMazeData();
    // The values come in pairs, the door bits and then the room id; an odd value at the end is
    // ignored.
    for (size_t i = 0; i + 1 < row->mazeMapData.size(); i += 2) {
        auto room = std::make_shared<MazeData>();
        room->m_mazeID = row->mazeMapData[i + 1];
        room->m_wayCfg = row->mazeMapData[i];
        room->m_isEndPoint = i / 2 == end;
        m_mazeDataList.push_back(room);
    }
    // Posted with the rooms built but m_curInMaze still null, as MoveToMaze runs after it.
    MPEventManager::Post(MPETypes::OnMazePlayerEnter);
    MoveToMaze(static_cast<uint32_t>(start));
}

void MazeManager::MoveToMaze(uint32_t idx) {
    if (!Room(idx)) {
        plaf::Log::Warning("maze: room " + std::to_string(idx) + " is outside the maze");
        return;
    }
    // Out before in: when idx is the room already held, the reverse order would leave it without
    // the player.
    if (m_curInMaze) m_curInMaze->PlayerMoveOut();
    m_curInMaze = std::static_pointer_cast<MazeData>(m_mazeDataList[idx]);
    m_curInMaze->PlayerMoveIn();
    MPEventManager::Post(MPETypes::OnMazePlayerMoved);
}

void MazeManager::UpdatePlayerPosition(uint32_t curIdx) { MoveToMaze(curIdx); }

void MazeManager::OnExcuteTask(int8_t questIdx) {
    if (questIdx == 0) return;
    const auto id = static_cast<uint32_t>(static_cast<int32_t>(questIdx));
    if (!DBMgr::Instance().tblMazeTask->GetEntry(id)) {
        plaf::Log::Warning("maze: no task row " + std::to_string(static_cast<int32_t>(questIdx)));
        return;
    }
    // Starting with the flag false, tasks 5, 6 and 7 given in the end room go like this: 5 only
    // sets the flag, 6 keeps 5 as done, 7 keeps 6. A task given elsewhere empties the list.
    if (m_curInMaze && m_curInMaze->m_isEndPoint) {
        if (m_curQuestData && firstEndPoint)
            endPointQuestList.push_back(std::make_shared<MazeQuestData>(m_curQuestData->questID, false));
        firstEndPoint = true;
    } else {
        endPointQuestList.clear();
    }
    m_curQuestData = std::make_shared<MazeQuestData>(id, true);
    // Init reads endPointQuestList, so the list has to be settled by now.
    if (MazeTaskWindow* panel = MazeTaskWindow::Instance()) panel->Init(m_curQuestData);
}

void MazeManager::OnMazeQuestTimer(uint64_t startTime) {
    if (m_curQuestData) m_curQuestData->SetQuestStartTime(startTime);
}

void MazeManager::OnKillNumChanged(uint32_t killNum) {
    // The value replaces the progress and is not added to it; OnHurtValue does the same with
    // damage.
    if (m_curQuestData) m_curQuestData->OnProgressChanged(killNum);
}

void MazeManager::OnHurtValue(uint32_t value) {
    if (m_curQuestData) m_curQuestData->OnProgressChanged(value);
}

void MazeManager::OnMazeQuestFinished(int8_t questID, bool isSuccess) {
    if (!m_curQuestData) {
        plaf::Log::Error("Error! Current quest is not exist!");
        return;
    }
    if (!m_curQuestData->IsCurQuest(questID)) {
        plaf::Log::Error("Error! Current quest is not Correct!");
        return;
    }
    MPEventManager::Post(MPETypes::OnMazeQuestFinished, 0, {static_cast<uint32_t>(static_cast<int32_t>(questID)), isSuccess});
}

void MazeManager::MazeFinish(uint64_t endTime, uint32_t killNum, uint32_t allExp) {
    // A zero in any of the three values ends it here: no window opens and the rooms stay.
    if (endTime == 0 || killNum == 0 || allExp == 0) return;
    // MazeOverPanel reads these by position and exact type: layer, experience, kills, then the
    // 64-bit end time. The order differs from this method's parameters.
    CodeShare::PushMainForm("MazeOverPanel", std::make_shared<CodeShare::FormParamter>(curLayer, allExp, killNum, endTime));
    ClearMazeData();
}
