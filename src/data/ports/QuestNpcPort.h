// What the look-ups and the game rules read of the quest and NPC subsystem: the NPC
// templates, the hero's quest logs (QuestStorage) and a placed object as the quest marks
// see it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/rows/QuestEnums.h"
#include "platform/HookSlot.h"

struct NpcTemplateView {
    uint32_t NameId = 0;
    uint32_t ModelID = 0;
};

// A quest's status for the hero (the quest-giver reply carries it as one signed byte).
enum class QUEST_STATUS : int32_t {
    QMGR_QUEST_INVALID = -1,
    QMGR_QUEST_NOT_AVAILABLE = 0,
    QMGR_QUEST_AVAILABLELOW_LEVEL = 1,
    QMGR_QUEST_AVAILABLE_CHEQUE = 2,
    QMGR_QUEST_AVAILABLE_ITEM = 3,
    QMGR_QUEST_AVAILABLE = 4,
    QMGR_QUEST_NOT_FINISHED = 5,
    QMGR_QUEST_FINISHED = 6,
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

struct QuestNpcPort : plaf::HookGroupOf<QuestNpcPort> {
    QuestNpcPort() : HookGroupOf("QuestNpcPort") {}

    // NpcPrototype::mTemplateList's entry of an NPC id; none when there is none.
    HOOK_SLOT(FindNpcTemplate, std::optional<NpcTemplateView>(uint32_t npcId));

    // The quest logs related to an NPC.
    HOOK_SLOT(GetAllNPCRelationQuests, std::vector<const RuleQuestLog*>(const RuleLocatable& creature));
    HOOK_SLOT(CreateAndGetFakeQuestLog, const RuleQuestLog*(uint32_t questTypeID));
    HOOK_SLOT(GetQuestLogByEntry, const RuleQuestLog*(uint32_t questTypeID));
    // The entry of GetAllQuestWatchStatus for the quest; none when it has no status.
    HOOK_SLOT(GetQuestWatchStatus, std::optional<QUEST_STATUS>(uint32_t questTypeID));
};
HOOK_GROUP_EXTERN(QuestNpcPort);
