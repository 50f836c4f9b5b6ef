// The UI root that window tests stand their windows under, and where their windows' templates
// come from: the built-in archive as the client loads it, a bundle, templates made in code.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Bundle.h"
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

// One place window templates come from: the template of a name, or an empty one.
using TemplateLookup = std::function<CodeShare::FormTemplate(const std::string& name)>;

// Windows open from the first of `sources` that has their template (none: an empty one).
inline void UseTemplates(std::vector<TemplateLookup> sources) {
    CodeShare::FormManager::SetTemplateSource([sources = std::move(sources)](const std::string& name) {
        for (const TemplateLookup& source : sources)
            if (CodeShare::FormTemplate found = source(name)) return found;
        return CodeShare::FormTemplate{};
    });
}

// The templates of the built-in archive ("BuiltIn/Game/<name>").
inline TemplateLookup BuiltInTemplates() {
    return [](const std::string& name) {
        return CodeShare::FormTemplate{
            plaf::BuiltInArchive::Load<plaf::Prefab>("BuiltIn/Game/" + name, plaf::AssetKind::Template), nullptr};
    };
}

// Windows open from the templates of the built-in archive.
inline void UseBuiltInTemplates() { UseTemplates({BuiltInTemplates()}); }

// The templates of a bundle, read through `bundle` when a window opens (so the fixture may
// open or replace it later; null holds none). `bundle` outlives the template source.
inline TemplateLookup BundleTemplates(const std::shared_ptr<plaf::AssetBundle>& bundle) {
    return [&bundle](const std::string& name) -> CodeShare::FormTemplate {
        if (!bundle || !bundle->Contains(name)) return {};
        return {std::dynamic_pointer_cast<plaf::Prefab>(bundle->LoadAsset(name)), nullptr};
    };
}

inline plaf::GameObject* TemplateObject(plaf::GameObject* object) { return object; }
inline plaf::GameObject* TemplateObject(const plaf::Ref<plaf::GameObject>& object) { return object.Get(); }

// Templates made in code, by name, looked up in `byName` when a window opens (so entries added
// later count; a destroyed one is none). `byName` outlives the template source.
template <class Map> TemplateLookup CodeTemplates(const Map& byName) {
    return [&byName](const std::string& name) -> CodeShare::FormTemplate {
        auto it = byName.find(name);
        if (it == byName.end()) return {};
        return {nullptr, TemplateObject(it->second)};
    };
}
template <class Map> TemplateLookup CodeTemplates(const Map&& byName) = delete;

// Templates made in code as the children of `holder`, by their names.
inline TemplateLookup ChildTemplates(plaf::GameObject* holder) {
    return [holder](const std::string& name) { return CodeShare::FormTemplate{nullptr, holder->FindChild(name)}; };
}

// Finds nothing, noting each name asked for in `names` (the windows opened, in order).
inline TemplateLookup NoteNames(std::vector<std::string>& names) {
    return [&names](const std::string& name) {
        names.push_back(name);
        return CodeShare::FormTemplate{};
    };
}

} // namespace uitest
