/*
 * Turns a model by pointer drags in two ways. PanelWithMouse adds each drag step to the target's
 * current yaw, while PanWithMouse works out an offset from the screen centre and applies it to the
 * rotation saved on the first frame. Without a target, drags do nothing.
 */
#include "ui/widgets/PanelWithMouse.h"

#include <algorithm>
#include <cmath>

#include "platform/DeviceInfo.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"

void PanelWithMouse::OnEnabled() {
    plaf::GameObject* go = target.Get();
    if (!go) return;
    float yaw = go->GetTransform().LocalEulerAngles().y;
    // Brings the yaw into the signed range around 0: 350 becomes -10, while 180 stays 180.
    fRotateAngles = yaw > 180 ? yaw - 360 : yaw;
}

void PanelWithMouse::OnDrag(const plaf::Vector2& delta) {
    plaf::GameObject* go = target.Get();
    if (!go) return;
    plaf::Transform& t = go->GetTransform();
    plaf::Vector3 euler = t.LocalEulerAngles();
    euler.y -= delta.x;
    t.SetLocalEulerAngles(euler);
    fRotateAngles -= delta.x;
    // Only the counter restarts; the target keeps its rotation.
    if (std::fabs(fRotateAngles) >= 36000) fRotateAngles = 0;
}

void PanelWithMouse::OnDisabled() {
    if (plaf::GameObject* go = target.Get()) go->GetTransform().SetLocalEulerAngles({0, 180, 0});
}

void PanWithMouse::OnFirstFrame() {
    if (plaf::GameObject* go = target.Get()) mStart = go->GetTransform().LocalRotation();
}

void PanWithMouse::OnDrag(const plaf::Vector2& pointer) {
    plaf::GameObject* go = target.Get();
    if (!go) return;
    // Keeps the divisions by range below away from zero.
    if (range < 0.1f) range = 0.1f;
    const auto& device = plaf::DeviceInfo::Current();
    const float halfW = static_cast<float>(device.screenWidth) * 0.5f;
    const float halfH = static_cast<float>(device.screenHeight) * 0.5f;
    if (halfW <= 0 || halfH <= 0) return;
    // On a screen 1000 wide with range 0.5, a pointer at 750 already gives the full 1.
    const float x = std::clamp((pointer.x - halfW) / halfW / range, -1.0f, 1.0f);
    const float y = std::clamp((pointer.y - halfH) / halfH / range, -1.0f, 1.0f);
    // The share of the remaining way covered by this call: 0.32 at 0.016 s, all of it from 0.05 s
    // on.
    const float f = std::clamp(plaf::Time::UnscaledDeltaTime() * 20.0f, 0.0f, 1.0f);
    mRot.x += (x - mRot.x) * f;
    mRot.y += (y - mRot.y) * f;
    go->GetTransform().SetLocalRotation(plaf::Multiply(mStart, plaf::Euler(-mRot.y * degrees.y, -mRot.x * degrees.x, 0)));
}
