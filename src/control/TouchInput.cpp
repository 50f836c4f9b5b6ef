/*
 * Turns the device's touches into gesture messages for processGO. Each frame Update runs its
 * gates, UpdateTouchInput feeds every accepted touch to CheckMoveTouch, and
 * CheckCurFrameScreenScale then reads the result. The two steps share the finger slots: a slot
 * gets its purpose when a touch begins, keeps it until the touch ends, and for rotation carries
 * the latest drag in tempDelta. Move touches send their messages at once, while rotate touches
 * wait for the second step, because only there is it known whether one finger rotates or two
 * pinch.
 */
#include "control/TouchInput.h"

#include <cmath>

#include "app/AppGame.h"
#include "control/input/Joystick.h"
#include "control/input/TouchInputHooks.h"
#include "platform/Camera.h"
#include "platform/DeviceInfo.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Messages.h"
#include "platform/Time.h"
#include "platform/ui/UiCamera.h"
#include "platform/ui/UiTools.h"
#include "scene/CutSceneManager.h"
#include "ui/FormManager.h"
#include "ui/FormPool.h"

namespace {

// Real time, the same clock for press and release, so their difference can be compared with
// kTapTime.
float TouchInputNow() { return static_cast<float>(plaf::Time::RealtimeSinceStartup()); }

// The z part is left out: distances are measured on the screen plane only.
float Length2D(const plaf::Vector3& v) { return std::sqrt(v.x * v.x + v.y * v.y); }

} // namespace

void TouchInput::Init() {
    // A camera that is already set is kept. If none is found the reference stays empty and
    // ToViewport falls back to the screen size.
    if (!m_UICamera.Get())
        if (plaf::GameObject* object = plaf::GameObject::Find("UICamera"))
            m_UICamera = plaf::Ref<plaf::Camera>(object->GetComponent<plaf::Camera>());
    if (!isShowJoy) return;
    CodeShare::FormManager* forms = CodeShare::FormManager::Instance();
    if (!forms) {
        plaf::Log::Warning("TouchInput: no window manager for the joystick");
        return;
    }
    plaf::GameObject* copy = CodeShare::CopyTemplate(CodeShare::FormManager::LoadTemplate("Joystick"));
    if (!copy) {
        plaf::Log::Error("TouchInput: no \"Joystick\" window template");
        return;
    }
    copy->SetParent(forms->QueryRoot(), false);
    copy->SetName("Joystick");
    // Scale and position are local, so they are set once the window hangs under the root.
    copy->GetTransform().SetLocalScale({1, 1, 1});
    copy->GetTransform().SetLocalPosition(kJoystickPosition);
    joystick = plaf::Ref<Joystick>(copy->GetComponent<Joystick>());
    plaf::UiTools::SetActive(copy, true);
}

void TouchInput::Update() {
    if (!m_Enable) return;
    if (CutSceneManager::IsPlayOrLoadCutScene()) return;
    if (AskHook(TouchInputHooks::Get().IsTransportPlaying, false)) return;
    UpdateTouchInput();
}

void TouchInput::Enable(bool enable) {
    if (enable == m_Enable) return;
    m_Enable = enable;
    if (!enable) ResetInput();
}

void TouchInput::ResetInput() { MouseUp({0, 0, 0}); }

void TouchInput::Destroy() {
    if (Joystick* stick = joystick.Get()) plaf::GameObject::Destroy(stick->GetGameObject());
    // The reference is emptied too, so GetJoystick gives null from here on and a second Destroy
    // does nothing.
    joystick = {};
}

// Screen pixels to fractions of the screen. Without a camera the screen size divides them: x 480
// on a width of 1920 gives 0.25, just inside the default move region. A size of zero or less
// counts as 1, which avoids a division by zero.
plaf::Vector3 TouchInput::ToViewport(const plaf::Vector3& screen) const {
    if (plaf::Camera* camera = m_UICamera.Get()) return camera->ScreenToViewportPoint(screen);
    const plaf::DeviceInfo& device = plaf::DeviceInfo::Current();
    const float w = device.screenWidth > 0 ? static_cast<float>(device.screenWidth) : 1.0f;
    const float h = device.screenHeight > 0 ? static_cast<float>(device.screenHeight) : 1.0f;
    return {screen.x / w, screen.y / h, screen.z};
}

void TouchInput::UpdateTouchInput() {
    AppGame* game = AppGame::Instance();
    // While the map is frozen no touch is read and no gesture is sent.
    if (game && game->m_MapFreezeTime > 0) return;
    const int count = plaf::Input::TouchCount();
    if (count <= 0) return;
    for (int i = 0; i < count && i < s_MaxTouchCount; ++i) {
        const plaf::Input::Touch touch = plaf::Input::GetTouch(i);
        CheckMoveTouch(ToViewport(touch.position), touch.position, touch.fingerId, touch.phase);
    }
    // Runs after the loop so that both fingers of a pinch have this frame's positions before the
    // distance is taken.
    CheckCurFrameScreenScale();
}

