// A held joystick for tests and the launcher: while held, every frame sets the movement's
// move vector to the direction times the real speed (entering the run state); releasing
// sets the zero vector at once.
#pragma once

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ObjectRef.h"

class MovementComponent;

class JoystickDrive : public plaf::Component {
public:
    void Bind(MovementComponent* movement);
    // `direction` is flattened and normalised; a zero direction releases.
    void Hold(const plaf::Vector3& direction);
    void Release();
    bool IsHeld() const { return mHeld; }

protected:
    void OnFrame() override;

private:
    void Apply();

    plaf::Ref<MovementComponent> mMovement;
    plaf::Vector3 mDirection{};
    bool mHeld = false;
};
