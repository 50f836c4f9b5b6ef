#include "ui/UiAppHooks.h"

#include "app/AppHooks.h"
#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "platform/ui/Panel.h"
#include "ui/Form.h"
#include "ui/FormManager.h"
#include "ui/UIMainLayer.h"

namespace CodeShare {

void InstallUiAppHooks() {
    auto& hooks = AppHooks::Get();
    // The UI root with the window manager and its three stacks, initialised at once so that
    // the resource update window can open before the first frame.
    hooks.gameStart.InitWindowManager = [] {
        if (FormManager::Instance()) return;
        plaf::GameObject* root = plaf::GameObject::Create("UIRoot");
        root->SetLayer(plaf::LayerMask::NameToLayer("GUILayer"));
        root->AddComponent<plaf::UiRoot>();
        root->AddComponent<FormManager>()->Init();
    };
    hooks.gameStart.FormManagerInit = [] {
        if (FormManager* m = FormManager::Instance()) m->Init();
    };
    hooks.ui.PushMainForm = [](const std::string& name) {
        if (UIMainLayer* main = UIMainLayer::Instance()) main->PushForm(name, nullptr);
    };
    hooks.ui.SwitchMainForm = [](const std::string& name, bool) {
        if (UIMainLayer* main = UIMainLayer::Instance()) main->SwitchForm(name);
    };
    hooks.ui.TopMainFormName = []() -> std::string {
        UIMainLayer* main = UIMainLayer::Instance();
        Form* top = main ? main->TopForm() : nullptr;
        return top ? top->GetGameObject()->Name() : std::string();
    };
}

} // namespace CodeShare
