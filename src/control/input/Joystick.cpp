/*
 * Turns screen points of a touch into a knob position on the stick's rim and reports drags and
 * clicks on the event bus. SetAxisPosByMouse fixes the reference centre in the parent's local
 * space, and later drags are measured from it, so it has to come before them. Show and the
 * move-end event bring the knob back to the ring's position, at once or over a short tween.
 */
#include "control/input/Joystick.h"

#include <algorithm>
#include <sstream>

#include "app/MPEventManager.h"
#include "app/MPETypes.h"
#include "app/MathUtils.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/ui/Tween.h"
#include "platform/ui/Widget.h"

namespace {

plaf::Camera* FindUiCamera() {
    plaf::GameObject* object = plaf::GameObject::Find("UICamera");
    return object ? object->GetComponent<plaf::Camera>() : nullptr;
}

} // namespace

void Joystick::Awake() {
    TableForm::Awake();
    // Half the shorter side keeps the knob's path inside the ring: a 200 x 180 widget gives 90.
    // Without a ring widget the radius stays 0 and the knob does not leave the centre.
    if (plaf::GameObject* bk = guiBk.Get())
        if (auto* widget = bk->GetComponent<plaf::Widget>())
            radius = static_cast<float>(std::min(widget->width, widget->height)) * 0.5f;
    uiCamera = plaf::Ref<plaf::Camera>(FindUiCamera());
    isShow = false;
}

plaf::GameObject* Joystick::Parent() const {
    plaf::GameObject* knob = gui.Get();
    return knob ? knob->Parent() : nullptr;
}

plaf::Vector3 Joystick::ScreenPosToLocalPos(const plaf::Vector3& screen) const {
    plaf::Camera* camera = uiCamera.Get();
    const plaf::Vector3 world = camera ? camera->ScreenToWorldPoint(screen) : screen;
    plaf::GameObject* parent = Parent();
    return parent ? parent->GetTransform().InverseTransformPoint(world) : world;
}

// Reverses ScreenPosToLocalPos: scale, then rotation, then the parent's position, then the
// camera's projection. The order matters, since the scale applies along the parent's own axes.
plaf::Vector3 Joystick::LocalPosToScreenPos(const plaf::Vector3& local) const {
    plaf::GameObject* parent = Parent();
    plaf::Vector3 world = local;
    if (parent) {
        const plaf::Transform& t = parent->GetTransform();
        const plaf::Vector3 s = t.LossyScale();
        world = t.Position() + plaf::Rotate(t.Rotation(), {local.x * s.x, local.y * s.y, local.z * s.z});
    }
    plaf::Camera* camera = uiCamera.Get();
    return camera ? camera->WorldToScreenPoint(world) : world;
}

// Only the direction counts, not the drag's length. With radius 90 a direction of (3, 4, 0) puts
// the knob at (54, 72, 0).
void Joystick::PlaceKnob(const plaf::Vector3& direction) {
    if (plaf::GameObject* knob = gui.Get()) knob->GetTransform().SetLocalPosition(MathUtils::Normalized(direction) * radius);
}

bool Joystick::SetAxisPosByMouse(const plaf::Vector3& screen) {
    guiCenter = ScreenPosToLocalPos(screen);
    // The centre was just set to this same point, so the direction is zero and the knob starts in
    // the middle.
    SetJoyPosByMouseDrag(screen);
    return true;
}

plaf::Vector3 Joystick::SetJoyPosByMouseDrag(const plaf::Vector3& screen) {
    PlaceKnob(ScreenPosToLocalPos(screen) - guiCenter);
    if (MPEventManager* bus = MPEventManager::Instance()) bus->AddNewEvent(MPEventArgs(MPETypes::BUFF_HIDE));
    return LocalPosToScreenPos(guiCenter);
}

plaf::Vector3 Joystick::SetJoyPosByMouseClick(const plaf::Vector3& screen) {
    // Measured from the parent's local origin, not from guiCenter as a drag is; the returned point
    // is still guiCenter's.
    PlaceKnob(ScreenPosToLocalPos(screen));
    if (MPEventManager* bus = MPEventManager::Instance()) bus->AddNewEvent(MPEventArgs(MPETypes::ClickRoulette));
    return LocalPosToScreenPos(guiCenter);
}

void Joystick::Show(bool show) {
    if (show == isShow) return;
    plaf::GameObject* knob = gui.Get();
    plaf::GameObject* bk = guiBk.Get();
    if (show) {
        GetGameObject()->SetActive(true);
        if (knob) {
            // A return tween still running would go on moving the knob after it has been placed on
            // the ring.
            if (auto* tween = knob->GetComponent<plaf::TweenPosition>()) tween->SetEnabled(false);
            if (bk) knob->GetTransform().SetPosition(bk->GetTransform().Position());
        }
    } else if (knob && bk) {
        plaf::TweenPosition::Begin(knob, 0, bk->GetTransform().LocalPosition());
    }
    isShow = show;
}

void Joystick::OnMPEventHandler(const MPEventArgs& args) {
    TableForm::OnMPEventHandler(args);
    if (args.Type != MPETypes::EVENT_MOVEEND) return;
    plaf::GameObject* knob = gui.Get();
    plaf::GameObject* bk = guiBk.Get();
    if (knob && bk) plaf::TweenPosition::Begin(knob, kReturnTime, bk->GetTransform().LocalPosition());
}

std::string Joystick::DumpLine() const {
    auto point = [](const plaf::Vector3& p) {
        std::ostringstream text;
        text << "(" << p.x << ", " << p.y << ", " << p.z << ")";
        return text.str();
    };
    const plaf::GameObject* knob = gui.Get();
    std::ostringstream line;
    line << GetGameObject()->Name() << " position=" << point(GetGameObject()->GetTransform().LocalPosition())
         << " radius=" << radius << " knob=" << (knob ? point(knob->GetTransform().LocalPosition()) : "none")
         << (isShow ? " shown" : " hidden") << "\n";
    return line.str();
}
