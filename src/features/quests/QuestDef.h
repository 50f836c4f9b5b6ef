// The quest-guide test of a target kind (QuestObjType, data/rows/QuestEnums.h) and the
// navigation record of a quest step.
#pragma once

#include <cstdint>

#include "app/InstGUID.h"
#include "data/rows/QuestEnums.h"
#include "platform/Math.h"
#include "ui/ports/QuestNavData.h"

namespace QuestDef {
// The quest-guide stage: objType is Guide.
bool IsGuideType(uint32_t objType);
} // namespace QuestDef
