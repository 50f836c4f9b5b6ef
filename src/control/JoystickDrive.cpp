/*
 * Turns a held direction into a move vector: Hold stores the unit direction and applies it at
 * once, OnFrame repeats it so that a changed speed is picked up, and Release sends the zero vector
 * once.
 */
#include "control/JoystickDrive.h"

#include "control/MovementComponent.h"

void JoystickDrive::Bind(MovementComponent* movement) { mMovement = plaf::Ref<MovementComponent>(movement); }

void JoystickDrive::Hold(const plaf::Vector3& direction) {
    const plaf::Vector3 flat{direction.x, 0, direction.z};
    const float length = flat.Magnitude();
    if (length == 0) {
        Release();
        return;
    }
    // With (3, 5, 4) the flat length is 5 and the result (0.6, 0, 0.8).
    mDirection = flat * (1.0f / length);
    mHeld = true;
    Apply();
}

void JoystickDrive::Release() {
    if (!mHeld) return;
    mHeld = false;
    if (MovementComponent* movement = mMovement.Get()) movement->SetMoveDis({}, true);
}

void JoystickDrive::OnFrame() {
    if (mHeld) Apply();
}

void JoystickDrive::Apply() {
    if (MovementComponent* movement = mMovement.Get()) movement->SetMoveDis(mDirection * movement->GetRealSpeed(), true);
}
