// Turns a wheel of skill buttons between 0 and 82 degrees when the player swipes across a
// screen rectangle (marked by four objects). A swipe of more than 50 pixels that starts in
// the rectangle turns the wheel 15 degrees a frame until it reaches a limit; its direction
// decides which way. The buttons on the wheel stay upright.
#pragma once

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ObjectRef.h"
#include "platform/ui/Pointer.h"

namespace plaf {
class Camera;
class GameObject;
}

class RotateSkill : public plaf::Component, public plaf::UiPointerHandler {
public:
    static constexpr float kSwipeDistance = 50.0f;  // pixels, to be exceeded
    static constexpr float kStepDegrees = 15.0f;
    static constexpr float kTurnedDegrees = 82.0f;

    // The wheel; its children are the buttons.
    plaf::Ref<plaf::GameObject> m_Parent;
    // Markers of the swipe rectangle.
    plaf::Ref<plaf::GameObject> Top, Bottom, Left, Right;
    plaf::Ref<plaf::Camera> m_Camera;  // the UI camera
    plaf::Vector2 m_StartPos{}, m_EndPos{};
    float m_Top = 0, m_Bottom = 0, m_Left = 0, m_Right = 0;
    bool m_IsRotate = false;
    int m_Dir = 0;

    // Strictly inside the rectangle.
    bool IsCanDrag(const plaf::Vector2& pos) const;

    void OnPointerDown(const plaf::Vector2& position) override;
    void OnPointerMove(const plaf::Vector2& position) override;
    void OnPointerDrag(const plaf::Vector2& position) override;
    void OnPointerUp(const plaf::Vector2& position) override { (void)position; }

protected:
    void OnEnabled() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisabled() override;

private:
    void Track(const plaf::Vector2& position);
    void Turn();
};
