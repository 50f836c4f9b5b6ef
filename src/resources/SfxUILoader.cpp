#include "resources/SfxUILoader.h"

#include "platform/ComponentFactory.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Renderer.h"
#include "resources/AssetBundleRefHolder.h"
#include "resources/LoadFinishedGameObject.h"
#include "resources/ResourceManager.h"

void SfxUILoader::RegisterClass() {
    plaf::ComponentFactory::Instance().Register<SfxUILoader>("SfxUILoader").Field("m_sfx_name", &SfxUILoader::m_sfx_name);
}

void SfxUILoader::OnFirstFrame() {
    m_isStart = true;
    LoadSfx(m_sfx_name);
}

void SfxUILoader::OnEnabled() {
    if (m_isStart) LoadSfx(m_sfx_name);
}

void SfxUILoader::OnDisabled() { UnloadSFX(); }

void SfxUILoader::OnDestroyed() { UnloadSFX(); }

void SfxUILoader::LoadSfx(const std::string& sfxName) {
    if (!m_LoadingName.empty() && m_LoadingName == sfxName) return;  // shown or loading
    m_sfx_name = sfxName;
    plaf::GameObject* own = GetGameObject();
    if (auto* holder = own->GetComponent<AssetBundleRefHolder>()) plaf::GameObject::DestroyImmediate(holder);
    if (!own->ActiveSelf()) return;  // loaded when enabled again
    m_LoadingName = sfxName;
    if (sfxName.empty()) return;
    auto processor = std::make_shared<LoadFinishedGameObject>();
    processor->_holder = plaf::Ref<plaf::GameObject>(own);
    processor->assetName = sfxName;
    plaf::Ref<SfxUILoader> self(this);
    processor->_callBack = [self](const LoadedObject& obj, LoadFinishedProcessor& p) {
        if (SfxUILoader* loader = self.Get()) loader->LoadFinished(obj, p);
    };
    // A missing effect ends the load as well: the window waiting for it goes on.
    processor->_callBackFail = [self](LoadFinishedProcessor& p) {
        if (SfxUILoader* loader = self.Get()) loader->LoadFinished(LoadedObject{}, p);
    };
    ResourceManager* resources = ResourceManager::Instance();
    if (!resources) {
        processor->OnLoadAssetFailed();
        return;
    }
    resources->LoadObjectBundle("SFX/" + sfxName, processor);
}

void SfxUILoader::LoadFinished(const LoadedObject& obj, const LoadFinishedProcessor& processor) {
    plaf::GameObject* own = GetGameObject();
    if (processor.assetName != m_LoadingName || !own->ActiveInHierarchy()) {
        if (auto* holder = own->GetComponent<AssetBundleRefHolder>()) plaf::GameObject::Destroy(holder);
        m_LoadingName.clear();
        _callBack = nullptr;
        m_sfx_name.clear();
        return;
    }
    if (obj.gameObject) {
        obj.gameObject->SetActive(false);
        obj.gameObject->SetActive(true);
        obj.gameObject->GetTransform().SetLocalScale(m_scale);
        RefreshRenderQueue();
    } else {
        plaf::Log::Warning("UI effect not found: SFX/" + m_LoadingName);
        m_LoadingName.clear();  // tried again at the next enable
    }
    RunCallBack();
}

void SfxUILoader::RunCallBack() {
    std::function<void()> callBack = std::move(_callBack);
    _callBack = nullptr;
    if (callBack) callBack();
}

void SfxUILoader::UnloadSFX() {
    auto* holder = GetGameObject()->GetComponent<AssetBundleRefHolder>();
    m_LoadingName.clear();
    if (holder) plaf::GameObject::Destroy(holder);
}

void SfxUILoader::RefreshRenderQueue() {
    for (plaf::Renderer* renderer : GetGameObject()->GetComponentsInChildren<plaf::Renderer>(true))
        renderer->sortingOrder = m_layerNum;
}
