/*
 * Moves one real camera by keeping two poses, a current one and a final one, each with a position,
 * a direction and a field of view. Choosing a view reads its reference object into the final pose,
 * then either copies it to the current pose at once or fixes the speeds for a glide from where the
 * camera stands. The frame step advances the current pose and writes it to the camera. It does
 * nothing until the first-frame step has found a main camera.
 */
#include "frontend/LoginCameraContoller.h"

#include <cmath>

#include "platform/ComponentFactory.h"
#include "platform/GameObject.h"
#include "platform/Mathf.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "scene/streaming/CameraWeather.h"

namespace {
constexpr float kRainOnSeconds = 0.33f;
constexpr float kRainOffSeconds = 3;
constexpr float kPositionEpsilon = 0.001f;
constexpr float kFovEpsilon = 0.1f;

// Moves `value` towards `target` by `step`, landing on it when the step reaches it.
float Approach(float value, float target, float step) {
    const float diff = target - value;
    if (step >= std::fabs(diff)) return target;
    return value + (diff > 0 ? step : -step);
}
} // namespace

void LoginCameraContoller::OnFirstFrame() {
    m_mainCamera = plaf::Ref<plaf::Camera>(plaf::Camera::Main());
    // The reference objects are switched off so that their own cameras do not render; SetCurCamera
    // still reads their transforms and field of view.
    if (plaf::GameObject* view = m_characterCamera.Get()) view->SetActive(false);
    if (plaf::GameObject* view = m_loginCamera.Get()) view->SetActive(false);
    plaf::Camera* camera = m_mainCamera.Get();
    if (!camera) return;
    plaf::GameObject* go = camera->GetGameObject();
    CameraWeather* weather = go->GetComponent<CameraWeather>();
    if (!weather) weather = go->AddComponent<CameraWeather>();
    m_CameraWeather = plaf::Ref<CameraWeather>(weather);
    SetCurCamera(m_CurCameraIndex, true);
}

void LoginCameraContoller::SetCurCamera(int32_t camIndex, bool imm) {
    m_CurCameraIndex = camIndex;
    // An index other than 0 or 1 is stored but selects no view, so the camera and the rain stay as
    // they are.
    plaf::GameObject* view = camIndex == 1 ? m_characterCamera.Get() : camIndex == 0 ? m_loginCamera.Get() : nullptr;
    if (!view) return;
    const plaf::Camera* viewCamera = view->GetComponent<plaf::Camera>();
    SetCameraPosDir(view->GetTransform().Position(), view->GetTransform().Forward(),
                    viewCamera ? viewCamera->fieldOfView : m_CurFov, imm);
    if (CameraWeather* weather = m_CameraWeather.Get())
        weather->EnableRain(camIndex == 0, camIndex == 0 ? kRainOnSeconds : kRainOffSeconds);
}

void LoginCameraContoller::SetCameraPosDir(const plaf::Vector3& pos, const plaf::Vector3& dir, float fov, bool imm) {
    m_LoginMainFinalCamPos = pos;
    m_LoginMainFinalCamLookAtDir = dir;
    m_LoginMainCamFinalFov = fov;
    plaf::Camera* camera = m_mainCamera.Get();
    if (imm) {
        m_CurPos = pos;
        m_CurLookAtDir = dir;
        m_CurFov = fov;
        if (camera) PlaceCamera();
        return;
    }
    // A glide starts from the camera's real pose, so changing the view halfway through another
    // glide causes no jump.
    if (camera) {
        m_CurPos = camera->GetTransform().Position();
        m_CurLookAtDir = camera->GetTransform().Forward();
        m_CurFov = camera->fieldOfView;
    }
    // Both speeds are constant for the whole glide: 10 units in the default 2 seconds give 5 units
    // per second. The divisions need m_interpolateTime to be above zero.
    m_interpolateSpeed = (m_LoginMainFinalCamPos - m_CurPos).Magnitude() / m_interpolateTime;
    m_fovChangeSpeed = std::fabs(m_LoginMainCamFinalFov - m_CurFov) / m_interpolateTime;
    m_CurInterpolateTime = m_interpolateTime;
}

void LoginCameraContoller::PlaceCamera() {
    // There is no null test here; both callers check m_mainCamera first.
    plaf::Camera* camera = m_mainCamera.Get();
    plaf::Transform& t = camera->GetTransform();
    t.SetPosition(m_CurPos);
    t.SetRotation(plaf::LookRotation(m_CurLookAtDir));
    camera->fieldOfView = m_CurFov;
}

void LoginCameraContoller::OnFrame() {
    if (!m_mainCamera) return;
    const float dt = plaf::Time::UnscaledDeltaTime();
    if (m_CurInterpolateTime > 0) m_CurInterpolateTime = std::max(0.0f, m_CurInterpolateTime - dt);
    const plaf::Vector3 toTarget = m_LoginMainFinalCamPos - m_CurPos;
    const float remaining = toTarget.Magnitude();
    if (remaining > kPositionEpsilon) {
        const float step = m_interpolateSpeed * dt;
        // A step that would overshoot lands exactly on the target. Otherwise the vector is scaled:
        // with 4 units left and a step of 1, a quarter of it is added.
        m_CurPos = step >= remaining ? m_LoginMainFinalCamPos : m_CurPos + toTarget * (step / remaining);
    }
    // The smoothing time is what remains of the glide, so the turn tightens as the move nears its
    // end. m_vel must persist between frames, as it carries the damping state.
    m_CurLookAtDir = plaf::Mathf::SmoothDamp(m_CurLookAtDir, m_LoginMainFinalCamLookAtDir, m_vel, m_CurInterpolateTime, dt);
    if (std::fabs(m_LoginMainCamFinalFov - m_CurFov) > kFovEpsilon)
        m_CurFov = Approach(m_CurFov, m_LoginMainCamFinalFov, m_fovChangeSpeed * dt);
    PlaceCamera();
}

plaf::GameObject* LoginCameraContoller::Find(plaf::GameObject* root, std::string_view name) {
    if (!root) return nullptr;
    const std::string clone = std::string(name) + "(Clone)";
    for (size_t i = 0; i < root->ChildCount(); ++i) {
        plaf::GameObject* child = root->Child(i);
        if (child->Name() == name || child->Name() == clone) return child;
        if (plaf::GameObject* below = Find(child, name)) return below;
    }
    return nullptr;
}

void LoginCameraContoller::Register() {
    auto b = plaf::ComponentFactory::Instance().Register<LoginCameraContoller>("LoginCameraContoller");
    b.Field("m_characterCamera", &LoginCameraContoller::m_characterCamera)
        .Field("m_loginCamera", &LoginCameraContoller::m_loginCamera)
        .Field("m_interpolateTime", &LoginCameraContoller::m_interpolateTime);
}
