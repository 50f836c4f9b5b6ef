// The hero's quests: the accepted logs (newest first), the fake logs of quests not accepted yet,
// and the watch status of quest types.
//
// The storage reads the quest block of the hero's create message and the quest messages 112 to
// 119 and 121, raising the quest events and handing each quest step to auto questing
// (QuestEventHooks), the guides' triggers and the prompts (QuestActionHooks).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "features/quests/QuestLog.h"
#include "platform/Task.h"

class Hero;
class NetBuffer;

class QuestStorage {
public:
    explicit QuestStorage(Hero* owner = nullptr) : m_owner(owner) {}

    Hero* Owner() const { return m_owner; }

    // Empties the accepted list, the fake-log cache and the watch statuses.
    void CleanStorage();
    // The quest block of the create message: the records (newest first), the watch statuses
    // and the main-line number (QUEST_ADD with uid 0); the auto-questing steps are queued.
    void LoadFromCreatePacket(NetBuffer& packet);
    // Reads one quest record of `message` (with its private prototype when the status says so).
    // A record whose quest has no table row is read to its end, logged, and gives null.
    static std::unique_ptr<QuestLog> CreateQuestByPacket(NetBuffer& packet, std::string_view message);
    // The watch statuses 1 to 4 are cared for (the prototype does not change the answer).
    static bool IsCareQuestStatus(const QuestPrototype* pQuestProto, QUEST_STATUS questStatus);
    // The first accepted log (newest first) of the type, or null.
    QuestLog* GetQuestLogByEntry(uint32_t questTypeID) const;
    // The cached fake log of the type, else a new one when the type has a table row; else null.
    QuestLog* CreateAndGetFakeQuestLog(uint32_t questTypeID);
    const std::unordered_map<uint32_t, int8_t>& GetAllQuestWatchStatus() const { return m_status; }
    // The first accepted log of the class, or null.
    QuestLog* GetQuestLogByClass(QuestClass questClass) const;

    // --- the quests of an NPC (C's ids by GetQuestConditionId) ---
    // The watch statuses of quests C publishes, by quest type id.
    std::map<uint32_t, QUEST_STATUS> GetNPCWatchQuests(const RuleLocatable& creature) const;
    // The accepted logs, in storage order, C publishes or a condition of which names C's spawn id.
    std::vector<QuestLog*> GetNPCRelationQuests(const RuleLocatable& creature) const;
    // GetNPCRelationQuests, then the fake logs of the watched available quests C publishes
    // (global value 10333's follow-up rule may end the query early).
    std::vector<QuestLog*> GetAllNPCRelationQuests(const RuleLocatable* creature);
    // When the quest has a table row: every head plate refreshed and MINIMAP_QUEST raised.
    void RefreshPublisherAndVerifierStateByQuestId(uint32_t questTypeID);
    // Every second of game time, unless auto questing is on: each accepted log whose tooltip
    // state is -1 and one of whose conditions can offer its action runs that condition's
    // arrival action. Runs on the hero's controller while the hero keeps this storage.
    plaf::Task CheckQuestTooltipButton();
    // One line per accepted log ("quest key=<guid> type=<type id> status=<bits> progress=<p>/<n>,...")
    // in list order, then one per watch status ("watch type=<type id> status=<status>") by type
    // id; empty when the storage holds nothing.
    std::string DumpLines() const;

    // The accepted log by key (key not 0), else null for type 0, else the accepted log of the
    // type, else the type's fake log (CreateAndGetFakeQuestLog, null without a table row).
    QuestLog* GetQuestLogAsFarAsPossible(uint32_t questGuid, uint32_t questTypeID);
    // The accepted log with that key, or null.
    QuestLog* GetQuestLogByKey(uint32_t questUniqueKey) const;
    // The type's fake log while it is kept (made and the quest not accepted since), or null.
    QuestLog* FindFakeQuestLog(uint32_t questTypeID) const;
    // The watch status of a quest type (QUEST_STATUS); 0 (not available) when it has none.
    int8_t GetQuestStatus(uint32_t questTypeID) const;

    const std::vector<std::unique_ptr<QuestLog>>& Logs() const { return m_logs; }
    const std::vector<std::unique_ptr<QuestLog>>& GetAllQuestLog() const { return m_logs; }

    // --- the quest messages (112 to 121) ---
    void HandleCreateQuestPacket(NetBuffer& packet);
    void HandleRemoveQuestPacket(NetBuffer& packet);
    void HandleUpdateQuestPacket(NetBuffer& packet);
    void HandleSubmitQuestPacket(NetBuffer& packet);
    void HandleQuestFinishPacket(NetBuffer& packet);
    void HandleQuestFailedPacket(NetBuffer& packet);
    void HandleUpdateQuestArgsPacket(NetBuffer& packet);
    void HandleUpdateQuestWatchStatusPacket(NetBuffer& packet);
    void HandleQueryQuestNavigationRespPacket(NetBuffer& packet);

private:
    Hero* m_owner = nullptr;
    std::vector<std::unique_ptr<QuestLog>> m_logs;
    std::unordered_map<uint32_t, std::unique_ptr<QuestLog>> m_fakeLogs;
    std::unordered_map<uint32_t, int8_t> m_status;

    void InsertFront(std::unique_ptr<QuestLog> log);
    // The treasure-map quest was accepted: the timed prompt naming its map, then the run to it.
    void StartTreasureMap(uint32_t questTypeID);
    // Removes the accepted log with the key; its type id, or 0 when none was held.
    uint32_t TakeOut(uint32_t questUniqueKey);
};
