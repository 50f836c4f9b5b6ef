// The follow camera's effects: the screen and fight shakes, the scripted move, the fade hold
// with its load-finish check, and the fashion-view framing.
#include <cmath>

#include "platform/Camera.h"
#include "platform/FrameDriver.h"
#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "platform/Mathf.h"
#include "platform/Messages.h"
#include "platform/Transform.h"
#include "scene/camera/CameraController.h"
#include "scene/camera/CameraHooks.h"

void CameraController::UpdateShakeScreenSfx(float dt) {
    SShakeScreen& s = m_ShakeScreen;
    if (!s.bOpened) return;
    // A record without a positive half-swing time ends at once (nothing to divide by).
    if (s.curIndex >= 2 * s.count || s.time <= 0) {
        s.bOpened = false;
        m_CameraOffset = {};
        return;
    }
    const float k = std::cos(static_cast<float>(s.curIndex) * 0.5f / static_cast<float>(s.count));
    const float t0 = s.curTime;
    if (s.curIndex % 2 == 0) {
        s.curTime += dt;
        if (s.curTime > s.time) {
            s.curTime = s.time;
            ++s.curIndex;
        }
    } else {
        s.curTime -= dt;
        if (s.curTime < 0) {
            s.curTime = 0;
            ++s.curIndex;
        }
    }
    m_CameraOffset = s.vecDirection * (s.swing * k * t0 / s.time);
}

// Runs in three states: a pull back against the direction, one frame at full swing, then a linear
// decay. Times are in milliseconds and swings in hundredths. With `nPreFrame` 2 and `nPreSwing`
// 50, the pull back lasts 60 ms and stands at -0.25 after 30. OnFrame calls this after the screen
// shake, so its offset replaces that one when both are open.
void CameraController::UpdateShakeFightScreenSfx(float dt) {
    SShakeFightScreen& f = m_ShakeFightScreen;
    if (!f.bOpened) return;
    switch (f.nShakeState) {
    case 0:
        if (f.nPreFrame >= 1) {
            f.nPreCurFrame += dt * 1000;
            if (f.nPreCurFrame <= static_cast<float>(f.nPreFrame) * 30) {
                m_CameraOffset = f.vecDirection *
                                 (f.nPreCurFrame / (static_cast<float>(f.nPreFrame) * -30) * static_cast<float>(f.nPreSwing) / 100);
                return;
            }
        }
        f.nShakeState = 1;
        break;
    case 1:
        m_CameraOffset = f.vecDirection * (static_cast<float>(f.nShakeSwing) / 100);
        f.nPostCurTime = 0;
        f.nShakeState = 2;
        break;
    default:
        // A record without a positive decay time ends at once (nothing to divide by).
        if (f.nPostTime <= 0) {
            f.bOpened = false;
            m_CameraOffset = {};
            return;
        }
        f.nPostCurTime += static_cast<int32_t>(dt * 1000);
        // Holding the time at its end makes the factor below 0, so the last write leaves no offset
        // behind.
        if (f.nPostCurTime > f.nPostTime) {
            f.nPostCurTime = f.nPostTime;
            f.bOpened = false;
            m_CameraOffset = {};
        }
        m_CameraOffset = f.vecDirection * (static_cast<float>(f.nShakeSwing) *
                                           (1 - static_cast<float>(f.nPostCurTime) / static_cast<float>(f.nPostTime)) / 100);
        break;
    }
}

void CameraController::SetMove(plaf::GameObject* toMove, plaf::GameObject* msgAccepter, std::string funInvoke) {
    m_TransToMove = toMove;
    m_MoveGoal = false;
    // Written directly instead of through SetType, so m_Camera_last_type and the velocities keep
    // their values.
    m_Camera_type = Camera_Move;
    m_MsgAccepter = msgAccepter;
    m_FuncInvoke = std::move(funInvoke);
}

void CameraController::SetLookAt(plaf::GameObject* toLook) { m_TransToLook = toLook; }

