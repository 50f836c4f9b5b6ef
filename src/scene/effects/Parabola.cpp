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
    const plaf::Vector3 toTarget = targetPosition - t.Position();
    t.SetRotation(plaf::LookRotation(toTarget));
    float d = toTarget.Magnitude();
    const float share = distanceToTarget > 0 ? std::min(1.0f, d / distanceToTarget) : 0;
    const float pitch = plaf::Mathf::Clamp(-(share * kLaunchPitch), -kMaxPitch, kMaxPitch);
    t.SetRotation(plaf::Multiply(t.Rotation(), plaf::Euler(pitch, 0, 0)));
    d = (targetPosition - t.Position()).Magnitude();
    if (d < kArrival) {
        t.SetRotation({});
        isMove = false;
    }
    const float step = std::min(speed * plaf::Time::DeltaTime(), d);
    t.SetPosition(t.Position() + t.Forward() * step);
}
