// The login scene's camera root: glides the scene's main camera between the login view (0)
// and the character view (1), two reference objects with a camera each that only mark a
// position, a direction and a field of view, and switches the rain with them.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/Camera.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ObjectRef.h"

class CameraWeather;

class LoginCameraContoller : public plaf::Component {
public:
    plaf::Ref<plaf::GameObject> m_characterCamera;  // view 1
    plaf::Ref<plaf::GameObject> m_loginCamera;      // view 0
    plaf::Ref<plaf::Camera> m_mainCamera;
    plaf::Ref<CameraWeather> m_CameraWeather;
    int32_t m_CurCameraIndex = 0;
    plaf::Vector3 m_LoginMainFinalCamPos{};
    plaf::Vector3 m_LoginMainFinalCamLookAtDir{0, 0, 1};
    float m_LoginMainCamFinalFov = 30;
    plaf::Vector3 m_CurPos{};
    plaf::Vector3 m_CurLookAtDir{0, 0, 1};
    float m_CurFov = 30;
    plaf::Vector3 m_vel{};
    float m_interpolateTime = 2;
    float m_CurInterpolateTime = 2;
    float m_interpolateSpeed = 1;
    float m_fovChangeSpeed = 5;

    void SetCam0() { SetCurCamera(0, false); }
    void SetCam1() { SetCurCamera(1, false); }
    void SetCurCamera(int32_t camIndex, bool imm);
    void SetCameraPosDir(const plaf::Vector3& pos, const plaf::Vector3& dir, float fov, bool imm);
    // A child below `root` named `name` or `name` + "(Clone)", depth first, each child
    // before its own children; null when none.
    static plaf::GameObject* Find(plaf::GameObject* root, std::string_view name);

    static void Register();

protected:
    // The creation steps run in the first frame, once the whole scene (with its main camera)
    // is in place.
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void PlaceCamera();
};
