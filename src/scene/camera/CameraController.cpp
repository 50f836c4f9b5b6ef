/*
 * Places the camera once per frame. OnFrame runs the shakes, then zoom and rotation, then the rule
 * of the current type, and last computes the position and writes it to the transform; the steps
 * hand their results on through member fields, so their order matters. The transform's forward
 * axis decides on which side of the look-at point the camera sits, the zoom distance how far away.
 * Game state such as the hero object or combat comes in through CameraHooks, with a fallback value
 * for each question.
 */
#include "scene/camera/CameraController.h"

#include <cmath>
#include <sstream>

#include "app/PlafHelper.h"
#include "platform/Camera.h"
#include "platform/FrameDriver.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Layers.h"
#include "platform/Log.h"
#include "platform/Mathf.h"
#include "platform/Transform.h"
#include "platform/ui/UiCamera.h"
#include "scene/camera/CameraHooks.h"
#include "scene/camera/CameraPreRender.h"
#include "scene/cutscene/EventDispatcher.h"
#include "ui/FormType.h"
#include "ui/UIMainLayer.h"

CameraController* CameraController::Instance = nullptr;
float CameraController::m_curCamdic = 3.5f;
CameraController::CamSizeState CameraController::m_curCamSizeState = CameraController::Far;
float CameraController::m_sizeOffset = 0;

namespace {

constexpr plaf::Vector3 kForward{0, 0, 1};

CameraHooks& Hooks() { return CameraHooks::Get(); }

plaf::Vector3 DirectionOf(float pitch, float yaw) { return plaf::Rotate(plaf::Euler(pitch, yaw, 0), kForward); }

float FrameDelta() {
    plaf::FrameDriver* driver = plaf::FrameDriver::Instance();
    return driver ? driver->DeltaTime() : 0;
}

int32_t InterfaceLayers() { return plaf::LayerMask::GetMask({"GUILayer", "ModelLayer", "GUICGLayer", "UnActiveGUILayer"}); }

} // namespace

float CameraController::YawOf(const plaf::GameObject& object) {
    return plaf::EulerAngles(object.GetTransform().Rotation()).y;
}

// The transform and the angles are stored before SetFollowTarget, which places the camera with
// them. Without a hero SetFollowTarget switches the camera off; PresetHeroPosition then switches
// it on again. It also leaves the type at camera_CutScene, so OnFrame does nothing until another
// type is set.
void CameraController::OnCreated() {
    // Positional sound is heard from the hero, not from the camera.
    if (auto* listener = GetGameObject()->GetComponent<plaf::AudioListener>()) listener->SetEnabled(false);
    m_Enable = true;
    Instance = this;
    if (!m_UICamera)
        if (plaf::GameObject* ui = plaf::GameObject::Find("UICamera")) m_UICamera = ui->GetComponent<plaf::Camera>();
    mCamera = GetGameObject()->GetComponent<plaf::Camera>();
    _collisionHandler.Initialize(mCamera);
    _collisionHandler.CollisionLayer = plaf::LayerMask::GetMask({"Default", "WaterLayer", "RefractLayer"});
    if (mCamera) {
        mCamera->useOcclusionCulling = false;
        m_oldFarClipPlane = mCamera->farClipPlane;
        mCamera->allowHDR = false;
        mCamera->fieldOfView = 30;
    }
    m_Camera_type = m_Camera_last_type = Camera_Follow;
    m_mainTransform = &GetTransform();
    m_Direction = m_TargetDirection = m_originalDirection = m_mainTransform->Forward();
    const plaf::Vector3 angles = plaf::EulerAngles(plaf::LookRotation(m_originalDirection));
    m_xAngle = angles.x;
    m_yAngle = angles.y;
    m_CurCamPos = m_mainTransform->Position();
    if (plaf::FrameDriver* driver = plaf::FrameDriver::Instance()) m_startCheck = driver->Time();
    cameraVelocity = {};
    cameraDistVelocity = 0;
    SetFollowTarget(AskHook<plaf::GameObject*>(Hooks().HeroControllerObject, nullptr));
    SetType(Camera_Follow);
    GetGameObject()->AddComponent<CodeShare::EventDispatcher>();
    if (mCamera) mCamera->clearFlags = plaf::CameraClearFlags::SolidColor;
    PresetHeroPosition(AskHook<plaf::Vector4>(Hooks().LoadMapPosition, plaf::Vector4{}));
    InitCamrSize();
}

