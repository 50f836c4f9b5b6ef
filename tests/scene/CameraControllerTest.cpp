// The follow camera: parked at the arrival point until it follows, the follow placement on
// its own viewing axis, the pinch zoom with its pitch, the frozen zoom under the skill-learn
// window, the remembered distance, the culling mask and the mode changes.
#include <cmath>

#include "platform/Camera.h"
#include "platform/DeviceInfo.h"
#include "platform/Input.h"
#include "platform/Layers.h"
#include "platform/Transform.h"
#include "platform/ui/UiCamera.h"
#include "scene/SceneModule.h"
#include "scene/camera/CameraController.h"
#include "scene/camera/CameraPreRender.h"
#include "scene/camera/CameraHooks.h"
#include "ui/WindowDump.h"
#include "ui/UiTestSupport.h"

namespace cameracontrollertest {

namespace {

constexpr float kNear = 1e-3f;

void ExpectNear(const plaf::Vector3& a, const plaf::Vector3& b) {
    EXPECT_NEAR(a.x, b.x, kNear);
    EXPECT_NEAR(a.y, b.y, kNear);
    EXPECT_NEAR(a.z, b.z, kNear);
}

class CameraControllerTest : public uitest::UiTest {
protected:
    CameraControllerTest() {
        SceneModule::Install();
        CameraHooks& h = CameraHooks::Get();
        h.LoadMapPosition = [] { return plaf::Vector4{5, 6, 7, 1}; };
        h.CameraDistance = [this] { return remembered; };
        h.SetCameraDistance = [this](float d) { remembered = d; };
        hero = plaf::GameObject::Create("hero");
        hero->GetTransform().SetPosition({10, 0, -4});
        hero->GetTransform().SetRotation(plaf::Euler(0, 90, 0));
        cameraObject = plaf::GameObject::Create("Main Camera");
        camera = cameraObject->AddComponent<plaf::Camera>();
        camera->isMainCamera = true;
        controller = cameraObject->AddComponent<CameraController>();
        controller->SetCanRotate(true);
        controller->SetIsIn3DMap(true);
        controller->Init();
    }
    ~CameraControllerTest() override { SceneModule::Uninstall(); }

    void Follow() {
        controller->SetFollowTarget(hero);
        controller->SetType(Camera_Follow);
        Step();
    }
    float Pitch() const { return plaf::EulerAngles(cameraObject->GetTransform().Rotation()).x; }
    // The camera stands on its own viewing axis through the look-at point at `distance`.
    void ExpectOnAxis(float distance) {
        const plaf::Transform& t = cameraObject->GetTransform();
        ExpectNear(t.Position(), hero->GetTransform().Position() + plaf::Vector3{0, 0.2f, 0} - t.Forward() * distance);
    }

