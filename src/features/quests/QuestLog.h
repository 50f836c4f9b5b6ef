// One quest the hero holds (or a fake log of a quest not accepted yet).
//
// Stand-in: the quests issue reads the log from the quest record and runs its steps. Until then
// the fields are set by the quest storage's owner (tests), and the run operations are recorded.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "features/quests/QuestDef.h"

class NetBuffer;
class QuestPrototype;
class WaitRPCPacketResp;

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

    // --- the navigation targets of the hero's auto-way ---
    // Navigation indexes: the publisher, the verifier, the guider of a story scene, or a
    // condition index (0 and up). The story-mode rules come with the quests issue; until then
    // the publisher, the verifier and the condition index themselves.
    static constexpr int8_t kPublisherNavIdx = -1, kVerifierNavIdx = -2, kGuiderNavIdx = -3;
    static int8_t GetNavIdx4Publisher(const QuestPrototype* proto);
    static int8_t GetNavIdx4Verifier(const QuestPrototype* proto);
    static int8_t GetNavIdx4Condition(const QuestPrototype* proto, int condIdx);
    // The target stored under the index; null when none is.
    const QuestNavData* GetQuestNavData(int8_t navIdx) const;
    // 120 for this log's step, an RPC with the 5 s time-out; null without a game session.
    std::shared_ptr<WaitRPCPacketResp> RPCQueryQuestNavigation(int8_t navIdx) const;
    // Reads one navigation record and stores it under the index, replacing an older one;
    // false (nothing stored) when the record is short.
    bool LoadNavData(int8_t navIdx, NetBuffer& recvPacket);
    void SetQuestNavData(int8_t navIdx, const QuestNavData& data) { m_questNavDatas[navIdx] = data; }
    // The first condition of the prototype not reached yet; -1 when all are or there is none.
    int FindNextUnfinishedQuestCondition() const;
    // The quest auto-questing should work on for a condition; set by the storage's owner in
    // this stand-in (null: this log itself).
    QuestLog* GetFinalQuest4AutoAction(int condIdx) const;
    QuestLog* finalQuest4AutoAction = nullptr;

private:
    uint32_t m_questGuid = 0;
    uint32_t m_questTypeId = 0;
    const QuestPrototype* m_proto = nullptr;
    std::vector<bool> m_reached;
    std::map<int8_t, QuestNavData> m_questNavDatas;
    bool m_finished = false;
};
