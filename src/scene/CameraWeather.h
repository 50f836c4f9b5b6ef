// The main camera's weather: for now its rain switch and the fade time of the last change
// (the particles come with the scene's weather).
#pragma once

#include "platform/Component.h"

class CameraWeather : public plaf::Component {
public:
    // Switches the rain on or off, fading over `time` seconds; nothing when already so.
    void EnableRain(bool enable, float time);
    bool IsRaining() const { return mRaining; }
    float FadeTime() const { return mFadeTime; }
    int Changes() const { return mChanges; }

private:
    bool mRaining = false;
    float mFadeTime = 0;
    int mChanges = 0;
};
