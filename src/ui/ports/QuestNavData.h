// An auto-way target of a quest step (the quests' navigation record), also the stage record of
// a move-to action.
#pragma once

#include <cstdint>

#include "app/InstGUID.h"
#include "platform/Math.h"

struct QuestNavData {
    uint32_t objType = 0;
    uint32_t objID = 0;
    InstGUID instGuid;
    plaf::Vector3 tgtPos;
    float keepDist = 0.0f;
};
