// The UI root that window tests stand their windows under, and the window templates of the
// built-in archive as the client loads them.
#pragma once

#include <string>

#include "platform/BuiltInArchive.h"
#include "platform/BundleAssets.h"
#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "platform/ui/Panel.h"
#include "ui/FormManager.h"
#include "ui/FormPool.h"

namespace uitest {

// A "UIRoot" object on the GUI layer with the UI root and the window manager, initialised.
inline plaf::GameObject* MakeUiRoot() {
    plaf::GameObject* root = plaf::GameObject::Create("UIRoot");
    root->SetLayer(plaf::LayerMask::NameToLayer("GUILayer"));
    root->AddComponent<plaf::UiRoot>();
    root->AddComponent<CodeShare::FormManager>();
    CodeShare::FormManager::Instance()->Init();
    return root;
}

// Windows open from the templates of the built-in archive ("BuiltIn/Game/<name>").
inline void UseBuiltInTemplates() {
    CodeShare::FormManager::SetTemplateSource([](const std::string& name) -> CodeShare::FormTemplate {
        return CodeShare::FormTemplate{
            plaf::BuiltInArchive::Load<plaf::Prefab>("BuiltIn/Game/" + name, plaf::AssetKind::Template), nullptr};
    });
}

} // namespace uitest
