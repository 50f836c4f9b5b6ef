// What a click on a creature and the quest steps at an NPC need of subsystems built after the
// world objects: the hero's quests at an NPC, the NPC function list, the wolf-spirit altar
// battle, the activity forms, the hero controller's dialogues and the submit window. An empty
// slot does nothing, and a query gives the default named beside it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "app/ObjGUID.h"
#include "platform/HookSlot.h"

class Creature;
class QuestLog;
class npc_function;
namespace CodeShare {
class Form;
}

struct NpcClickHooks : plaf::HookGroupOf<NpcClickHooks> {
    NpcClickHooks() : HookGroupOf("NpcClickHooks") {}

    // --- the hero's quests (QuestStorage, QuestLog) ---
    // QuestStorage::GetAllNPCRelationQuests: the logs of the quests related to the creature,
    // first one first; default none.
    HOOK_SLOT(NpcRelationQuests, std::vector<QuestLog*>(const Creature& creature));
    // QuestLog::GetQuestTypeID; default 0.
    HOOK_SLOT(QuestTypeId, uint32_t(const QuestLog& quest));
    // QuestStorage::GetQuestStatus of a quest type id (a QUEST_STATUS); default 0.
    HOOK_SLOT(QuestStatus, int32_t(uint32_t questTypeId));
    // QuestLog::IsFinished; default false.
    HOOK_SLOT(IsQuestFinished, bool(const QuestLog& quest));
    // QuestLog::RunAvailableQuest (with the log's prototype), RunFinishedQuest and
    // RunExecuteQuest, each with the object id and the object type (QuestObjType).
    HOOK_SLOT(RunAvailableQuest, void(QuestLog& quest, uint32_t objId, uint32_t objType));
    HOOK_SLOT(RunFinishedQuest, void(QuestLog& quest, uint32_t objId, uint32_t objType));
    HOOK_SLOT(RunExecuteQuest, void(QuestLog& quest, uint32_t objId, uint32_t objType, uint32_t index));
    // SubmitItemForm's questLog and objGuid fields.
    HOOK_SLOT(SetSubmitItemForm, void(CodeShare::Form& form, QuestLog& quest, ObjGUID objGuid));

    // --- the NPC functions (zov_NpcFuncMgr::GetNpcFuncByNpcProtoID); default none ---
    HOOK_SLOT(NpcFunctions, std::vector<const npc_function*>(uint32_t npcProtoId));

    // --- the wolf-spirit altar battle (WolfSoulBattleView) ---
    // Whether WolfSoulBattleView::Instance exists; default false.
    HOOK_SLOT(HasAltarBattleView, bool());
    // The m_altarLeftCount of the altarDic entry of a spawn id; default none.
    HOOK_SLOT(AltarLeftCount, std::optional<int32_t>(uint32_t spawnId));

    // --- activities: ActivityManager::ShowActivityForm ---
    HOOK_SLOT(ShowActivityForm, void(const Creature& creature, const npc_function& function, bool isTalkPause));

    // --- the hero controller: HeroController::StartDialogue ---
    // The last parameter names the NPC a talk-paused dialogue keeps informed (null for none).
    HOOK_SLOT(StartDialogue, void(uint32_t questTypeId, uint32_t dialogueId, std::function<void()> onComplete,
                                  bool isTalkPause, ObjGUID npcGuid));
};
HOOK_GROUP_EXTERN(NpcClickHooks);
