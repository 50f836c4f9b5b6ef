/*
 * Keeps the rain state; a repeated request leaves time and count unchanged.
 */
#include "scene/CameraWeather.h"

void CameraWeather::EnableRain(bool enable, float time) {
    if (enable == mRaining) return;
    mRaining = enable;
    mFadeTime = time;
    ++mChanges;
}