void CameraController::MoveStep() {
    plaf::GameObject* goal = m_TransToMove.Get();
    if (m_MoveGoal || !goal) return;
    plaf::FrameDriver* driver = plaf::FrameDriver::Instance();
    const float dt = driver ? driver->DeltaTime() : 0;
    const plaf::Vector3 target = goal->GetTransform().Position();
    m_CurCamPos = {plaf::Mathf::SmoothDamp(m_CurCamPos.x, target.x, cameraVelocity.x, 1, dt),
                   plaf::Mathf::SmoothDamp(m_CurCamPos.y, target.y, cameraVelocity.y, 1, dt),
                   plaf::Mathf::SmoothDamp(m_CurCamPos.z, target.z, cameraVelocity.z, 1, dt)};
    m_camFinalPos = m_CurCamPos;
    if (plaf::GameObject* look = m_TransToLook.Get()) m_camFinalPos = look->GetTransform().Position() - m_CurCamPos;
    if (PosEqual(m_CurCamPos, target, 0.1f)) {
        // Set before the message goes out: if the receiver starts another SetMove, its cleared
        // flag is not overwritten. The flag also keeps the message from being sent twice.
        m_MoveGoal = true;
        SendFinishMessage();
    }
}

void CameraController::SendFinishMessage() {
    if (plaf::GameObject* accepter = m_MsgAccepter.Get()) plaf::SendMessage(accepter, m_FuncInvoke, {});
}

void CameraController::OnEffectFinishHanlder() { SendFinishMessage(); }

void CameraController::SetFade(bool fadeInOrOut, plaf::GameObject* msgAccepter, std::string funInvoke) {
    m_fading = true;
    m_fadeInOrOut = fadeInOrOut;
    m_Camera_type = Camera_Fade;
    m_MsgAccepter = msgAccepter;
    m_FuncInvoke = std::move(funInvoke);
}

// Loading counts as finished once an object is followed or more than 33 has passed since creation:
// with a start of 10, that is after 43. The result is kept in m_bFinish, so a later fade no longer
// holds the camera.
bool CameraController::CheckLoadFinish() {
    if (m_bFinish) return true;
    plaf::FrameDriver* driver = plaf::FrameDriver::Instance();
    const double now = driver ? driver->Time() : 0;
    const bool timedOut = now - m_startCheck > 33;
    if (timedOut || m_ObjectFollow) {
        if (mCamera) mCamera->farClipPlane = m_oldFarClipPlane;
        m_bFinish = true;
        return timedOut;  // a followed object: false this once, true from the next call
    }
    return false;
}

// Compares each axis by itself, so with 0.1 a gap of (0.09, 0.09, 0.09) counts as equal although
// its length is about 0.16.
bool CameraController::PosEqual(const plaf::Vector3& p1, const plaf::Vector3& p2, float val) {
    return std::fabs(p1.x - p2.x) < val && std::fabs(p1.y - p2.y) < val && std::fabs(p1.z - p2.z) < val;
}

void CameraController::SetCullingWhenViewFashion() {
    // A switched-off camera keeps its mask; the fashion flag is set either way and affects
    // PositionStep and the yaw in ZoomAndRotateStep.
    if (m_Enable)
        CullingMask(CullingMask() & ~plaf::LayerMask::GetMask({"NpcLayer", "CreatureLayer", "ElfLayer", "PlayerLayer"}));
    mIsFashion = true;
}

void CameraController::ResetCullingAfterViewFashion() {
    if (m_Enable) CullingMask(-1);
    mIsFashion = false;
}

void CameraController::SetCameraToNearViewPos(float dist) {
    m_xAngle = 10;
    plaf::GameObject* hero = AskHook<plaf::GameObject*>(CameraHooks::Get().HeroControllerObject, nullptr);
    if (hero) {
        // Looking against the hero's forward direction shows the hero from the front.
        const plaf::Vector3 back = hero->GetTransform().Forward() * -1;
        m_yAngle = plaf::EulerAngles(plaf::LookRotation(back)).y;
    } else {
        m_yAngle = 0;
    }
    m_CameraTargetDistance = plaf::Mathf::Clamp(dist, 12, s_maxDist);
}
