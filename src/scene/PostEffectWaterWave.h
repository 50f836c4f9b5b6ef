// The camera's water-wave ripple as the loading window uses it: started for a time with a
// strength, it counts that time down in real time and, when it runs out, turns itself off
// and hides the loading window (which refuses to close while the ripple runs). The post
// effects code replaces this stand-in with the drawn ripple. Main thread only.
#pragma once

#include "platform/Component.h"

class PostEffectWaterWave : public plaf::Component {
public:
    float strength = 0;

    // Turns the ripple on for `time` seconds.
    void Init(float time);
    float Remaining() const { return mRemaining; }
    int Inits() const { return mInits; }

protected:
    void OnFrame() override;

private:
    float mRemaining = 0;
    int mInits = 0;
};
