// The hero's quests: the accepted logs (newest first), the fake logs of quests not accepted yet,
// and the watch status of quest types.
//
// Stand-in: the quests issue reads the quest block and the quest messages here. Until then the
// logs and statuses are changed by the storage's owner (tests) through the change operations,
// which report to auto questing as the message readers will, and each quest message reader
// notes its name and the unread bytes it was handed (what follows the opcode) and takes them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "buffer/PacketReaderLog.h"

#include "features/quests/QuestLog.h"

class Hero;
class NetBuffer;

class QuestStorage {
public:
    explicit QuestStorage(Hero* owner = nullptr) : m_owner(owner) {}

    Hero* Owner() const { return m_owner; }

    // The accepted log by key, else the accepted log of the type, else the type's fake log
    // (made on first request with the type's table row and kept until the quest is accepted);
    // null for an unknown key with type 0.
    QuestLog* GetQuestLogAsFarAsPossible(uint32_t questGuid, uint32_t questTypeID);
    // The accepted log with that key, or null.
    QuestLog* GetQuestLogByKey(uint32_t questUniqueKey) const;
    // The type's fake log while it is kept (made and the quest not accepted since), or null.
    QuestLog* FindFakeQuestLog(uint32_t questTypeID) const;
    // The watch status of a quest type (QUEST_STATUS); 0 (not available) when it has none.
    int8_t GetQuestStatus(uint32_t questTypeID) const;

    const std::vector<std::unique_ptr<QuestLog>>& Logs() const { return m_logs; }

    // The changes of the quests, as the quest messages will make them. Each reports its kind
    // of change to auto questing (QuestEventHooks) once the storage holds the new state.
    // Inserts an accepted log first in the list and drops the type's fake log (Accept).
    QuestLog& AddQuestLog(std::unique_ptr<QuestLog> log);
    // Removes the accepted log with that key (Cancel); false when it is not held.
    bool RemoveQuestLog(uint32_t questUniqueKey);
    // The quest is done and waits for its hand-in (Finish); false when it is not held.
    bool FinishQuestLog(uint32_t questUniqueKey);
    // The quest failed (Failed); false when it is not held.
    bool FailQuestLog(uint32_t questUniqueKey);
    // The quest was handed in: its log goes (Submit); false when it is not held.
    bool SubmitQuestLog(uint32_t questUniqueKey);
    // A condition of the quest made progress; false when it is not held.
    bool UpdateQuestLog(uint32_t questUniqueKey);
    // A quest type's watch status; a type without an accepted log reports the change.
    void SetQuestStatus(uint32_t questTypeID, int8_t status);

    // --- the quest messages (112 to 121) ---
    void HandleCreateQuestPacket(NetBuffer& packet) { m_readers.Note("HandleCreateQuestPacket", packet); }
    void HandleRemoveQuestPacket(NetBuffer& packet) { m_readers.Note("HandleRemoveQuestPacket", packet); }
    void HandleUpdateQuestPacket(NetBuffer& packet) { m_readers.Note("HandleUpdateQuestPacket", packet); }
    void HandleSubmitQuestPacket(NetBuffer& packet) { m_readers.Note("HandleSubmitQuestPacket", packet); }
    void HandleQuestFinishPacket(NetBuffer& packet) { m_readers.Note("HandleQuestFinishPacket", packet); }
    void HandleQuestFailedPacket(NetBuffer& packet) { m_readers.Note("HandleQuestFailedPacket", packet); }
    void HandleUpdateQuestArgsPacket(NetBuffer& packet) { m_readers.Note("HandleUpdateQuestArgsPacket", packet); }
    void HandleUpdateQuestWatchStatusPacket(NetBuffer& packet) { m_readers.Note("HandleUpdateQuestWatchStatusPacket", packet); }
    void HandleQueryQuestNavigationRespPacket(NetBuffer& packet) { m_readers.Note("HandleQueryQuestNavigationRespPacket", packet); }

    // What the readers were handed, oldest first.
    using ReaderCall = PacketReaderLog::ReaderCall;
    const std::vector<ReaderCall>& ReaderCalls() const { return m_readers.Calls(); }

private:
    Hero* m_owner = nullptr;
    std::vector<std::unique_ptr<QuestLog>> m_logs;
    std::unordered_map<uint32_t, std::unique_ptr<QuestLog>> m_fakeLogs;
    std::unordered_map<uint32_t, int8_t> m_status;
    PacketReaderLog m_readers;
};
