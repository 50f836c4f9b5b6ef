#include "ui/UiModule.h"

#include "app/AppUiHooks.h"
#include "app/GameStartHooks.h"
#include "app/StartUpHooks.h"
#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "platform/ui/Panel.h"
#include "ui/CharacterVideoForm.h"
#include "ui/Form.h"
#include "ui/FormManager.h"
#include "ui/FormRegister.h"
#include "ui/UIMainLayer.h"
#include "ui/UiClasses.h"
#include "ui/UiHooks.h"
#include "ui/UICameraAdaptation.h"
#include "ui/ports/HeroWindowPort.h"
#include "ui/ports/PresentationPort.h"

namespace UiModule {

namespace {
plaf::HookFills gFills;
}

void Install() {
    CodeShare::RegisterUiClasses();
    auto& gameStart = GameStartHooks::Get();
    // The UI root with the window manager and its three stacks, initialised at once so that
    // the resource update window can open before the first frame.
    gFills.Fill(gameStart.InitWindowManager, [] {
        if (CodeShare::FormManager::Instance()) return;
        plaf::GameObject* root = plaf::GameObject::Create("UIRoot");
        root->SetLayer(plaf::LayerMask::NameToLayer("GUILayer"));
        root->AddComponent<plaf::UiRoot>();
        root->AddComponent<CodeShare::FormManager>()->Init();
        root->AddComponent<UICameraAdaptation>();
    });
    gFills.Fill(gameStart.FormManagerInit, [] {
        if (CodeShare::FormManager* m = CodeShare::FormManager::Instance()) m->Init();
    });
    auto& ui = AppUiHooks::Get();
    gFills.Fill(ui.PushMainForm, [](const std::string& name) {
        if (CodeShare::UIMainLayer* main = CodeShare::UIMainLayer::Instance()) main->PushForm(name, nullptr);
    });
    gFills.Fill(ui.SwitchMainForm, [](const std::string& name, bool) {
        if (CodeShare::UIMainLayer* main = CodeShare::UIMainLayer::Instance()) main->SwitchForm(name);
    });
    gFills.Fill(ui.TopMainFormName, []() -> std::string {
        CodeShare::UIMainLayer* main = CodeShare::UIMainLayer::Instance();
        CodeShare::Form* top = main ? main->TopForm() : nullptr;
        return top ? top->GetGameObject()->Name() : std::string();
    });

    // The start video before the hot-fix step.
    gFills.Fill(StartUpHooks::Get().PlayStartVideo,
                [](std::function<void()> onEnd) { CharacterVideoForm::StartVideo(std::move(onEnd)); });
}

void Uninstall() {
    gFills.ClearAll();
    UiHooks::Get().Clear();
    HeroWindowPort::Get().Clear();
    PresentationPort::Get().Clear();
    CodeShare::FormRegister::mapFormNameStr().clear();
}

std::vector<plaf::HookGroup*> SlotGroups() { return {&UiHooks::Get(), &HeroWindowPort::Get(), &PresentationPort::Get()}; }

} // namespace UiModule
