// The placement of a normal model in a window: the holder's offset and turn and whether the
// view's drag collider is on. Only the constructor fills it, so a request places the holder
// at the view's origin, unturned, with the drag collider on.
#pragma once

#include <cstdint>

struct UIModelProto {
    explicit UIModelProto(uint32_t modelId) : nId(modelId), nModelId(modelId) {}

    uint32_t nId = 0;
    uint32_t nModelId = 0;
    uint32_t nModelSize = 10;
    int32_t nDevX = 0, nDevY = 0, nDevZ = 0;  // offset of the holder
    int32_t nRotX = 0, nRotY = 0, nRotZ = 0;  // Euler angles of the holder, degrees
    uint32_t nDrag = 0;                       // not 0: the drag collider is off
};
