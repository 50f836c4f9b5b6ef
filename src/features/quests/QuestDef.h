// The quest-guide test of a target kind (QuestObjType, data/rows/QuestEnums.h) and the
// navigation record of a quest step.
#pragma once

#include <cstdint>

#include "app/InstGUID.h"
#include "data/rows/QuestEnums.h"
#include "platform/Math.h"

namespace QuestDef {
// The quest-guide stage: objType is Guide.
bool IsGuideType(uint32_t objType);
} // namespace QuestDef

// An auto-way target of a quest step.
struct QuestNavData {
    uint32_t objType = 0;
    uint32_t objID = 0;
    InstGUID instGuid;
    plaf::Vector3 tgtPos;
    float keepDist = 0.0f;
};