void CameraController::OnDestroyed() {
    // A newer controller may already have taken Instance, and clearing it without the test would
    // drop that one.
    if (Instance == this) Instance = nullptr;
    if (mCamera) mCamera->targetTexture.reset();
}

// Needs the transform stored by OnCreated. The directions are rebuilt after the reset because the
// reset changes the angles they come from.
void CameraController::Init() {
    m_mainTransform->SetRotation(plaf::Euler(40.5f, 42.5f, 0));
    SetCameraToGameSettingPos();
    m_TargetDirection = m_Direction = DirectionOf(m_xAngle, m_yAngle);
    // Writing the mask back to itself has an effect: the setter strips the interface layers from
    // it.
    CullingMask(CullingMask());
}

void CameraController::SetCameraToGameSettingPos() {
    if (m_bIsIn3DMap && AskHook<bool>(Hooks().Is3DCameraSave, false))
        ResetCameraTo3DInitPos(true);
    else
        ResetCameraToInitPos(true);
}

void CameraController::ResetCameraToInitPos(bool) {
    m_xAngle = s_ManualXAngle;
    plaf::GameObject* follow = m_ObjectFollow.Get();
    m_yAngle = follow ? YawOf(*follow) : plaf::EulerAngles(plaf::LookRotation(m_originalDirection)).y;
    const float remembered = AskHook<float>(Hooks().CameraDistance, 0.f);
    // 0 means that no distance is remembered, so the current one stays.
    if (remembered != 0) m_CameraTargetDistance = remembered;
    ResetUnitIcon();
}

void CameraController::ResetCameraTo3DInitPos(bool) {
    m_xAngle = s_xAngle3DInit;
    plaf::GameObject* follow = m_ObjectFollow.Get();
    m_yAngle = follow ? YawOf(*follow) : plaf::EulerAngles(plaf::LookRotation(m_originalDirection)).y;
    m_CameraTargetDistance = s_3DDist;
    ResetUnitIcon();
}

// Takes the present direction from the camera's own yaw and the wanted one from `targetDir`.
// Outside the 3D setting both get the fixed pitch s_ManualXAngle, so the slope of `targetDir` has
// no effect there.
void CameraController::SetInitDirection(const plaf::Vector3& targetDir) {
    const bool is3D = AskHook<bool>(Hooks().Is3DCameraSave, false);
    const plaf::Vector3 cam = plaf::EulerAngles(m_mainTransform->Rotation());
    m_Direction = DirectionOf(is3D ? cam.x : s_ManualXAngle, cam.y);
    const plaf::Vector3 aimed = plaf::EulerAngles(plaf::LookRotation(targetDir));
    m_xAngle = is3D ? aimed.x : s_ManualXAngle;
    m_TargetDirection = DirectionOf(m_xAngle, aimed.y);
}

// Makes the present direction the goal and reads both angles back from it; otherwise the next
// ZoomAndRotateStep would rebuild the old goal from the old angles.
void CameraController::StopRotate() {
    const plaf::Vector3 angles = plaf::EulerAngles(plaf::LookRotation(m_Direction));
    m_xAngle = angles.x;
    m_yAngle = angles.y;
    m_TargetDirection = m_Direction;
}

void CameraController::SetTargetDirection(const plaf::Vector3& targetDir, float) {
    m_lastTargetDirection = m_TargetDirection;
    m_TargetDirection = targetDir;
}

// Switches targets without easing: height, yaw and direction are taken from the new object first,
// then the undamped FollowTarget jumps there and PlaceCamera writes the result. With null,
// m_CurCamPos stays as it is and the camera is switched off.
void CameraController::SetFollowTarget(plaf::GameObject* target) {
    m_ObjectFollow = target;
    m_ObjectFollowLocal = nullptr;
    if (target) {
        m_ObjectFollowLocal = PlafHelper::Find(target, "customcameratarget", false);
        InitHeightOffset(target);
        m_yAngle = YawOf(*target);
        m_Direction = DirectionOf(m_xAngle, m_yAngle);
    }
    ZoomAndRotateStep();
    FollowTarget(false);
    PlaceCamera();
    if (!target) {
        Enable(false);
    } else {
        Enable(true);
        DoHide(false);
    }
}

