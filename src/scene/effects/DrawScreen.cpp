/*
 * Turns held-button mouse movement into fixed steps of overlay alpha. OnFrame passes only the
 * sign-bearing horizontal axis to Rub, and judge, moved there, decides which event is posted once
 * the button is up.
 */
#include "scene/effects/DrawScreen.h"

#include "app/MPEventManager.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/ui/Widget.h"

void DrawScreen::SetOverlayAlpha(uint8_t alpha) {
    plaf::Sprite* sprite = GetGameObject()->GetComponent<plaf::Sprite>();
    if (!sprite) return;
    constexpr float kByte = 1.0f / 255;
    sprite->color = {kByte, kByte, kByte, alpha * kByte};
    sprite->MarkAsChanged();
}

void DrawScreen::ResetUI() {
    SetOverlayAlpha(kUntouched);
    xCor = kUntouched;
    detection = true;
    judge = kUntouched;
    distance = kStep;
    fx = 0;
    last = 0;
}

void DrawScreen::OnFrame() {
    if (!detection) return;
    if (!plaf::Input::GetMouseButton(0)) {
        if (judge == kRubbedAway) {
            MPEventManager::Post(MPETypes::REFRESHIMAGE);
        } else {
            ResetUI();
            MPEventManager::Post(MPETypes::RESETUI);
        }
        return;
    }
    const float a = plaf::Input::GetAxis("Mouse X");
    (void)plaf::Input::GetAxis("Mouse Y");
    if (a != 0) Rub(a);
}

void DrawScreen::Rub(float movement) {
    const bool rightward = movement > 0;
    const int way = rightward ? 1 : 2;
    int step;
    if (fx == 0) {
        fx = 1;
        last = way;
        step = rightward ? kStep : distance;
    } else {
        // The size of the movement does not matter, only its direction compared with the chosen
        // one.
        step = last == way ? kStep : -kStep;
    }
    distance = step;
    const int next = judge - step;
    // Steps that would leave the range are dropped: 13 steps take 200 to 5, and a 14th would give
    // -10.
    if (next >= 0 && next <= kUntouched) {
        SetOverlayAlpha(xCor);
        xCor = static_cast<uint8_t>(xCor - step);
        judge = next;
    }
    // Rubbing all the way back to 200 frees the direction, so the next drag may choose either
    // side.
    if (judge == kUntouched && last != way) {
        fx = 0;
        last = 0;
        distance = kStep;
    }
}
