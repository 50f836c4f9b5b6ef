#include "resources/SfxUILoader.h"

#include "platform/GameObject.h"
#include "platform/LegacyAnimation.h"
#include "platform/Log.h"
#include "platform/Renderer.h"
#include "platform/ui/Widget.h"
#include "resources/AssetBundleRefHolder.h"
#include "resources/LoadFinishedGameObject.h"
#include "resources/ResourceHooks.h"
#include "resources/ResourceManager.h"
#include "resources/SceneWalk.h"
#include "resources/SetRenderQueueFields.h"

void SfxUILoader::RegisterClass() {
    RegisterWithRenderQueueFields<SfxUILoader>("SfxUILoader")
        .Field("m_sfx_name", &SfxUILoader::m_sfx_name)
        .Field("m_scale", &SfxUILoader::m_scale)
        .Field("m_SetOrderInLayer", &SfxUILoader::m_SetOrderInLayer)
        .Field("m_OrderInLayer", &SfxUILoader::m_OrderInLayer);
}

SfxUILoader* SfxUILoader::LoadSfx(plaf::GameObject& gb, const std::string& name, plaf::Widget* target,
                                  SetRenderQueue::RenderOrder order, SetRenderQueue::RenderType type) {
    SfxUILoader* loader = gb.GetComponent<SfxUILoader>();
    if (!loader) loader = gb.AddComponent<SfxUILoader>();
    if (!loader) return nullptr;
    loader->Target(target ? target : gb.GetComponent<plaf::Widget>());
    loader->m_order = order;
    loader->m_type = type;
    loader->m_bResetScaleMode = true;
    loader->SetSfxName(name);
    return loader;
}

void SfxUILoader::FollowWidget(const Follow& follow) {
    Target(follow.target);
    m_order = follow.order == UiSfxLoader::RenderOrder::BACK ? BACK : FRONT;
    m_type = static_cast<SetRenderQueue::RenderType>(follow.type);
    m_layerNum = follow.layerNum;
    m_bPanelClip = follow.panelClip;
    m_bResetScaleMode = follow.resetScaleMode;
}

void SfxUILoader::OnFirstFrame() {
    m_isStart = true;
    LoadSfx(m_sfx_name);
}

void SfxUILoader::OnEnabled() {
    if (m_isStart) LoadSfx(m_sfx_name);
}

void SfxUILoader::OnDisabled() { UnloadSFX(); }

void SfxUILoader::OnDestroyed() {
    UnloadSFX();
    SetRenderQueue::OnDestroyed();
}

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
    const bool active = own->ActiveInHierarchy() && !m_LoadingName.empty();
    if (active && processor.assetName != m_LoadingName) {
        // Another effect was asked for meanwhile: this one goes, the newer request stands.
        if (auto* holder = own->GetComponent<AssetBundleRefHolder>()) plaf::GameObject::Destroy(holder);
        return;
    }
    if (!active) {
        if (auto* holder = own->GetComponent<AssetBundleRefHolder>()) plaf::GameObject::Destroy(holder);
        m_LoadingName.clear();
        _callBack = nullptr;
        m_sfx_name.clear();
        return;
    }
    if (obj.gameObject) {
        SetUpInstance(*obj.gameObject);
    } else {
        plaf::Log::Warning("UI effect not found: SFX/" + m_LoadingName);
        m_LoadingName.clear();  // tried again at the next enable
    }
    RunCallBack();
}

void SfxUILoader::SetUpInstance(plaf::GameObject& instance) {
    instance.SetActive(false);  // restarts its particles
    instance.SetActive(true);
    instance.GetTransform().SetLocalScale(m_scale);
    const int layer = GetGameObject()->Layer();
    const plaf::ComponentClass* clip = m_bPanelClip ? plaf::ComponentFactory::Instance().Find("UISfxClip") : nullptr;
    for (plaf::Renderer* renderer : scenewalk::ComponentsInChildren<plaf::Renderer>(instance, true)) {
        plaf::GameObject& go = *renderer->GetGameObject();
        go.SetLayer(layer);
        if (m_SetOrderInLayer) renderer->sortingOrder = m_OrderInLayer;
        if (clip && !go.GetComponent<UISfxClipBase>()) clip->add(go);
    }
    for (plaf::Animation* animation : scenewalk::ComponentsInChildren<plaf::Animation>(instance, true))
        animation->animateWhenNotVisible = true;
    RefreahLayer();
    RefreshRenderQueue();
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
