// The small camera components: layer cull distances with their precedence and the cutscene
// distances, the roaming camera's speed steps, the angle clamp, the jitter's bounds and the
// orbit camera's placement.
#include <cmath>
#include <vector>

#include "app/AppGame.h"
#include "platform/Camera.h"
#include "platform/Input.h"
#include "platform/Screen.h"
#include "platform/Transform.h"
#include "scene/SceneModule.h"
#include "scene/camera/CameraBehaviours.h"
#include "scene/camera/CameraCullDistance.h"
#include "scene/camera/CameraRoam.h"
#include "ui/UiTestSupport.h"

namespace {

// Runs small camera components frame by frame on bare objects and reads the results from their
// public fields, the camera or the transform. CameraObject() builds the main camera and stores it
// in the shared pointer, which is null before that call, so a test has to call it before reading
// the camera. Most effects appear only after a Step(), which gives a component its start and its
// update. The destructor resets the input because keys set by a test would otherwise stay down for
// the next one.
class CameraBehavioursTest : public uitest::UiTest {
protected:
    ~CameraBehavioursTest() override { plaf::Input::Reset(); }
    plaf::GameObject* CameraObject() {
        plaf::GameObject* o = plaf::GameObject::Create("Main Camera");
        camera = o->AddComponent<plaf::Camera>();
        camera->isMainCamera = true;
        return o;
    }
    plaf::Camera* camera = nullptr;
};

TEST_F(CameraBehavioursTest, CullDistancesByGroupAndForCutscenes) {
    CameraCullDistance* cull = CameraObject()->AddComponent<CameraCullDistance>();
    cull->m_DefaultLayerCullDist = 100;
    cull->m_MiddleLayerCullDist = 200;
    cull->m_FarLayerCullDist = 400;
    cull->m_NeverCullLayer = 1 << 3;
    // The masks overlap on purpose: layer 3 is in the never-cull and far groups, layer 5 in the
    // far and middle groups, layer 7 in the middle group alone.
    cull->m_FarLayer = (1 << 3) | (1 << 5);
    cull->m_MiddleLayer = (1 << 5) | (1 << 7);
    cull->SetCullDistance(true, 0.5f);  // no camera before the first frame: nothing
    EXPECT_EQ(cull->distances[0], 0);
    Step();  // the start applies the full distances
    EXPECT_EQ(camera->layerCullDistances[0], 100);

    cull->SetCullDistance(true, 0.5f);
    const struct {
        int layer;
        // At a factor of 0.5, layer 3 gets 0 because never-cull beats far, layer 5 gets 400 * 0.5
        // = 200 because far beats middle, layer 7 gets 200 * 0.5 = 100, and ungrouped layers get
        // 100 * 0.5 = 50.
        float distance;
    } cases[] = {{3, 0}, {5, 200}, {7, 100}, {0, 50}, {31, 50}};
    for (const auto& c : cases) {
        EXPECT_EQ(cull->distances[c.layer], c.distance) << c.layer;
        EXPECT_EQ(camera->layerCullDistances[c.layer], c.distance) << c.layer;
    }

    // Cutscenes: ordinary layers to 80, grouped ones keep theirs, the stored distances stay.
    cull->SetToCutSceneDistance();
    EXPECT_EQ(camera->layerCullDistances[0], 80);
    EXPECT_EQ(camera->layerCullDistances[5], 200);
    EXPECT_EQ(camera->layerCullDistances[7], 100);
    EXPECT_EQ(cull->distances[0], 50);

    // Only exactly 32 entries are applied.
    std::vector<float> short31(31, 9.f), full(32, 7.f);
    // Neither the list of 31 nor the null pointer may disturb the 80 left by the cutscene call.
    cull->SetCullDistanceDirectly(&short31);
    cull->SetCullDistanceDirectly(nullptr);
    EXPECT_EQ(camera->layerCullDistances[0], 80);
    cull->SetCullDistanceDirectly(&full);
    EXPECT_EQ(camera->layerCullDistances[0], 7);

    // Switching off writes 0 to all layers, whatever their group, and the factor of 3 leaves no
    // trace.
    cull->SetCullDistance(false, 3);
    for (float d : camera->layerCullDistances) EXPECT_EQ(d, 0);
}

TEST_F(CameraBehavioursTest, SceneCullCommandReachesTheMainCamerasComponent) {
    SceneModule::Install();
    AppGame* game = plaf::GameObject::Create("AppGame")->AddComponent<AppGame>();
    game->SetSceneCull(true);  // no main camera: nothing
    CameraCullDistance* cull = CameraObject()->AddComponent<CameraCullDistance>();
    cull->m_DefaultLayerCullDist = 100;
    // The component needs one frame to start before the command can act through it.
    Step();
    game->SetSceneCull(true);
    EXPECT_EQ(camera->layerCullDistances[0], 100);
    // The change from 100 to 0 shows that the command got through to the component.
    game->SetSceneCull(false);
    EXPECT_EQ(camera->layerCullDistances[0], 0);
    // This test installed the module itself, so it also removes it; the fixture's destructor does
    // not.
    SceneModule::Uninstall();
}

TEST_F(CameraBehavioursTest, RoamSpeedAndOrbitStepsWrapAround) {
    CameraRoam* roam = CameraObject()->AddComponent<CameraRoam>();
    // Both keys are set once and stay down, and each frame still advances both values by one step.
    plaf::Input::SetKey("4", true);
    plaf::Input::SetKey("3", true);
    std::vector<float> speeds, degrees;
    for (int i = 0; i < 5; ++i) {
        Step();
        speeds.push_back(roam->m_MoveSpeed);
        degrees.push_back(roam->m_RotBaseDegree);
    }
    // The speed moves by 2 and returns to 4 after 10; the degrees move by 10 and return to 30
    // after 60.
    EXPECT_EQ(speeds, (std::vector<float>{6, 8, 10, 4, 6}));
    EXPECT_EQ(degrees, (std::vector<float>{40, 50, 60, 30, 40}));

    roam->SetPositonBk({3, 4, 0});
    // The length of (3, 4, 0) is 5.
    EXPECT_EQ(roam->m_targetDist, 5);
}

TEST_F(CameraBehavioursTest, ClampAngleTakesOneTurnOffThenClamps) {
    const struct {
        float angle, expected;
    } cases[] = {{-400, 10}, {370, 10}, {45, 45}, {500, 80}};
    for (const auto& c : cases) EXPECT_EQ(SmoothCamera::ClampAngle(c.angle, 10, 80), c.expected) << c.angle;
}

TEST_F(CameraBehavioursTest, OrbitCameraStandsAtItsDistanceAboveTheTarget) {
    plaf::GameObject* target = plaf::GameObject::Create("target");
    target->GetTransform().SetPosition({1, 2, 3});
    SmoothCamera* orbit = plaf::GameObject::Create("orbit")->AddComponent<SmoothCamera>();
    orbit->target = target;
    orbit->y = 0;  // clamped up to 10
    Step();
    EXPECT_EQ(orbit->y, 10);
    const plaf::Quaternion r = plaf::Euler(10, 0, 0);
    // The camera goes 17 back along its own viewing axis and then 0.8 straight up. With a pitch of
    // 10 degrees that is about (1, 5.75, -13.74).
    const plaf::Vector3 expected = plaf::Vector3{1, 2, 3} - plaf::Rotate(r, {0, 0, 1}) * 17 + plaf::Vector3{0, 0.8f, 0};
    const plaf::Vector3 at = orbit->GetTransform().Position();
    EXPECT_NEAR(at.x, expected.x, 1e-4);
    EXPECT_NEAR(at.y, expected.y, 1e-4);
    EXPECT_NEAR(at.z, expected.z, 1e-4);
}

TEST_F(CameraBehavioursTest, ShakeJittersOnTheGroundPlaneWithinTheScreenBounds) {
    // The jitter's bounds depend on the screen size, so it is fixed here: 1920 / 7000 is about
    // 0.274 on x and 1080 / 5000 is 0.216 on z.
    plaf::Screen::SetResolution(1920, 1080, plaf::FullScreenMode::FullScreenWindow, 60);
    plaf::GameObject* object = plaf::GameObject::Create("shaken");
    CameraShake* shake = object->AddComponent<CameraShake>();
    shake->OnShake();
    plaf::Vector3 last = object->GetTransform().Position();
    int moved = 0;
    for (int i = 0; i < 30; ++i) {
        // Had this call restarted the half second, the jitter would run to about frame 25 and
        // break the limit of 15 moves below.
        if (i == 10) shake->OnShake();  // does not extend the running jitter
        Step();
        const plaf::Vector3 now = object->GetTransform().Position();
        // The bound applies to the step from the previous frame, not to the distance from the
        // starting point.
        EXPECT_LE(std::fabs(now.x - last.x), 1920.f / 7000 + 1e-5f);
        EXPECT_LE(std::fabs(now.z - last.z), 1080.f / 5000 + 1e-5f);
        EXPECT_EQ(now.y, 0);
        if (!(now == last)) ++moved;
        last = now;
    }
    // Half a second of 30 frames a second, the frame at the end counted or not.
    EXPECT_GE(moved, 14);
    EXPECT_LE(moved, 15);
    EXPECT_FALSE(shake->Shaking());
    // The resolution is global state and would carry over into later tests.
    plaf::Screen::Reset();
}

} // namespace