void CameraController::SetType(CameraCtrlType newType) {
    // Without this test, setting the current type again would overwrite the last type with it, and
    // SetToLastType would lead nowhere.
    if (newType == m_Camera_type) return;
    m_Camera_last_type = m_Camera_type;
    m_Camera_type = newType;
    cameraVelocity = {};
    cameraDistVelocity = 0;
    switch (newType) {
    case Camera_Jump_Follow:
        m_CameraTargetDistance = 12;
        SetTargetDirection(m_originalDirection, 2.5f);
        break;
    case Camera_Follow: SetTargetDirection(m_originalDirection, 2.5f); break;
    case Camera_Move: m_MoveGoal = false; break;
    default: break;
    }
}

// Puts the camera at the point and holds it there, since OnFrame returns at once for
// camera_CutScene. The type is written directly, so m_Camera_last_type keeps its value.
void CameraController::PresetHeroPosition(const plaf::Vector4& pos) {
    SetCameraPos({pos.x, pos.y, pos.z});
    m_Camera_type = camera_CutScene;
    Enable(true);
}

void CameraController::PresetHeroPosition(const plaf::Vector3& pos, const plaf::Vector3& dir) {
    PresetHeroPosition(plaf::Vector4{pos.x, pos.y, pos.z, std::atan2(dir.x, dir.z)});
}

void CameraController::SetCameraPos(const plaf::Vector3& pos) {
    m_CurCamPos = pos;
    m_mainTransform->SetPosition(pos);
}

void CameraController::SetCameraFollowPosDirectly() { FollowTarget(false); }

void CameraController::SetCurFrameMoving() {
    if (!AskHook<bool>(Hooks().IsHeroInCombat, false)) m_bIsCurFrameMoving = true;
}

// The shake offset goes into the transform only; kept out of m_CurCamPos, it cannot distort the
// distance that PositionStep measures from there.
void CameraController::PlaceCamera() { m_mainTransform->SetPosition(m_CurCamPos + m_CameraOffset); }

// Steps back from the look-at point along the viewing direction. With the object at the origin,
// height offset 0.2, direction (0, 0, 1) and distance 16.5, the look-at point is (0, 0.2, 0) and
// the goal (0, 0.2, -16.5). Damped, just the goals change; undamped, the current values jump to
// them and the velocities are cleared.
void CameraController::FollowTarget(bool damped) {
    plaf::GameObject* follow = m_ObjectFollow.Get();
    if (!follow) return;
    if (!damped) m_cameraCurDistance = m_CameraTargetDistance;
    m_lookAtFinalPos = follow->GetTransform().Position() + plaf::Vector3{0, m_HeightOffset, 0};
    m_camFinalPos = m_lookAtFinalPos - m_Direction * m_CameraTargetDistance;
    if (!damped) {
        m_CurCamPos = m_camFinalPos;
        m_CurLookAtPos = m_lookAtFinalPos;
        cameraVelocity = {};
        cameraDistVelocity = 0;
    }
}

void CameraController::OnFrame() {
    if (m_Camera_type == camera_CutScene) return;
    const float dt = FrameDelta();
    UpdateShakeScreenSfx(dt);
    UpdateShakeFightScreenSfx(dt);
    ZoomAndRotateStep();
    ModeStep();
    // Until loading has finished the frame ends before PositionStep and PlaceCamera, so the
    // position holds; the shakes and the zoom above have already advanced.
    if (m_Camera_type == Camera_Fade && m_fading && !CheckLoadFinish()) return;
    m_Direction = m_mainTransform->Forward();
    PositionStep();
    PlaceCamera();
    CamrUpdatesize();
}

