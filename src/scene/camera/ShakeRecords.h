// The two screen-shake records the skill effects start on the follow camera.
#pragma once

#include <cstdint>

#include "platform/Math.h"

// Swings out along a direction and back, `count` times, each half swing `time` seconds.
struct SShakeScreen {
    int32_t curIndex = 0;
    float curTime = 0;
    bool bOpened = false;
    float swing = 0;
    int32_t count = 0;
    float time = 0;
    plaf::Vector3 vecDirection{};
};

// A wind-up against the direction, a kick along it and a linear decay (amplitudes in
// hundredths of a world unit, the wind-up in steps of 30 ms, the decay in milliseconds).
struct SShakeFightScreen {
    plaf::Vector3 vecDirection{};
    int32_t nShakeSwing = 0;
    int32_t nPreSwing = 0;
    int32_t nPreFrame = 0;
    float nPreCurFrame = 0;
    int32_t nPostTime = 0;
    bool bOpened = false;
    int32_t nShakeState = 0;
    int32_t nPostCurTime = 0;
};
