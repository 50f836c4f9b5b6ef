// Small camera components of the scenes: the orbit camera at fixed angles, the short random
// jitter of an object, and the four bound values set per object.
#pragma once

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ObjectRef.h"

namespace plaf {
class GameObject;
}

class SmoothCamera : public plaf::Component {
public:
    plaf::Ref<plaf::GameObject> target;
    plaf::Vector3 targetHeight{0, 0.8f, 0};
    float Distance = 17;
    float x = 0;  // yaw
    float y = 0;  // pitch
    float yMinLimit = 10;
    float yMaxLimit = 80;
    // Settings of the scenes that this component does not read.
    float minDistance = 8, maxDistance = 25, height = 12, heighDamp = 2, rotateDamp = 1;
    float xSpeed = 250, ySpeed = 120, rotY = 0, varianceInDistances = 1, minPinchSpeed = 1;

    // One turn off each end beyond +-360, then clamped to [min, max].
    static float ClampAngle(float angle, float min, float max);

protected:
    void OnLateFrame() override;
};

class CameraShake : public plaf::Component {
public:
    float shakeTime = 0.5f;

    // Starts a jitter of `shakeTime` real seconds unless one runs.
    void OnShake();
    bool Shaking() const { return shakeing; }

protected:
    void OnFrame() override;

private:
    bool shakeing = false;
    double lastshakeTimes = -1;
    float shakeWidth = 0;
    float shakeHeight = 0;
};

class CameraLimit : public plaf::Component {
public:
    float cameraLeft = -160;
    float cameraRight = 160;
    float cameraTop = -40;
    float cameraButtom = 280;
};
