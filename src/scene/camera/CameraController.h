// The follow camera: the one component on the main in-world camera that places it every
// frame. It keeps the camera at the zoom distance from the followed object (the hero's
// model) along the camera's own viewing axis, offers the placement modes of CameraCtrlType,
// turns the pinch into zoom (with a matching pitch) and keeps the interface layers out of
// the camera's culling mask. Main thread only; one at a time, reached through Instance.
#pragma once

#include <cstdint>
#include <string>

#include "platform/CameraRay.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ObjectRef.h"
#include "scene/camera/CameraCollisionHandler.h"
#include "scene/camera/ShakeRecords.h"

namespace plaf {
class Camera;
class GameObject;
class Transform;
} // namespace plaf

enum CameraCtrlType : int32_t {
    Camera_None = 0,
    Camera_Follow = 1,
    Camera_Move = 2,
    Camera_Fade = 3,
    Camera_Jump_Follow = 4,
    camera_Boss = 5,
    camera_FixTargetAndCam = 6,
    camera_FixTargetHalfAndCam = 7,
    camera_FixCamPos = 8,
    camera_FixCamDirAndFollow = 9,
    camera_CutScene = 10,
};

class CameraPreRender;

class CameraController : public plaf::Component {
public:
    enum CamSizeState : int32_t { Far = 0, Middle = 1, Near = 2, Count = 3 };

    static constexpr float s_minDist = 12;
    static constexpr float s_cameraAddHeight = 0.2f;
    static constexpr float s_cameraAddMountHeight = 2.5f;
    static constexpr float s_xAngle3DInit = 10;
    static constexpr float s_3DDist = 13.5f;
    static constexpr float s_FashionXAngle = 10;

    // The current controller, or null.
    static CameraController* Instance;

    plaf::Camera* Camera() const { return mCamera; }

    void Init();
    void SetCanRotate(bool b) { m_bCanRotate = b; }
    void SetIsIn3DMap(bool b) { m_bIsIn3DMap = b; }
    void SetFollowTarget(plaf::GameObject* target);
    void SetType(CameraCtrlType newType);
    void SetToLastType() { SetType(m_Camera_last_type); }
    CameraCtrlType Type() const { return m_Camera_type; }
    CameraCtrlType LastType() const { return m_Camera_last_type; }
    void SetTargetDirection(const plaf::Vector3& targetDir, float lerpTime);
    plaf::Vector3 GetCameraOriginalDirection() const { return m_originalDirection; }
    void SetCameraDistance(float dist) { m_CameraTargetDistance = dist; }
    void SetCameraToGameSettingPos();
    void ResetCameraToInitPos(bool instant);
    void ResetCameraTo3DInitPos(bool instant);
    void SetInitDirection(const plaf::Vector3& targetDir);
    void StopRotate();
    void PresetHeroPosition(const plaf::Vector4& pos);
    void PresetHeroPosition(const plaf::Vector3& pos, const plaf::Vector3& dir);
    void SetCameraPos(const plaf::Vector3& pos);
    void SetCameraFollowPosDirectly();
    void SetCurFrameMoving();
    // Dragging does not turn the camera in this game: the rotate gesture is dropped.
    void SetCurFrameRotate(const plaf::Vector3&) {}
    // Nothing of the camera is saved in this game.
    static void SaveCurCameraSettingToGameSetting() {}
    void RotatoYAngle(float dist);
    void RotatoXAngle(float dist);
    bool IsRotateXOnly() const;
    // The ray from the main camera through the pointer's current screen position (the
    // argument is not used); from the origin along +z without a main camera.
    static plaf::Ray GetRayFromMousePos(const plaf::Vector3& mousePos);

    bool Enable() const { return m_Enable; }
    void Enable(bool value);
    int32_t CullingMask() const;
    void CullingMask(int32_t mask);

    // --- effects (CameraEffects.cpp) ---
    void OpenSfxShakeScreen(const SShakeScreen& prarm) { m_ShakeScreen = prarm; }
    void OpenSfxShakeFightScreen(const SShakeFightScreen& prarm) { m_ShakeFightScreen = prarm; }
    void SetCameraOffset(const plaf::Vector3& vecOffset) { m_CameraOffset = vecOffset; }
    // A scripted move towards `toMove`; `funInvoke` is sent to `msgAccepter` at the goal.
    void SetMove(plaf::GameObject* toMove, plaf::GameObject* msgAccepter, std::string funInvoke);
    void SetLookAt(plaf::GameObject* toLook);
    bool MoveGoaled() const { return m_MoveGoal; }
    void OnEffectFinishHanlder();
    // Holds the camera still until loading has finished.
    void SetFade(bool fadeInOrOut, plaf::GameObject* msgAccepter, std::string funInvoke);
    bool CheckLoadFinish();
    static bool PosEqual(const plaf::Vector3& p1, const plaf::Vector3& p2, float val);
    void SetCamFixPos(const plaf::Vector3& pos) { m_CameraFixPos = pos; }
    void SetCamFixLookatPos(const plaf::Vector3& pos) { m_CameraFixLookatPos = pos; }
    void SetCamTriggerBoundSize(float size) { m_camTriggerBoundSize = size; }
    void SetCullingWhenViewFashion();
    void ResetCullingAfterViewFashion();
    void SetCameraToNearViewPos(float dist);
    // Volume fog is not switched on the camera in this game.
    void SetFog(bool) {}
    SShakeScreen m_ShakeScreen;
    SShakeFightScreen m_ShakeFightScreen;