// Sets the look-at point and the goal for the current type. A type that needs a followed object
// and has none keeps the points of the frame before.
void CameraController::ModeStep() {
    plaf::GameObject* follow = m_ObjectFollow.Get();
    const plaf::Vector3 t = follow ? follow->GetTransform().Position() : plaf::Vector3{};
    switch (m_Camera_type) {
    case Camera_Follow: FollowTarget(true); break;
    case Camera_Jump_Follow:
    case camera_FixCamDirAndFollow:
        if (!follow) break;
        m_lookAtFinalPos = t;
        m_camFinalPos = t - m_TargetDirection * m_cameraCurDistance;
        break;
    case camera_FixTargetAndCam:
        m_lookAtFinalPos = m_CameraFixLookatPos;
        m_camFinalPos = m_CameraFixPos;
        break;
    case camera_FixTargetHalfAndCam: {
        if (!follow) break;
        m_lookAtFinalPos = (m_CameraFixLookatPos + t) * 0.5f;
        // The weight leads from the fixed position (0) to the place behind the object (1) as the
        // object moves away from the fixed look-at point. Below a half it is squared: with a bound
        // size of 10, a distance of 4 gives 0.4 and then 0.16, while 6 stays at 0.6. A bound size
        // of 0 or less gives 1.
        float blend = m_camTriggerBoundSize > 0 ? (m_CameraFixLookatPos - t).Magnitude() / m_camTriggerBoundSize : 1;
        blend = std::min(1.f, blend);
        if (blend < 0.5f) blend *= blend;
        m_camFinalPos = plaf::Mathf::Lerp(m_CameraFixPos, t - m_lastTargetDirection * m_cameraCurDistance, blend);
        break;
    }
    case camera_FixCamPos:
        if (!follow) break;
        m_lookAtFinalPos = t;
        m_camFinalPos = m_CameraFixPos;
        break;
    case Camera_Move: MoveStep(); break;
    default: break;
    }
}

void CameraController::PositionStep() {
    float d = m_CameraTargetDistance;
    m_CurLookAtPos = m_lookAtFinalPos;
    const plaf::Quaternion rotation = m_mainTransform->Rotation();
    _collisionHandler.UpdateCameraClipPoints(m_camFinalPos, rotation, _collisionHandler.desiredCameraClipPoints);
    const float adjusted = _collisionHandler.GetAdjustedDistanceWithRayFrom(m_lookAtFinalPos);
    // A negative value means no obstruction: `d` then stays the zoom distance and is applied at
    // once, without the SmoothDamp below.
    if (adjusted > 0.0001f) d = std::min(adjusted, d);
    HideFollowingObject(-1.05f < d && d < 0.8f);
    const float current = (m_CurCamPos - m_CurLookAtPos).Magnitude();
    if (adjusted >= 0 && d >= current) d = plaf::Mathf::SmoothDamp(current, d, cameraDistVelocity, 1, FrameDelta());
    m_cameraCurDistance = d;
    m_CurCamPos = m_CurLookAtPos - m_Direction * d;
    const plaf::Vector3 right = plaf::Rotate(rotation, {1, 0, 0});
    if (mIsFashion) m_CurCamPos = m_CurCamPos + right * (d / 10);
    // The local position of this object is read as a shift along the camera's right, up and
    // forward axes, not along those of the followed object.
    if (plaf::GameObject* local = m_ObjectFollowLocal.Get()) {
        const plaf::Vector3 l = local->GetTransform().LocalPosition();
        m_CurCamPos = m_CurCamPos + right * l.x + plaf::Rotate(rotation, {0, 1, 0}) * l.y + m_mainTransform->Forward() * l.z;
    }
}

// Returns the largest drag step allowed this frame. While the pointer is held and the direction
// stays the same, the limit eases up towards the input; a release or a reversal drops it straight
// to RotMaxMinFrame. With a minimum of 5, a steady input of 20 lifts it from 5 towards 20, and a
// sudden -20 brings back 5.
float CameraController::RotationLimit(float lastDelta, float input, float& maxFrame, float& maxVelocity) {
    const bool pointerHeld = plaf::Input::GetMouseButton(0);
    float limit = RotMaxMinFrame;
    if (!(lastDelta * input < 0 || !pointerHeld))
        limit = std::max(RotMaxMinFrame,
                         plaf::Mathf::SmoothDamp(maxFrame, std::fabs(input), maxVelocity, RotMaxYDuration, FrameDelta()));
    maxFrame = limit;
    return limit;
}

