// The name plates' scene (UnitIconTestSupport.h).
#include "UnitIconTestSupport.h"

#include <nlohmann/json.hpp>

#include "ui/GeneratedBundle.h"
#include "ui/UiRootSetUp.h"

namespace platetest {

void UnitIconTest::SetUp() {
    ControllerTest::SetUp();
    plates = uitest::GeneratedBundle("plates", "Gui/plates", json::object());
    ASSERT_TRUE(plates && plates->Contains("UnitIcon2DView"));
    CodeShare::RegisterUiClasses();
    // The window pushed at the end is built from these templates, so they must be in place first;
    // TearDown drops the source again before it releases the bundle.
    uitest::UseTemplates({uitest::BundleTemplates(plates)});
    uiRoot = plaf::GameObject::Create("UIRoot");
    uiRoot->SetLayer(plaf::LayerMask::NameToLayer("GUILayer"));
    uiRoot->AddComponent<plaf::UiRoot>();
    plaf::GameObject* uiCameraObject = plaf::GameObject::Create("UICamera", uiRoot);
    uiCamera = uiCameraObject->AddComponent<plaf::Camera>();
    uiCamera->orthographic = true;
    uiRoot->AddComponent<CodeShare::FormManager>();
    CodeShare::FormManager::Instance()->Init();

    plaf::GameObject* gameCameraObject = plaf::GameObject::Create("GameCamera");
    gameCamera = gameCameraObject->AddComponent<plaf::Camera>();
    cameraView.Camera = gameCamera;
    // Hands out a copy at each call, so a test that changes cameraView sees the change from the
    // next frame on.
    UnitIconHooks::Get().CameraController = [this] { return std::optional<UnitIconCameraView>(cameraView); };

    CodeShare::UIMainLayer::Instance()->PushForm("UnitIcon2DView", nullptr);
    // Instance is asked only after the push, because the manager comes with the window.
    manager = UnitIcon2DManager::Instance();
    ASSERT_NE(manager, nullptr);
}

} // namespace platetest
