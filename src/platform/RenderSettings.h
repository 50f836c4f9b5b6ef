// The scene's render settings that the game changes at run time: the distance fog's colour
// and its start and end distances. The headless engine draws no fog; the game reads and
// sets the values. Main thread only.
#pragma once

#include "platform/Math.h"

namespace plaf {

struct RenderSettings {
    bool fog = false;
    Vector4 fogColor{0.5f, 0.5f, 0.5f, 1};
    float fogStartDistance = 0;
    float fogEndDistance = 300;

    // The settings of the current scene.
    static RenderSettings& Current();
    // Back to the defaults (a new scene, tests).
    static void Reset();
};

} // namespace plaf