// Turns this frame's pinch and drag into distance, pitch and yaw, then clears them so that a
// gesture counts once. The early returns skip the clearing too.
void CameraController::ZoomAndRotateStep() {
    CodeShare::UIMainLayer* main = CodeShare::UIMainLayer::Instance();
    if (main && main->IsTopmostFormByType(CodeShare::FormType::FORM_TYPE_WUPA_SKILL_LEARN_VIEW)) return;
    if (AskHook<bool>(Hooks().IsShowingSpellHint, false)) return;

    float z = 0;
    if (m_FCurFrameScale != 0) {
        std::ostringstream line;
        line << "touch from scale: " << m_FCurFrameScale;
        plaf::Log::Info(line.str());
        z = m_FCurFrameScale / -250;
    }
    bool rotated = false;
    if (m_bCanRotate) {
        const float span = s_maxDist - 12;
        // Dragging turns the camera faster from far away: with a maximum of 21, the factor is 0.25
        // at distance 12, 0.625 at 16.5 and 1 at 21.
        const float s = plaf::Mathf::Lerp(0.5f, 2, span != 0 ? (m_cameraCurDistance - 12) / span : 0) * 0.5f;
        const float x = m_VecCurFrameRotate.x;
        // The last step is tested as well as the input, so the turn glides to a stop after the
        // drag has ended.
        if (std::fabs(m_lastYDelta) > 0.0001f || std::fabs(x) > 0.0001f) {
            const float limit = RotationLimit(m_lastYDelta, x, m_rotMaxYFrame, m_maxYVelocity);
            RotatoYAngle(plaf::Mathf::Clamp(s * x, -limit, limit));
            rotated = true;
        }
        const float y = m_VecCurFrameRotate.y;
        if (!IsRotateXOnly() && (std::fabs(m_lastXDelta) > 0.0001f || y != 0)) {
            const float limit = RotationLimit(m_lastXDelta, y, m_rotMaxXFrame, m_maxXVelocity);
            RotatoXAngle(-plaf::Mathf::Clamp(s * y, -limit, limit));
            rotated = true;
        }
        const float old = m_CameraTargetDistance;
        // A pinch scale of 50 gives z = -0.2; over a span of 9 that takes the distance from 16.5
        // to 14.7, and the pitch below falls by 2.7 degrees.
        float next = plaf::Mathf::Clamp(old + z * span, 12, s_maxDist);
        if (next < m_CameraTargetDistanceMin) next = m_CameraTargetDistanceMin;
        m_CameraTargetDistance = next;
        // Zooming out by one unit tilts the camera 1.5 degrees further down, never under 1.
        const plaf::Vector3 angles = plaf::EulerAngles(m_mainTransform->Rotation());
        const double pitch = std::max(1.0, (static_cast<double>(next) - old) * 1.5 + angles.x);
        m_mainTransform->SetRotation(plaf::Euler(static_cast<float>(pitch), angles.y, angles.z));
        // 16.5 is the start value in the header and is not reported; another distance is reported
        // on each pass, changed or not.
        if (m_CameraTargetDistance != 16.5f) RunHook(Hooks().SetCameraDistance, m_CameraTargetDistance);
    }
    if (CameraPreRender* cpr = m_cpr.Get()) cpr->RenderDOF(m_CameraTargetDistance <= 12);
    plaf::GameObject* follow = m_ObjectFollow.Get();
    // A moving object takes the yaw with it, unless a drag has just turned the camera or the
    // fashion view is open.
    if (m_bIsCurFrameMoving && follow && !rotated && !mIsFashion) {
        m_yAngle = YawOf(*follow);
    } else {
        m_TargetDirection = DirectionOf(m_xAngle, m_yAngle);
        if (rotated) m_Direction = m_TargetDirection;
    }
    m_bIsCurFrameMoving = false;
    m_FCurFrameScale = 0;
    m_VecCurFrameRotate = {};
}

// Eases the step, not the angle, which gives the turn its run-up and its glide. fmod keeps the
// sign, so -365 becomes -5.
void CameraController::RotatoYAngle(float dist) {
    m_lastYDelta = plaf::Mathf::SmoothDamp(m_lastYDelta, dist, m_rotYDampSpeed, RotYDampDuration, FrameDelta());
    m_yAngle = std::fmod(m_yAngle + m_lastYDelta, 360.f);
}

