// The local player's touch input, owned by its controller: the device's touches become six
// named gesture messages to processGO ("MouseDown", "MouseMove", "MouseUp", "MouseClick"
// with a screen position or drag; "MouseRotate" with a one-frame drag; "MouseScale" with the
// change of the pinch distance). A touch that starts inside the move region steers through
// the on-screen joystick; elsewhere one finger rotates and two pinch. A plain object, stepped
// by the player controller. Main thread only.
#pragma once

#include <array>
#include <cstdint>

#include "platform/Input.h"
#include "platform/Math.h"
#include "platform/ObjectRef.h"

class Joystick;
namespace plaf {
class Camera;
class GameObject;
}

class TouchInput {
public:
    static constexpr int s_MaxTouchCount = 5;
    static constexpr float kTapTime = 0.3f;
    // Where TouchInput::Init puts the "Joystick" window, in UI units.
    static constexpr plaf::Vector3 kJoystickPosition{-698, -257, 0};

    enum TouchPurposeEnum { TP_None = 0, TP_Move = 1, TP_Rotate = 2 };
    struct TouchPurpose {
        TouchPurposeEnum purpose = TP_None;
        plaf::Vector3 lastPos;         // screen pixels
        plaf::Vector3 pressedViewPos;  // viewport units
        plaf::Vector3 tempDelta;       // screen pixels
        float pressTime = 0;           // real seconds since start-up
        bool hasMoved = false;
        void Clear() { *this = TouchPurpose{}; }
    };

    TouchInput() = default;
    TouchInput(const TouchInput&) = delete;
    TouchInput& operator=(const TouchInput&) = delete;

    // The UI camera (the object "UICamera"), and with isShowJoy the joystick window.
    void Init();
    // Once a frame: the touches, unless disabled or a cutscene or transport plays.
    void Update();
    bool Enable() const { return m_Enable; }
    // The same value does nothing; false releases through ResetInput.
    void Enable(bool enable);
    // A release at (0, 0, 0); the finger slots stay as they are.
    void ResetInput();
    // Destroys the joystick window.
    void Destroy();
    Joystick* GetJoystick() const { return joystick.Get(); }
    bool IsInMoveRegion(const plaf::Vector3& viewPos) const {
        return viewPos.x <= MouseMoveRegion.x && viewPos.y <= MouseMoveRegion.y;
    }

    void UpdateTouchInput();
    void CheckMoveTouch(const plaf::Vector3& viewPos, const plaf::Vector3& screenPos, int fingerId,
                        plaf::Input::TouchPhase phase);
    void CheckCurFrameScreenScale();
    const TouchPurpose& Slot(int fingerId) const { return m_touchPurpose[static_cast<size_t>(fingerId)]; }

    plaf::Ref<plaf::GameObject> processGO;
    float movethreshold = 0.015f;
    bool isShowJoy = false;
    plaf::Ref<plaf::Camera> m_UICamera;
    plaf::Ref<Joystick> joystick;
    bool m_bCanMove = false;
    plaf::Vector2 MouseMoveRegion{0.25f, 1.0f};

private:
    void MouseDown(const plaf::Vector3& screen);
    void MouseMove(const plaf::Vector3& delta);
    void MouseUp(const plaf::Vector3& screen);
    void MouseClick(const plaf::Vector3& screen);
    void MouseRotate(const plaf::Vector3& delta);
    void MouseScale(float change);
    plaf::Vector3 ToViewport(const plaf::Vector3& screen) const;

    std::array<TouchPurpose, s_MaxTouchCount> m_touchPurpose{};
    bool m_Enable = true;
    std::array<int, 2> rotateTouchIds{};
};