void TouchInput::CheckMoveTouch(const plaf::Vector3& viewPos, const plaf::Vector3& screenPos, int fingerId,
                                plaf::Input::TouchPhase phase) {
    using Phase = plaf::Input::TouchPhase;
    // The finger id, not the index in this frame's touch list, picks the slot, so a finger keeps
    // its slot when another one lifts. Ids outside the array are ignored.
    if (fingerId < 0 || fingerId >= s_MaxTouchCount) return;
    TouchPurpose& slot = m_touchPurpose[static_cast<size_t>(fingerId)];
    switch (phase) {
    case Phase::Ended:
    case Phase::Canceled:
        // The release goes out before a possible click, so a short tap in the move region sends
        // MouseUp and then MouseClick.
        if (slot.purpose == TP_Move) MouseUp(screenPos);
        // A touch that began over a widget never got a purpose (nor a press time): no tap.
        if (slot.purpose != TP_None && TouchInputNow() - slot.pressTime < kTapTime && !slot.hasMoved) MouseClick(screenPos);
        // Clearing frees the slot; a new touch with this id is only accepted while the purpose is
        // TP_None.
        slot.Clear();
        return;
    case Phase::Moved: {
        const plaf::Vector3 travel = viewPos - slot.pressedViewPos;
        // Jitter below the threshold does not count as a drag and still allows a tap. With 0.015
        // on a width of 1920 a sideways move needs about 29 pixels. Once hasMoved is set, even the
        // smallest step passes.
        if (!slot.hasMoved && Length2D(travel) < movethreshold) return;
        if (slot.purpose == TP_Move) {
            if (Joystick* stick = joystick.Get()) {
                stick->Show(true);
                // The drag is measured from the point the joystick returns. Without a joystick
                // lastPos stays at the press point, so the message carries the whole drag since
                // the press.
                slot.lastPos = stick->SetJoyPosByMouseDrag(screenPos);
            }
            MouseMove(screenPos - slot.lastPos);
        } else if (slot.purpose == TP_Rotate) {
            // Only recorded here; CheckCurFrameScreenScale sends it. The first step past the
            // threshold still has the press point in lastPos, so it includes the travel held back
            // until then.
            slot.tempDelta = screenPos - slot.lastPos;
            slot.lastPos = screenPos;
        }
        slot.hasMoved = true;
        return;
    }
    case Phase::Stationary:
        return;
    case Phase::Began:
        break;
    }
    if (slot.purpose != TP_None) return;
    // The touch counts only if the hovered object is the generic event handler; over any other
    // object the slot keeps TP_None and sends neither drag nor tap.
    if (plaf::UiCamera::HoveredObject() != plaf::UiCamera::GenericEventHandler()) return;
    slot.lastPos = screenPos;
    slot.pressTime = TouchInputNow();
    slot.pressedViewPos = viewPos;
    if (IsInMoveRegion(viewPos)) {
        slot.purpose = TP_Move;
        if (Joystick* stick = joystick.Get()) stick->SetAxisPosByMouse(screenPos);
        MouseDown(screenPos);
    } else {
        slot.purpose = TP_Rotate;
        slot.tempDelta = {};
    }
    RunHook(TouchInputHooks::Get().FoldMainViewMenu);
}

// Collects the rotating fingers by ascending id. The first two are used; further ones only raise
// the count.
void TouchInput::CheckCurFrameScreenScale() {
    int rotating = 0;
    for (int id = 0; id < s_MaxTouchCount; ++id) {
        if (m_touchPurpose[static_cast<size_t>(id)].purpose != TP_Rotate) continue;
        if (rotating < 2) rotateTouchIds[static_cast<size_t>(rotating)] = id;
        ++rotating;
    }
    if (rotating == 1) {
        TouchPurpose& slot = m_touchPurpose[static_cast<size_t>(rotateTouchIds[0])];
        if (slot.tempDelta != plaf::Vector3{}) {
            MouseRotate(slot.tempDelta);
            slot.tempDelta = {};
        }
    } else if (rotating >= 2) {
        TouchPurpose& a = m_touchPurpose[static_cast<size_t>(rotateTouchIds[0])];
        TouchPurpose& b = m_touchPurpose[static_cast<size_t>(rotateTouchIds[1])];
        if (a.tempDelta == plaf::Vector3{} && b.tempDelta == plaf::Vector3{}) return;
        const float current = Length2D(a.lastPos - b.lastPos);
        // Taking each drag off its last position gives the earlier distance. If one finger goes
        // from x 490 to 500 while the other rests at 300, the distance grows from 190 to 200 and
        // the message carries 10.
        const float previous = Length2D((a.lastPos - a.tempDelta) - (b.lastPos - b.tempDelta));
        MouseScale(current - previous);
        // Sent once: a resting pinch sends nothing more.
        a.tempDelta = {};
        b.tempDelta = {};
    }
}

void TouchInput::MouseDown(const plaf::Vector3& screen) { plaf::SendMessage(processGO.Get(), "MouseDown", screen); }
void TouchInput::MouseMove(const plaf::Vector3& delta) { plaf::SendMessage(processGO.Get(), "MouseMove", delta); }
// Serves a lifted move finger as well as ResetInput, so a forced release hides the joystick too.
void TouchInput::MouseUp(const plaf::Vector3& screen) {
    m_bCanMove = false;
    if (Joystick* stick = joystick.Get()) stick->Show(false);
    plaf::SendMessage(processGO.Get(), "MouseUp", screen);
}
void TouchInput::MouseClick(const plaf::Vector3& screen) { plaf::SendMessage(processGO.Get(), "MouseClick", screen); }
void TouchInput::MouseRotate(const plaf::Vector3& delta) { plaf::SendMessage(processGO.Get(), "MouseRotate", delta); }
void TouchInput::MouseScale(float change) { plaf::SendMessage(processGO.Get(), "MouseScale", change); }
