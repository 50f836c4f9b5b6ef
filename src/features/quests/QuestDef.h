// The quest-guide test of a target kind (QuestObjType, data/rows/QuestEnums.h) and the
// navigation record of a quest step.
#pragma once

#include <cstdint>

#include "app/InstGUID.h"
#include "data/rows/QuestEnums.h"
#include "platform/Math.h"
#include "ui/ports/QuestNavData.h"

namespace QuestDef {
// The distance within which the hero interacts with a quest target.
inline constexpr float QUEST_INTERACTIVE_DIST_MAX = 1.5f;
// Further auto-way target kinds beyond QuestObjType.
inline constexpr int QuestObjType_AutoNav_NPCPt = 11, QuestObjType_AutoNav_SObjPt = 12,
                     QuestObjType_AutoNav_FuncType = 13, QuestObjType_AutoNav_FuncId = 14;
// The quest-guide stage: objType is Guide.
bool IsGuideType(uint32_t objType);
// A creature target: NPC or NPCPt.
bool IsNPCType(uint32_t objType);
// A static-object target: SObj or SObjPt.
bool IsSObjType(uint32_t objType);
} // namespace QuestDef
