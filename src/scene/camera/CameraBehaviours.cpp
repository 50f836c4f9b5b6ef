/*
 * Moves objects by script: SmoothCamera places itself around its target in the late frame step,
 * while CameraShake is started by OnShake and then jitters its object in OnFrame until its time is
 * up.
 */
#include "scene/camera/CameraBehaviours.h"

#include "platform/FrameDriver.h"
#include "platform/GameObject.h"
#include "platform/Mathf.h"
#include "platform/Random.h"
#include "platform/Screen.h"
#include "platform/Transform.h"

namespace {
double RealTimeSinceStart() {
    plaf::FrameDriver* driver = plaf::FrameDriver::Instance();
    return driver ? driver->UnscaledTime() : 0;
}
} // namespace

float SmoothCamera::ClampAngle(float angle, float min, float max) {
    // With limits 10 and 80, 400 becomes 40 and stays; 725 becomes 365 and is clamped to 80.
    if (angle < -360) angle += 360;
    if (angle > 360) angle -= 360;
    return plaf::Mathf::Clamp(angle, min, max);
}

void SmoothCamera::OnLateFrame() {
    plaf::GameObject* t = target.Get();
    if (!t) return;
    // The clamped pitch is stored back, so y never drifts beyond its limits between frames.
    y = ClampAngle(y, yMinLimit, yMaxLimit);
    const plaf::Quaternion r = plaf::Euler(y, x, 0);
    GetTransform().SetRotation(r);
    GetTransform().SetPosition(t->GetTransform().Position() - plaf::Rotate(r, {0, 0, 1}) * Distance + targetHeight);
}

void CameraShake::OnShake() {
    // A call during a running jitter does not extend it.
    if (shakeing) return;
    shakeing = true;
    lastshakeTimes = RealTimeSinceStart();
}

void CameraShake::OnFrame() {
    if (!shakeing) return;
    if (RealTimeSinceStart() < lastshakeTimes + shakeTime) {
        const plaf::Resolution screen = plaf::Screen::CurrentResolution();
        // A 1920 by 1080 screen gives steps of up to about 0.27 and 0.22 units.
        shakeWidth = static_cast<float>(screen.width) / 7000;
        shakeHeight = static_cast<float>(screen.height) / 5000;
        const plaf::Vector3 step{plaf::Random::Range(-shakeWidth, shakeWidth), 0,
                                 plaf::Random::Range(-shakeHeight, shakeHeight)};
        GetTransform().SetPosition(GetTransform().Position() + step);
    } else {
        shakeing = false;
    }
}