    float remembered = 0;
    plaf::GameObject* hero = nullptr;
    plaf::GameObject* cameraObject = nullptr;
    plaf::Camera* camera = nullptr;
    CameraController* controller = nullptr;
};

TEST_F(CameraControllerTest, ParksAtTheArrivalPointUntilItFollows) {
    EXPECT_EQ(CameraController::Instance, controller);
    EXPECT_EQ(controller->Type(), camera_CutScene);
    EXPECT_EQ(controller->LastType(), Camera_Follow);
    EXPECT_EQ(camera->fieldOfView, 30);
    EXPECT_FALSE(camera->allowHDR);
    const plaf::Vector3 parked{5, 6, 7};
    ExpectNear(cameraObject->GetTransform().Position(), parked);
    controller->m_FCurFrameScale = 250;
    Step(3);
    ExpectNear(cameraObject->GetTransform().Position(), parked);
    EXPECT_EQ(controller->m_CameraTargetDistance, 16.5f);

    // The pinch held while parked is taken by the follow's own zoom step.
    Follow();
    EXPECT_EQ(controller->Type(), Camera_Follow);
    EXPECT_EQ(controller->LastType(), camera_CutScene);
    ExpectOnAxis(12);
    EXPECT_EQ(controller->m_cameraCurDistance, 12);
    // The hero walks on; the camera keeps its distance along its own axis.
    hero->GetTransform().SetPosition({20, 1, 3});
    Step();
    ExpectOnAxis(12);

    // The window dump shows the camera while it lives.
    const std::string dump = CodeShare::WindowDump::Dump();
    EXPECT_NE(dump.find("== camera ==\nmode=1 distance=12 pitch="), std::string::npos) << dump;
    // Destroying the controller clears the instance and the camera's target texture.
    camera->targetTexture = std::make_shared<plaf::RenderTexture>(64, 64, 16);
    plaf::GameObject::DestroyImmediate(controller);
    EXPECT_EQ(CameraController::Instance, nullptr);
    EXPECT_EQ(camera->targetTexture, nullptr);
    EXPECT_EQ(CodeShare::WindowDump::Dump().find("== camera =="), std::string::npos);
}

TEST_F(CameraControllerTest, PinchZoomsInTheSameFrameWithItsPitch) {
    Follow();
    ExpectOnAxis(16.5f);
    const float pitch = Pitch();
    // Zooming out from 16.5 to 21 tilts the camera 6.75 degrees further down.
    controller->m_FCurFrameScale = -250;
    Step();
    EXPECT_EQ(controller->m_CameraTargetDistance, 21);
    EXPECT_NEAR(Pitch(), pitch + 6.75f, kNear);
    EXPECT_EQ(remembered, 21);
    EXPECT_TRUE(log.Contains("touch from scale: -250"));

    controller->m_FCurFrameScale = 250;
    Step();
    EXPECT_EQ(controller->m_CameraTargetDistance, 12);
    EXPECT_EQ(controller->m_cameraCurDistance, 12);
    EXPECT_NEAR(Pitch(), pitch + 6.75f - 13.5f, kNear);
    ExpectOnAxis(12);
    EXPECT_EQ(remembered, 12);

    // Back to exactly 16.5: the remembered distance stays as it was.
    controller->m_FCurFrameScale = -125;
    Step();
    EXPECT_EQ(controller->m_CameraTargetDistance, 16.5f);
    EXPECT_EQ(remembered, 12);

    // The clamp is raised to the lowest distance, and the pitch never falls under 1 degree.
    controller->m_CameraTargetDistanceMin = 14;
    controller->m_FCurFrameScale = 1000;
    Step();
    EXPECT_EQ(controller->m_CameraTargetDistance, 14);
    cameraObject->GetTransform().SetRotation(plaf::Euler(2, 0, 0));
    controller->m_CameraTargetDistanceMin = 12;
    controller->m_FCurFrameScale = 1000;
    Step();
    EXPECT_EQ(controller->m_CameraTargetDistance, 12);
    EXPECT_NEAR(Pitch(), 1, kNear);
}

TEST_F(CameraControllerTest, DepthOfFieldWantedOnlyWhenZoomedInAndTheListenerSwitchedOff) {
    auto* listener = cameraObject->AddComponent<plaf::AudioListener>();
    auto* second = plaf::GameObject::Create("Other Camera");
    second->AddComponent<plaf::Camera>();
    auto* own = second->AddComponent<plaf::AudioListener>();
    second->AddComponent<CameraController>();
    EXPECT_FALSE(own->Enabled());
    EXPECT_TRUE(listener->Enabled());
    plaf::GameObject::DestroyImmediate(second);
    CameraController::Instance = controller;

    controller->m_cpr = cameraObject->AddComponent<CameraPreRender>();
    Follow();
    EXPECT_FALSE(controller->m_cpr->RenderDOF());
    controller->m_FCurFrameScale = 500;
    Step();
    EXPECT_EQ(controller->m_CameraTargetDistance, 12);
    EXPECT_TRUE(controller->m_cpr->RenderDOF());
    controller->m_FCurFrameScale = -10;
    Step();
    EXPECT_FALSE(controller->m_cpr->RenderDOF());
}

TEST_F(CameraControllerTest, SkillLearnWindowHoldsThePinchUntilItCloses) {
    AddTestTemplate("SkillLearn", 813);
    Follow();
    controller->m_CameraTargetDistance = 21;
    ASSERT_NE(Push("SkillLearn"), nullptr);
    Step();
    controller->m_FCurFrameScale = 250;
    Step(2);
    EXPECT_EQ(controller->m_CameraTargetDistance, 21);
    Main().PopForm();
    Step();
    EXPECT_EQ(controller->m_CameraTargetDistance, 12);

    // A spell hint holds it the same way.
    bool hint = true;
    CameraHooks::Get().IsShowingSpellHint = [&hint] { return hint; };
    controller->m_FCurFrameScale = -250;
    Step();
    EXPECT_EQ(controller->m_CameraTargetDistance, 12);
    hint = false;
    Step();
    EXPECT_EQ(controller->m_CameraTargetDistance, 21);
}

TEST_F(CameraControllerTest, CullingMaskLeavesOutTheInterfaceLayers) {
    const int32_t ui = plaf::LayerMask::GetMask({"GUILayer", "ModelLayer", "GUICGLayer", "UnActiveGUILayer"});
    EXPECT_EQ(controller->CullingMask(), ~ui);
    camera->cullingMask = -1;
    controller->CullingMask(-1);
    EXPECT_EQ(controller->CullingMask(), ~ui);
    EXPECT_EQ(controller->CullingMask() & plaf::LayerMask::GetMask({"PlayerLayer"}),
              plaf::LayerMask::GetMask({"PlayerLayer"}));

    controller->SetFollowTarget(nullptr);
    EXPECT_FALSE(controller->Enable());
    EXPECT_EQ(controller->CullingMask(), 0);
    controller->SetFollowTarget(hero);
    EXPECT_TRUE(controller->Enable());
    EXPECT_EQ(controller->CullingMask(), ~ui);
}

TEST_F(CameraControllerTest, ModeChangesAndRestPoses) {
    Follow();
    // The current mode again changes nothing; the jump follow zooms to 12.
    controller->SetType(Camera_Follow);
    EXPECT_EQ(controller->LastType(), camera_CutScene);
    controller->SetType(Camera_Jump_Follow);
    EXPECT_EQ(controller->m_CameraTargetDistance, 12);
    EXPECT_EQ(controller->LastType(), Camera_Follow);
    controller->SetToLastType();
    EXPECT_EQ(controller->Type(), Camera_Follow);

    // The fixed modes: a fixed camera point looks at the hero.
    controller->m_CameraFixPos = {1, 2, 3};
    controller->SetType(camera_FixCamPos);
    Step();
    ExpectNear(controller->m_camFinalPos, {1, 2, 3});
    ExpectNear(controller->m_lookAtFinalPos, hero->GetTransform().Position());

    // A remembered distance of 0 keeps the zoom; another one is taken.
    controller->SetCameraDistance(5);
    remembered = 0;
    controller->ResetCameraToInitPos(true);
    EXPECT_EQ(controller->m_CameraTargetDistance, 5);
    EXPECT_EQ(controller->m_xAngle, 20);
    EXPECT_NEAR(controller->m_yAngle, 90, kNear);
    remembered = 18;
    controller->ResetCameraToInitPos(true);
    EXPECT_EQ(controller->m_CameraTargetDistance, 18);
    controller->ResetCameraTo3DInitPos(true);
    EXPECT_EQ(controller->m_CameraTargetDistance, 13.5f);
    EXPECT_EQ(controller->m_xAngle, 10);

    // A distance set under the clamp is raised by the next zoom step.
    controller->SetCameraDistance(5);
    Step();
    EXPECT_EQ(controller->m_CameraTargetDistance, 12);
}

// The pointer's ray goes from the main camera through the pointer, not through the argument.
TEST_F(CameraControllerTest, RayFromThePointer) {
    cameraObject->GetTransform().SetPosition({1, 2, 3});
    cameraObject->GetTransform().SetRotation(plaf::Euler(0, 90, 0));
    const plaf::DeviceInfo& device = plaf::DeviceInfo::Current();
    plaf::Input::SetMousePosition({device.screenWidth * 0.5f, device.screenHeight * 0.5f, 0});
    const plaf::Ray ray = CameraController::GetRayFromMousePos({0, 0, 0});
    plaf::Input::Reset();
    ExpectNear(ray.origin, {1, 2, 3});
    ExpectNear(ray.direction, {1, 0, 0});
}

TEST_F(CameraControllerTest, OrthographicSizeStates) {
    const struct {
        int32_t state;
        float size, offset;
        CameraController::CamSizeState recorded;
    } cases[] = {{1, 3, 0.05f, CameraController::Middle},
                 {2, 2.5f, 0.1f, CameraController::Near},
                 {7, 2.5f, 0.1f, CameraController::Near},  // ignored
                 {0, 3.5f, 0, CameraController::Far}};
    for (const auto& c : cases) {
        CameraController::SetCurCamSizeState(c.state);
        EXPECT_EQ(CameraController::m_curCamdic, c.size) << c.state;
        EXPECT_EQ(CameraController::m_sizeOffset, c.offset) << c.state;
        EXPECT_EQ(CameraController::m_curCamSizeState, c.recorded) << c.state;
    }
    Follow();
    camera->orthographicSize = 5.5f;
    Step();
    EXPECT_NEAR(camera->orthographicSize, 5.1f, kNear);
}

} // namespace

} // namespace cameracontrollertest
