// The hot-fix component's field table and the hot-fix object it sits on.
#include "hotfix/Pachu_Manager.h"
#include "platform/BuiltInArchive.h"
#include "platform/BundleAssets.h"
#include "platform/ComponentFactory.h"
#include "platform/FrameDriver.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Widget.h"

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

Pachu_Manager* Pachu_Manager::BuiltHotFixObjectManager() { return gHotFixManager.Get(); }
