/*
 * Turns a set of panels when the mouse is dragged sideways over the control area. OnFrame detects
 * the swipe and RotateSkill starts a turn for each live panel; Advance then moves the turns frame
 * by frame until they end. While isRotate is set no new swipe is taken, and the end of a turn
 * clears it.
 */
#include "combat/skillbook/skillscrollscr.h"

#include <cmath>

#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiCamera.h"

void skillscrollscr::OnFrame() {
    // Turns started in earlier frames take their step after the swipe check, so a swipe in
    // the frame a turn ends is still ignored.
    const size_t running = mTurns.size();
    plaf::GameObject* area = addressControl.Get();
    const bool over = area && plaf::UiCamera::HoveredObject() == area;
    if (over) OnPressItem();
    if (press && !isRotate && plaf::Input::GetMouseButton(0) && over &&
        std::fabs(plaf::Input::GetAxis("Mouse X")) > kSwipeThreshold)
        isdown = true;
    if (isdown) {
        isdown = false;
        RotateSkill();
        press = false;
        isRotate = true;
    }
    const float deltaTime = plaf::Time::DeltaTime();
    size_t kept = 0;
    // Finished turns are dropped by moving the kept ones forward in place. Turns at or past
    // running were started in this frame and already took their first step in StartTurn, so they
    // are kept without a second one.
    for (size_t i = 0; i < mTurns.size(); ++i) {
        if (i < running && !Advance(mTurns[i], deltaTime)) continue;
        if (kept != i) mTurns[kept] = mTurns[i];
        ++kept;
    }
    mTurns.resize(kept);
}

void skillscrollscr::RotateSkill() {
    const float deltaTime = plaf::Time::DeltaTime();
    for (const plaf::Ref<plaf::GameObject>& ref : gameObjects) {
        plaf::GameObject* panel = ref.Get();
        if (!panel) continue;
        // A panel with a y angle below 1 counts as facing front; it turns by kTurnDegrees and is
        // switched off, while the others turn back and are switched on. Its release messages are
        // sent before that switch.
        const bool facesFront = panel->GetTransform().LocalEulerAngles().y < 1.0f;
        StartTurn(panel, facesFront ? kTurnDegrees : -kTurnDegrees, deltaTime);
        for (plaf::ButtonMessage* button : panel->GetComponentsInChildren<plaf::ButtonMessage>()) {
            if (button->trigger != plaf::ButtonMessage::Trigger::OnRelease || button->functionName.empty()) continue;
            plaf::GameObject* target = button->target.Get() ? button->target.Get() : button->GetGameObject();
            plaf::SendUiMessage(target, button->functionName, button->GetGameObject());
        }
        panel->SetActive(!facesFront);
    }
}

void skillscrollscr::StartTurn(plaf::GameObject* panel, float angle, float deltaTime) {
    Turn turn;
    turn.panel = plaf::Ref<plaf::GameObject>(panel);
    turn.angle = angle;
    turn.duration = kTurnSeconds;
    turn.speed = angle / kTurnSeconds;
    // The turn takes its first step at once, as a routine runs up to its first wait.
    if (Advance(turn, deltaTime)) mTurns.push_back(turn);
}

bool skillscrollscr::Advance(Turn& turn, float deltaTime) {
    plaf::GameObject* panel = turn.panel.Get();
    if (!panel) return false;
    plaf::Transform& transform = panel->GetTransform();
    auto rotate = [&](float degrees) {
        transform.SetLocalRotation(plaf::Multiply(transform.LocalRotation(), plaf::AngleAxis(degrees, turn.axis)));
    };
    if (turn.elapsed < turn.duration) {
        turn.elapsed += deltaTime;
        rotate(turn.speed * deltaTime);
        return true;
    }
    // Takes back the overshoot of the last step. At 100 degrees a second for 0.5 seconds, steps
    // adding up to 0.6 seconds have turned 60 degrees, so 10 are taken off and exactly 50 remain.
    rotate(-(turn.elapsed - turn.duration) * turn.speed);
    isRotate = false;
    return false;
}
