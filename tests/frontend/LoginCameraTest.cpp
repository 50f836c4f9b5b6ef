// The login scene's camera root from the generated login scene: the camera placed at the
// login view at once with the rain on, the glides between the two views on the real frame
// time, a view at the camera's own position, other indices, no main camera, and Find.
#include "frontend/FrontendModule.h"
#include "frontend/LoginCameraContoller.h"
#include "platform/Bundle.h"
#include "platform/Mathf.h"
#include "scene/streaming/CameraWeather.h"
#include "ui/GeneratedBundle.h"
#include "update/UpdateTestSupport.h"
#include "platform/SceneManager.h"

namespace {

using plaf::Vector3;

// Compares axis by axis, so a failure names the component that is off. The default tolerance of
// 0.001 suits positions; callers pass a wider one for directions.
void ExpectNear(const Vector3& got, const Vector3& want, float tolerance = 1e-3f) {
    EXPECT_NEAR(got.x, want.x, tolerance);
    EXPECT_NEAR(got.y, want.y, tolerance);
    EXPECT_NEAR(got.z, want.z, tolerance);
}

class LoginCameraTest : public updtest::UpdateTest {
protected:
    void SetUp() override {
        FrontendModule::Install();
        scene = uitest::GeneratedBundle("login_scene", "Scene/xuanjue", nlohmann::json::object());
        ASSERT_NE(scene, nullptr);
    }
    // The bundle reference goes before the module is uninstalled, the reverse of the order in
    // SetUp.
    void TearDown() override {
        scene.reset();
        FrontendModule::Uninstall();
    }
    // Loads the scene and runs its first frame.
    LoginCameraContoller* Load() {
        auto load = plaf::SceneManager::LoadSceneAdditiveAsync("xuanjue");
        // At most ten frames, so a load that never ends fails the Succeeded check below instead of
        // hanging the test.
        for (int i = 0; i < 10 && !load->IsDone(); ++i) Step();
        EXPECT_TRUE(load->Succeeded());
        // A zero step runs the frame without advancing time, so no glide has progressed when a
        // test takes its first readings.
        Step(0);  // the scene's first frame
        plaf::GameObject* root = plaf::GameObject::Find("CameraRoot");
        return root ? root->GetComponent<LoginCameraContoller>() : nullptr;
    }
    static plaf::Camera* MainCamera() { return plaf::GameObject::Find("Main Camera")->GetComponent<plaf::Camera>(); }
    // Works for views that are switched off too: the first test finds both this way and expects
    // them inactive.
    static plaf::GameObject* View(const char* name) {
        return LoginCameraContoller::Find(plaf::GameObject::Find("CameraRoot"), name);
    }
    // The default of 0.05 s makes 20 frames one second and 40 frames a whole two-second glide.
    void Frames(int count, double each = 0.05) {
        for (int i = 0; i < count; ++i) Step(each);
    }

