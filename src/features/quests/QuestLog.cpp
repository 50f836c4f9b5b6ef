#include "features/quests/QuestLog.h"

#include <cstddef>

#include "data/rows/QuestRows.h"
#include "features/quests/QuestRequestMessages.h"
#include "net/GameSession.h"
#include "buffer/NetBuffer.h"

bool QuestLog::IsConditionReached(int condIdx) const {
    if (condIdx < 0 || static_cast<std::size_t>(condIdx) >= m_reached.size()) return false;
    return m_reached[static_cast<std::size_t>(condIdx)];
}

void QuestLog::SetConditionReached(int condIdx, bool reached) {
    if (condIdx < 0) return;
    auto idx = static_cast<std::size_t>(condIdx);
    if (idx >= m_reached.size()) m_reached.resize(idx + 1, false);
    m_reached[idx] = reached;
}

void QuestLog::RunAvailableQuest(const QuestPrototype* proto, uint32_t objType, uint32_t objID) {
    (void)proto;
    runs.push_back("available " + std::to_string(objType) + " " + std::to_string(objID));
}

void QuestLog::RunExecuteQuest(int condIdx, uint32_t objType, uint32_t objID) {
    runs.push_back("execute " + std::to_string(condIdx) + " " + std::to_string(objType) + " " + std::to_string(objID));
}

void QuestLog::RunFinishedQuest(uint32_t objType, uint32_t objID) {
    runs.push_back("finished " + std::to_string(objType) + " " + std::to_string(objID));
}

int8_t QuestLog::GetNavIdx4Publisher(const QuestPrototype*) { return kPublisherNavIdx; }

int8_t QuestLog::GetNavIdx4Verifier(const QuestPrototype*) { return kVerifierNavIdx; }

int8_t QuestLog::GetNavIdx4Condition(const QuestPrototype*, int condIdx) { return static_cast<int8_t>(condIdx); }

const QuestNavData* QuestLog::GetQuestNavData(int8_t navIdx) const {
    auto it = m_questNavDatas.find(navIdx);
    return it == m_questNavDatas.end() ? nullptr : &it->second;
}

std::shared_ptr<WaitRPCPacketResp> QuestLog::RPCQueryQuestNavigation(int8_t navIdx) const {
    GameSession* session = GameSession::Instance();
    if (!session) return nullptr;
    CMsgQueryQuestNavigation request;
    request.questGuid = m_questGuid;
    request.questTypeID = m_questTypeId;
    request.navIdx = navIdx;
    NetPacketPtr pck = NetPacket::New(CMsgQueryQuestNavigation::kOpcode);
    request.Write(*pck);
    return session->RPCInvokeAndDropNetPacket(std::move(pck));
}

bool QuestLog::LoadNavData(int8_t navIdx, NetBuffer& recvPacket) {
    QuestNavRecord record;
    try {
        record.Read(recvPacket);
    } catch (const NetBufferOutOfRange&) {
        return false;
    }
    m_questNavDatas[navIdx] = {record.objType, record.objID, record.instGuid, record.tgtPos, record.keepDist};
    return true;
}

int QuestLog::FindNextUnfinishedQuestCondition() const {
    if (!m_proto) return -1;
    const int count = static_cast<int>(m_proto->questConditions.size());
    for (int i = 0; i < count; ++i)
        if (!IsConditionReached(i)) return i;
    return -1;
}

QuestLog* QuestLog::GetFinalQuest4AutoAction(int) const { return finalQuest4AutoAction; }