    // The look-at height from the target's "Top" marker.
    void InitHeightOffset(plaf::GameObject* target);
    void OnRideMountChange(bool bRiding) { m_HeightOffset = bRiding ? s_cameraAddMountHeight : s_cameraAddHeight; }
    void HideFollowingObject(bool hide);
    void DoHide(bool hide);
    void ResetUnitIcon();

    // Orthographic size states, shared by every controller.
    static void SetCurCamSizeState(int32_t state);
    void InitCamrSize();
    void CamrUpdatesize();
    static float m_curCamdic;
    static CamSizeState m_curCamSizeState;
    static float m_sizeOffset;

    // --- settable per object; run-time objects keep these defaults ---
    float m_camTriggerBoundSize = 1;
    plaf::Vector3 m_CameraFixPos{};
    plaf::Vector3 m_CameraFixLookatPos{};
    plaf::Vector3 m_CameraOffset{};
    float m_cameraCurDistance = 13;
    float m_CameraTargetDistance = 16.5f;
    float m_CameraTargetDistanceMin = 12;
    float s_maxDist = 21;
    float m_HeightOffset = 0.2f;
    float s_xAngleMin = -40;
    float s_xAngleMax = 38;
    float s_ManualXAngle = 20;
    float m_KIconAndCamera = 510;
    float RotYDampDuration = 0.1f;
    float RotMaxMinFrame = 5;
    float RotMaxYDuration = 0.2f;
    plaf::Camera* m_UICamera = nullptr;
    // The camera's render-pass component; set per object only (depth of field when close).
    plaf::Ref<CameraPreRender> m_cpr;

    // --- this frame's input (the player controller writes the pinch directly) ---
    float m_FCurFrameScale = 0;
    plaf::Vector3 m_VecCurFrameRotate{};
    bool m_bIsCurFrameMoving = false;

    // --- state, readable for the head plates and tests ---
    float m_xAngle = 0;
    float m_yAngle = 0;
    plaf::Vector3 m_Direction{};
    plaf::Vector3 m_TargetDirection{};
    plaf::Vector3 m_lastTargetDirection{};
    plaf::Vector3 m_originalDirection{};
    plaf::Vector3 m_camFinalPos{};
    plaf::Vector3 m_CurCamPos{};
    plaf::Vector3 m_lookAtFinalPos{};
    plaf::Vector3 m_CurLookAtPos{};
    plaf::Vector3 cameraVelocity{};
    float cameraDistVelocity = 0;
    bool m_hiddenFollowingObject = false;
    bool mIsFashion = false;
    bool m_bCanRotate = true;
    bool m_bIsIn3DMap = false;
    bool m_fading = false;
    float m_oldFarClipPlane = 0;
    double m_startCheck = 0;
    CameraCollisionHandler _collisionHandler;

    plaf::GameObject* FollowedObject() const { return m_ObjectFollow.Get(); }

    // The window dump's camera line, "mode=<mode> distance=<zoom distance> pitch=<degrees>
    // position=(<x>, <y>, <z>)", or "" without a controller.
    static std::string DumpLine();

protected:
    void OnCreated() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    // The follow rule; undamped jumps straight to the follow point.
    void FollowTarget(bool damped);
    void ModeStep();
    void PositionStep();
    void ZoomAndRotateStep();
    // One smoothed angle step shared by yaw and pitch.
    float RotationLimit(float lastDelta, float input, float& maxFrame, float& maxVelocity);
    void UpdateShakeScreenSfx(float dt);
    void UpdateShakeFightScreenSfx(float dt);
    void MoveStep();
    // Sends `m_FuncInvoke` to `m_MsgAccepter` when it exists.
    void SendFinishMessage();
    static float YawOf(const plaf::GameObject& object);
    void PlaceCamera();

    plaf::Camera* mCamera = nullptr;
    plaf::Transform* m_mainTransform = nullptr;
    CameraCtrlType m_Camera_type = Camera_Follow;
    CameraCtrlType m_Camera_last_type = Camera_Follow;
    plaf::Ref<plaf::GameObject> m_ObjectFollow;
    plaf::Ref<plaf::GameObject> m_ObjectFollowLocal;
    bool m_Enable = true;
    plaf::Ref<plaf::GameObject> m_TransToMove;
    plaf::Ref<plaf::GameObject> m_TransToLook;
    plaf::Ref<plaf::GameObject> m_MsgAccepter;
    std::string m_FuncInvoke;
    bool m_MoveGoal = false;
    bool m_fadeInOrOut = false;
    bool m_bFinish = false;
    float m_lastYDelta = 0, m_rotYDampSpeed = 0, m_rotMaxYFrame = 0, m_maxYVelocity = 0;
    float m_lastXDelta = 0, m_rotXDampSpeed = 0, m_rotMaxXFrame = 0, m_maxXVelocity = 0;
};