    std::shared_ptr<plaf::AssetBundle> scene;
};

TEST_F(LoginCameraTest, TheCameraStartsAtTheLoginViewAndGlidesToTheCharacterViewInTwoSeconds) {
    LoginCameraContoller* controller = Load();
    ASSERT_NE(controller, nullptr);
    plaf::Camera* camera = MainCamera();
    ASSERT_NE(camera, nullptr);
    EXPECT_FALSE(View("LoginView")->ActiveSelf());
    EXPECT_FALSE(View("CharacterView")->ActiveSelf());
    ExpectNear(camera->GetTransform().Position(), {0, 2, -10});
    EXPECT_FLOAT_EQ(camera->fieldOfView, 40);
    auto* weather = camera->GetGameObject()->GetComponent<CameraWeather>();
    ASSERT_NE(weather, nullptr);
    EXPECT_TRUE(weather->IsRaining());
    EXPECT_FLOAT_EQ(weather->m_ParticalNumChangeSpeed, 30 / 0.33f) << "the full rate over 0.33 s";

    controller->SetCam1();
    EXPECT_FALSE(weather->IsRaining());
    EXPECT_FLOAT_EQ(weather->m_ParticalNumChangeSpeed, 10) << "over 3 s";
    Frames(20);  // halfway
    // One second of two covers half of each difference: y goes from 2 towards 1.5 and is at 1.75,
    // z from -10 towards 2 and is at -4, the field of view from 40 towards 25 and is at 32.5.
    ExpectNear(camera->GetTransform().Position(), {0, 1.75f, -4});
    EXPECT_NEAR(camera->fieldOfView, 32.5f, 1e-3);
    Frames(20);
    ExpectNear(camera->GetTransform().Position(), {0, 1.5f, 2});
    EXPECT_NEAR(camera->fieldOfView, 25, 1e-3);
    ExpectNear(camera->GetTransform().Forward(), View("CharacterView")->GetTransform().Forward(), 2e-2f);

    // Back mid-glide: a new two-second glide from where the camera is.
    controller->SetCam0();
    Frames(10);
    // Read from the camera after half a second of the way back, so the expected speed below rests
    // on the actual position and not on an assumed one.
    const Vector3 from = camera->GetTransform().Position();
    controller->SetCam1();
    EXPECT_FLOAT_EQ(controller->m_CurInterpolateTime, 2);
    // The speed is the distance still to go over the full two seconds, not over the time left of
    // the broken-off glide.
    EXPECT_NEAR(controller->m_interpolateSpeed, (Vector3{0, 1.5f, 2} - from).Magnitude() / 2, 1e-4);
    Frames(40);
    ExpectNear(camera->GetTransform().Position(), {0, 1.5f, 2});
}

TEST_F(LoginCameraTest, AViewAtTheCameraKeepsThePositionAndOtherIndicesOnlyRecord) {
    LoginCameraContoller* controller = Load();
    ASSERT_NE(controller, nullptr);
    plaf::Camera* camera = MainCamera();
    // The target position equals the login view's, so the distance and the speed are zero while
    // direction and field of view still have to change: 40 to 50 is 45 after one second.
    controller->SetCameraPosDir({0, 2, -10}, {1, 0, 0}, 50, false);
    EXPECT_FLOAT_EQ(controller->m_interpolateSpeed, 0);
    Frames(20);
    ExpectNear(camera->GetTransform().Position(), {0, 2, -10});
    EXPECT_NEAR(camera->fieldOfView, 45, 1e-3);
    // 45 frames in total are 2.25 s, past the end of the glide, so this also shows that the field
    // of view stops at 50.
    Frames(25);
    EXPECT_NEAR(camera->fieldOfView, 50, 1e-3);
    EXPECT_GT(camera->GetTransform().Forward().x, 0.99f);

    controller->SetCurCamera(2, false);
    EXPECT_EQ(controller->m_CurCameraIndex, 2);
    Frames(5);
    EXPECT_NEAR(camera->fieldOfView, 50, 1e-3);
}

TEST_F(LoginCameraTest, WithoutAMainCameraNothingIsPlacedAndFindTakesClones) {
    // The scene's camera unmarked before the controller's first enable.
    plaf::GameObject* holder = plaf::GameObject::Create("Holder");
    // An inactive parent delays the controller's enabling until its login view has been assigned;
    // activating the holder then starts it with the field set.
    holder->SetActive(false);
    plaf::GameObject* root = plaf::GameObject::Create("CameraRoot", holder);
    auto* controller = root->AddComponent<LoginCameraContoller>();
    plaf::GameObject* view = plaf::GameObject::Create("LoginView", root);
    // Differs from the 30 expected of m_CurFov below, so applying this view by mistake would show.
    view->AddComponent<plaf::Camera>()->fieldOfView = 40;
    controller->m_loginCamera = plaf::Ref<plaf::GameObject>(view);
    holder->SetActive(true);
    Frames(3);
    EXPECT_FALSE(controller->m_mainCamera);
    EXPECT_FALSE(controller->m_CameraWeather);
    EXPECT_FALSE(view->ActiveSelf());
    EXPECT_FLOAT_EQ(controller->m_CurFov, 30) << "nothing placed";

    // The target sits three levels below the root, under Outer and Inner, so Find has to search
    // deeper than direct children and accept the "(Clone)" suffix.
    plaf::GameObject* deep = plaf::GameObject::Create("Inner", plaf::GameObject::Create("Outer", root));
    plaf::GameObject* clone = plaf::GameObject::Create("Target(Clone)", deep);
    EXPECT_EQ(LoginCameraContoller::Find(root, "Target"), clone);
    EXPECT_EQ(LoginCameraContoller::Find(root, "Missing"), nullptr);
}

TEST(SmoothDampTest, ApproachesWithoutPassingTheTarget) {
    // SmoothDamp updates the velocity through this reference, so the same variable must be passed
    // on every step. The 200 steps of 0.02 s make 4 s, eight times the smoothing time of 0.5 s.
    Vector3 velocity{};
    Vector3 current{0, 0, 0};
    for (int i = 0; i < 200; ++i) {
        current = plaf::Mathf::SmoothDamp(current, {1, 0, 0}, velocity, 0.5f, 0.02f);
        ASSERT_LE(current.x, 1.0f);
    }
    EXPECT_NEAR(current.x, 1.0f, 1e-3);
    // One step with x = omega dt = 1: the decay 1 / 2.715 of the change and no speed yet.
    velocity = {};
    // Omega is 2 / 2.0 = 1. The change of -1 and the equal velocity term add up to -2, which
    // decays to -2 / 2.715, so x lands at about 0.263.
    const Vector3 step = plaf::Mathf::SmoothDamp({0, 0, 0}, {1, 0, 0}, velocity, 2.0f, 1.0f);
    EXPECT_NEAR(step.x, 1.0f - 2.0f / 2.715f, 1e-4);
}

TEST_F(LoginCameraTest, TheApplicationRootKeepsTheLoginScenesController) {
    app->ResetLoginCameras();
    EXPECT_EQ(app->LoginCameraController(), nullptr) << "no login scene yet";
    LoginCameraContoller* controller = Load();
    ASSERT_NE(controller, nullptr);
    // Reset again after the load, so the lookup starts afresh and not from the null result above.
    app->ResetLoginCameras();
    EXPECT_EQ(app->LoginCameraController(), controller);
}

} // namespace
