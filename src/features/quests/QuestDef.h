// Quest target kinds and the navigation record of a quest step.
#pragma once

#include <cstdint>

#include "app/InstGUID.h"
#include "platform/Math.h"

// QuestObjType: what a quest step points at. Larger values name other target kinds.
enum class QuestObjType : uint32_t {
    None = 0,
    Guide = 1,
    NPC = 2,
    SObj = 3,
    NPCPt = 4,
    SObjPt = 5,
    Count = 6,
};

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
