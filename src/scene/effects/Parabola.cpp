/*
 * Run measures the starting distance and starts Shoot, which waits and then calls Step once per
 * frame while isMove holds. Step turns the object through TurnForArcFlight and moves it along its
 * own forward axis, so the arc comes from the changing pitch alone.
 */
#include "scene/effects/Parabola.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/Mathf.h"
#include "platform/Time.h"
#include "platform/Transform.h"

namespace {
constexpr float kArrival = 0.5f;
constexpr float kLaunchPitch = 45;
constexpr float kMaxPitch = 42;
}

float TurnForArcFlight(plaf::Transform& t, const plaf::Vector3& aim, float startDistance) {
    // Looking straight at the aim first drops the tilt of the last frame, so pitches do not add
    // up.
    t.SetRotation(plaf::LookRotation(aim - t.Position()));
    const float d = (aim - t.Position()).Magnitude();
    const float share = startDistance > 0 ? std::min(1.0f, d / startDistance) : 0;
    // With a start distance of 20, d = 20 gives -45, clamped to -42, and d = 10 gives -22.5.
    const float pitch = plaf::Mathf::Clamp(-(share * kLaunchPitch), -kMaxPitch, kMaxPitch);
    t.SetRotation(plaf::Multiply(t.Rotation(), plaf::Euler(pitch, 0, 0)));
    return d;
}

void Parabola::Run(float t) {
    if (!GetGameObject()) return;
    distanceToTarget = (targetPosition - GetGameObject()->GetTransform().Position()).Magnitude();
    StartTask(Shoot(t));
}

plaf::Task Parabola::Shoot(float t) {
    co_await plaf::WaitSeconds{t};
    while (isMove) {
        if (!GetGameObject() || GetGameObject()->IsBeingDestroyed()) {
            isMove = false;
            StopAllTasks();
            co_return;
        }
        Step();
        co_await plaf::NextFrame{};
    }
}

void Parabola::Step() {
    plaf::Transform& t = GetGameObject()->GetTransform();
    const float d = TurnForArcFlight(t, targetPosition, distanceToTarget);
    if (d < kArrival) {
        t.SetRotation({});
        isMove = false;
    }
    // The step is limited to the distance left: at speed 20 a frame of 0.1 s would cover 2, but
    // with d = 1.5 it covers 1.5.
    const float step = std::min(speed * plaf::Time::DeltaTime(), d);
    t.SetPosition(t.Position() + t.Forward() * step);
}
