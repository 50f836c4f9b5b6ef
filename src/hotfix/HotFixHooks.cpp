// Wiring of the hot-fix step: the component's field table and the start-up slots.
#include "app/AppHooks.h"
#include "platform/BuiltInArchive.h"
#include "platform/BundleAssets.h"
#include "platform/ComponentFactory.h"
#include "platform/FrameDriver.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Widget.h"
#include "hotfix/Pachu_Manager.h"

namespace {
plaf::Ref<Pachu_Manager> gHotFixManager;
}

void Pachu_Manager::RegisterClass() {
    plaf::ComponentFactory::Instance()
        .Register<Pachu_Manager>("Pachu_Manager")
        .Field("m_hintObj", &Pachu_Manager::m_hintObj)
        .Field("m_hintLabel", &Pachu_Manager::m_hintLabel)
        .Field("m_hintBtn", &Pachu_Manager::m_hintBtn)
        .Field("m_progressLable", &Pachu_Manager::m_progressLable);
}

Pachu_Manager* Pachu_Manager::HotFixObjectManager() {
    if (Pachu_Manager* manager = gHotFixManager.Get()) return manager;
    if (!plaf::FrameDriver::Instance()) return nullptr;
    if (!plaf::ComponentFactory::Instance().Find("Pachu_Manager")) RegisterClass();
    auto prefab = plaf::BuiltInArchive::Load<plaf::Prefab>(kTemplatePath, plaf::AssetKind::Template);
    plaf::GameObject* object = prefab ? prefab->Instantiate() : nullptr;
    Pachu_Manager* manager = object ? object->GetComponent<Pachu_Manager>() : nullptr;
    if (!manager) {
        plaf::Log::Error(std::string("Hot fix: cannot build the hot-fix object from ") + kTemplatePath +
                         "; the game starts without the hot-fix step");
        if (object) plaf::GameObject::DestroyImmediate(object);
        return nullptr;
    }
    object->SetActive(false);
    gHotFixManager = manager;
    return manager;
}

void Pachu_Manager::InstallHooks() {
    RegisterClass();
    auto& slots = AppHooks::Get().startUp;
    slots.ShowHotFixObject = [](bool visible) {
        Pachu_Manager* manager = visible ? HotFixObjectManager() : gHotFixManager.Get();
        if (manager) manager->GetGameObject()->SetActive(visible);
    };
    slots.LoadHotFixPatch = [] {
        if (Pachu_Manager* manager = HotFixObjectManager()) manager->LoadHotFixPatch();
    };
    slots.StartHotFix = [](std::function<void()> onEnd) {
        if (Pachu_Manager* manager = HotFixObjectManager())
            manager->StartHotFix(std::move(onEnd));
        else if (onEnd)
            onEnd();
    };
    HotFixObjectManager();  // built now when the scene exists, else on first use
}
