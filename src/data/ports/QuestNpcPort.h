// What the look-ups and the game rules read of the quest and NPC subsystem: the NPC
// templates, the hero's quest logs (QuestStorage) and a placed object as the quest marks
// see it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/rows/QuestEnums.h"

struct NpcTemplateView {
    uint32_t NameId = 0;
    uint32_t ModelID = 0;
};

// QUEST_STATUS values the rules compare against.
enum class QUEST_STATUS : int32_t {
    QMGR_QUEST_INVALID = -1,
    QMGR_QUEST_NOT_AVAILABLE = 0,
    QMGR_QUEST_AVAILABLE = 4,
};

// A quest log of the hero, or the placeholder log of a quest an NPC offers.
class RuleQuestLog {
public:
    virtual ~RuleQuestLog() = default;
    virtual bool IsFake() const = 0;
    virtual bool IsFinished() const = 0;
    virtual bool IsStatusProcessing() const = 0;
    virtual bool IsStatusFailed() const = 0;
    virtual QuestClass GetQuestClass() const = 0;
    // The quest prototype's questVerifier: its objType (a QuestObjType) and objID.
    virtual QuestObjType VerifierType() const = 0;
    virtual uint32_t VerifierObjID() const = 0;
    // QuestLog::QuestNotDone.
    virtual std::string QuestNotDone() const = 0;
};

// A placed world object as the quest marks see it.
class RuleLocatable {
public:
    virtual ~RuleLocatable() = default;
    // Locatable::GetQuestConditionId: the spawn or type id for that kind, 0 otherwise.
    virtual uint32_t GetQuestConditionId(QuestObjType objType) const = 0;
};

struct QuestNpcPort {
    // NpcPrototype::mTemplateList's entry of an NPC id; none when there is none.
    std::function<std::optional<NpcTemplateView>(uint32_t npcId)> FindNpcTemplate;

    // The quest logs related to an NPC.
    std::function<std::vector<const RuleQuestLog*>(const RuleLocatable& creature)> GetAllNPCRelationQuests;
    std::function<const RuleQuestLog*(uint32_t questTypeID)> CreateAndGetFakeQuestLog;
    std::function<const RuleQuestLog*(uint32_t questTypeID)> GetQuestLogByEntry;
    // The entry of GetAllQuestWatchStatus for the quest; none when it has no status.
    std::function<std::optional<QUEST_STATUS>(uint32_t questTypeID)> GetQuestWatchStatus;

    static QuestNpcPort& Get();
    static void Reset();
};