void CameraController::RotatoXAngle(float dist) {
    m_lastXDelta = plaf::Mathf::SmoothDamp(m_lastXDelta, dist, m_rotXDampSpeed, RotYDampDuration, FrameDelta());
    m_xAngle = plaf::Mathf::Clamp(m_xAngle + m_lastXDelta, s_xAngleMin, s_xAngleMax);
}

bool CameraController::IsRotateXOnly() const {
    if (AskHook<bool>(Hooks().Is3DCameraSave, false)) return false;
    // Without a hero controller the fashion state reads false.
    return !AskHook<bool>(Hooks().IsInFashionViewState, false);
}

// Switching off empties the culling mask, so no layer is drawn, but OnFrame is not stopped by it.
// Switching on allows all layers except the interface ones; the mask from before is not restored.
void CameraController::Enable(bool value) {
    if (value == m_Enable) return;
    m_Enable = value;
    if (mCamera) CullingMask(value ? -1 : 0);
}

int32_t CameraController::CullingMask() const { return mCamera ? mCamera->cullingMask : 0; }

void CameraController::CullingMask(int32_t mask) {
    if (mCamera) mCamera->cullingMask = mask & ~InterfaceLayers();
}

// A marker at local height 1.8 gives an offset of 1.6. While the appearance is loading, or without
// a marker, the earlier offset stays.
void CameraController::InitHeightOffset(plaf::GameObject* target) {
    if (!target || AskHook<bool>(Hooks().IsAppearanceLoading, false, *target)) return;
    if (plaf::GameObject* top = PlafHelper::Find(target, "Top", true))
        m_HeightOffset = top->GetTransform().LocalPosition().y - s_cameraAddHeight;
}

// PositionStep calls this each time it runs; the flag lets the hook run just when the state
// changes.
void CameraController::HideFollowingObject(bool hide) {
    if (!m_ObjectFollow) return;
    if (hide && !m_hiddenFollowingObject) {
        DoHide(true);
        m_hiddenFollowingObject = true;
    } else if (!hide && m_hiddenFollowingObject) {
        DoHide(false);
        m_hiddenFollowingObject = false;
    }
}

void CameraController::DoHide(bool hide) {
    if (plaf::GameObject* follow = m_ObjectFollow.Get()) RunHook(Hooks().ResetPlayerShowOrHide, *follow, hide);
}

void CameraController::ResetUnitIcon() { RunHook(Hooks().ShowUnitIcons); }

// Chooses the goal that CamrUpdatesize eases towards; an unknown number changes nothing.
void CameraController::SetCurCamSizeState(int32_t state) {
    switch (state) {
    case Far: m_curCamdic = 3.5f, m_sizeOffset = 0; break;
    case Middle: m_curCamdic = 3, m_sizeOffset = 0.05f; break;
    case Near: m_curCamdic = 2.5f, m_sizeOffset = 0.1f; break;
    default: return;
    }
    m_curCamSizeState = static_cast<CamSizeState>(state);
}

void CameraController::InitCamrSize() {
    if (!mCamera) return;
    mCamera->orthographicSize = m_curCamSizeState == Middle ? 3.f : m_curCamSizeState == Near ? 2.5f : 3.5f;
}

// Closes a fifth of the gap per call: from 3.5 towards 2.5 the sizes are 3.3, then 3.14. The pace
// follows the number of frames, not the time.
void CameraController::CamrUpdatesize() {
    if (mCamera) mCamera->orthographicSize = plaf::Mathf::Lerp(mCamera->orthographicSize, m_curCamdic, 0.2f);
}

std::string CameraController::DumpLine() {
    CameraController* c = Instance;
    if (!c) return "";
    const plaf::Transform& t = c->GetTransform();
    const plaf::Vector3 p = t.Position();
    std::ostringstream line;
    line << "mode=" << static_cast<int32_t>(c->m_Camera_type) << " distance=" << c->m_CameraTargetDistance
         << " pitch=" << plaf::EulerAngles(t.Rotation()).x << " position=(" << p.x << ", " << p.y << ", " << p.z
         << ")\n";
    return line.str();
}

plaf::Ray CameraController::GetRayFromMousePos(const plaf::Vector3&) {
    plaf::Camera* main = plaf::Camera::Main();
    if (!main) return {{}, {0, 0, 1}};
    return plaf::ViewportPointToRay(*main, plaf::ScreenToViewportPoint(plaf::Input::MousePosition()));
}
