// One quest the hero holds (or a fake log of a quest not accepted yet).
//
// Stand-in: the quests issue reads the log from the quest record and runs its steps. Until then
// the fields are set by the quest storage's owner (tests), and the run operations are recorded.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "features/quests/QuestDef.h"

class QuestPrototype;

class QuestLog {
public:
    QuestLog() = default;
    QuestLog(uint32_t questGuid, uint32_t questTypeId, const QuestPrototype* proto = nullptr)
        : m_questGuid(questGuid), m_questTypeId(questTypeId), m_proto(proto) {}

    // The quest key; 0 for a fake log.
    uint32_t GetQuestGuid() const { return m_questGuid; }
    uint32_t GetQuestTypeID() const { return m_questTypeId; }
    const QuestPrototype* GetQuestProto() const { return m_proto; }
    bool IsFake() const { return m_questGuid == 0; }

    // The condition being executed; -1 when none.
    int QuestExecuteCondIdx = -1;
    // The condition whose quest tip button is open; -1 when none.
    int32_t QuestTooltipButton = -1;

    bool IsConditionReached(int condIdx) const;
    bool IsFinished() const { return m_finished; }

    // Set by the storage's owner until the quest record is read here.
    void SetConditionReached(int condIdx, bool reached);
    void SetFinished(bool finished) { m_finished = finished; }
    void SetProto(const QuestPrototype* proto) { m_proto = proto; }

    // The arrival steps of a quest's auto-way runs: accept at the publisher, execute a
    // condition, hand in at the verifier. Recorded here (one text each, in `runs`) until the
    // quests issue sends their requests.
    void RunAvailableQuest(const QuestPrototype* proto, uint32_t objType, uint32_t objID);
    void RunExecuteQuest(int condIdx, uint32_t objType, uint32_t objID);
    void RunFinishedQuest(uint32_t objType, uint32_t objID);
    std::vector<std::string> runs;

    // The quest step's auto-way target per condition index (QuestLog::LoadNavData).
    std::vector<QuestNavData> navData;

private:
    uint32_t m_questGuid = 0;
    uint32_t m_questTypeId = 0;
    const QuestPrototype* m_proto = nullptr;
    std::vector<bool> m_reached;
    bool m_finished = false;
};
