// The on-screen stick of the local player's touch input: a background ring (guiBk) and a
// knob (gui) that sits on the ring's rim in the drag direction. A window outside the window
// stacks, made from the "Joystick" template by TouchInput::Init. Main thread only.
#pragma once

#include <string>

#include "platform/Math.h"
#include "platform/ObjectRef.h"
#include "ui/TableForm.h"

namespace plaf {
class Camera;
class GameObject;
}

class Joystick : public CodeShare::TableForm {
public:
    static constexpr float kReturnTime = 0.15f;

    // Screen pixels to the joystick parent's local space, and back.
    plaf::Vector3 ScreenPosToLocalPos(const plaf::Vector3& screen) const;
    plaf::Vector3 LocalPosToScreenPos(const plaf::Vector3& local) const;
    // The steering touch's reference point becomes `screen`; the knob follows; true.
    bool SetAxisPosByMouse(const plaf::Vector3& screen);
    // The knob at `radius` from the centre toward `screen` (at the centre for no drag);
    // raises BUFF_HIDE; the screen point of the centre.
    plaf::Vector3 SetJoyPosByMouseDrag(const plaf::Vector3& screen);
    // The knob on the rim toward the local point of `screen`; raises ClickRoulette.
    plaf::Vector3 SetJoyPosByMouseClick(const plaf::Vector3& screen);
    const plaf::Vector3& GetCenterPos() const { return guiCenter; }
    void Show(bool show);
    bool IsShow() const { return isShow; }
    float Radius() const { return radius; }
    plaf::GameObject* Knob() const { return gui.Get(); }
    // The window dump's line: the window's name and local position, the radius, the knob's
    // local position and whether the stick shows.
    std::string DumpLine() const;

    void OnMPEventHandler(const MPEventArgs& args) override;

    plaf::Ref<plaf::GameObject> guiBk;  // the background ring's texture object
    plaf::Ref<plaf::GameObject> gui;    // the knob's texture object

protected:
    void Awake() override;

private:
    plaf::GameObject* Parent() const;
    void PlaceKnob(const plaf::Vector3& direction);

    float radius = 0;
    plaf::Vector3 guiCenter;
    bool isShow = false;
    plaf::Ref<plaf::Camera> uiCamera;
};
