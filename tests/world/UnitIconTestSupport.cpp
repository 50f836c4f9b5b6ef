// The name plates' scene (UnitIconTestSupport.h).
#include "UnitIconTestSupport.h"

namespace platetest {

void UnitIconTest::SetUp() {
    ControllerTest::SetUp();
    const std::string out = dir + "/plates.plaf3d";
    ASSERT_EQ(std::system(("/usr/bin/python3 " + std::string(CLIENT_SOURCE_DIR) + "/tests/fixtures/gen_bundle.py plates '" +
                           out + "'").c_str()),
              0);
    std::string bytes = restest::ReadText(out);
    plates = plaf::AssetBundle::OpenFromMemory(std::vector<uint8_t>(bytes.begin(), bytes.end()), "Gui/plates");
    ASSERT_TRUE(plates && plates->Contains("UnitIcon2DView"));
    CodeShare::RegisterUiClasses();
    CodeShare::FormManager::SetTemplateSource([this](const std::string& name) -> CodeShare::FormTemplate {
        if (plates && plates->Contains(name))
            return CodeShare::FormTemplate{std::dynamic_pointer_cast<plaf::Prefab>(plates->LoadAsset(name)), nullptr};
        return {};
    });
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
    UnitIconHooks::Get().CameraController = [this] { return std::optional<UnitIconCameraView>(cameraView); };

    CodeShare::UIMainLayer::Instance()->PushForm("UnitIcon2DView", nullptr);
    manager = UnitIcon2DManager::Instance();
    ASSERT_NE(manager, nullptr);
}

} // namespace platetest
