#include "ui/UiAppHooks.h"

#include "app/AppHooks.h"
#include "platform/GameObject.h"
#include "ui/Form.h"
#include "ui/FormManager.h"
#include "ui/UIMainLayer.h"

namespace CodeShare {

void InstallUiAppHooks() {
    auto& hooks = AppHooks::Get();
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
