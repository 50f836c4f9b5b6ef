// What the quest storage tells player control about the hero's quests: each change of a quest
// (accepted, finished, failed, cancelled, submitted), a condition's progress and a watch-status
// change of a quest not accepted yet, so that auto questing can run on, switch or stop. An
// empty slot does nothing.
#pragma once

#include <cstdint>

#include "data/rows/QuestEnums.h"
#include "platform/HookSlot.h"

class QuestLog;

struct QuestEventHooks : plaf::HookGroupOf<QuestEventHooks> {
    QuestEventHooks() : HookGroupOf("QuestEventHooks") {}

    // GameState::TryTriggerNextStepAutoQuesting.
    HOOK_SLOT(TryTriggerNextStepAutoQuesting, void(uint32_t questUniqueKey, uint32_t questTypeID, QuestWhenType when));
    // GameState::TryContinueNextConditionAutoQuesting.
    HOOK_SLOT(TryContinueNextConditionAutoQuesting, void(QuestLog& log));
    // GameState::TrySwitchAutoQuesting.
    HOOK_SLOT(TrySwitchAutoQuesting, void(uint32_t questTypeID));
};
HOOK_GROUP_EXTERN(QuestEventHooks);
