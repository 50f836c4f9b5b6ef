/*
 * Lends out instances of one asset and keeps returned ones for reuse. GetGameObject raises Ref and
 * takes from the back of m_Caches before it instantiates; RemoveGameObject lowers Ref and puts the
 * instance back. Each lend must therefore be matched by one return, because UnLoadAsset refuses to
 * release anything while Ref is not zero, unless forced.
 */
#include "resources/ObjectBundleRef.h"

#include "app/AppGame.h"
#include "platform/Bundle.h"
#include "platform/Layers.h"
#include "platform/Renderer.h"
#include "platform/Transform.h"
#include "resources/ResourceHooks.h"
#include "resources/SceneWalk.h"

plaf::GameObject* ObjectBundleRef::GetGameObject(const std::string& assetName, const plaf::Vector3& position,
                                                 const plaf::Quaternion& rotation) {
    ++Ref;
    while (!m_Caches.empty()) {
        plaf::GameObject* cached = m_Caches.back().Get();
        m_Caches.pop_back();
        // A pooled instance can be destroyed from outside while idle; its dead entry is dropped
        // and the next one tried.
        if (!cached) continue;
        auto& t = cached->GetTransform();
        t.SetPosition(position);
        t.SetRotation(rotation);
        t.SetLocalScale({1, 1, 1});
        // Instances on "UnActiveGUILayer" were pooled without being switched off, so they may
        // still be active here.
        if (!cached->ActiveSelf()) cached->SetActive(true);
        return cached;
    }
    auto prefab = std::dynamic_pointer_cast<plaf::Prefab>(m_asset);
    if (!prefab) return nullptr;
    plaf::GameObject* instance = prefab->Instantiate(position, rotation);
    instance->SetName(assetName);
    instance->SetActive(true);
    return instance;
}

void ObjectBundleRef::RemoveGameObject(plaf::GameObject* instance) {
    // The count drops before the liveness test, so a caller whose instance has already died still
    // gives its share back.
    --Ref;
    if (!instance || !instance->IsAlive()) return;
    if (m_Caches.size() >= kMaxCaches) {
        plaf::GameObject::DestroyImmediate(instance);
        return;
    }
    m_Caches.emplace_back(instance);
    AppGame* app = AppGame::Instance();
    if (app && !app->IsApplicationQuit) {
        // This walk finds active components only, so it has to run before the instance is switched
        // off below.
        for (UISfxClipBase* clip : scenewalk::ActiveComponentsInChildren<UISfxClipBase>(*instance)) {
            clip->RevertShader();
            plaf::GameObject::DestroyImmediate(clip);
        }
        if (app->_CacheRoot) instance->SetParent(app->_CacheRoot, true);
    }
    if (instance->Layer() != plaf::LayerMask::NameToLayer("UnActiveGUILayer")) instance->SetActive(false);
}

bool ObjectBundleRef::UnLoadAsset(bool isForce) {
    if (Ref != 0 && !isForce) return false;
    for (auto& cached : m_Caches) {
        plaf::GameObject* go = cached.Get();
        if (!go) continue;
        if (m_isAssetBundle) RemoveMaterials(go);
        plaf::GameObject::DestroyImmediate(go);
    }
    m_Caches.clear();
    // A template is only let go by dropping the reference; other asset kinds are unloaded
    // explicitly first.
    if (m_asset && !std::dynamic_pointer_cast<plaf::Prefab>(m_asset)) plaf::UnloadAsset(m_asset);
    m_asset.reset();
    return true;
}

void ObjectBundleRef::UnLoadCache() {
    for (auto& cached : m_Caches)
        if (plaf::GameObject* go = cached.Get()) plaf::GameObject::DestroyImmediate(go);
    // Ref and m_asset stay untouched, so the next request simply instantiates again.
    m_Caches.clear();
}

void ObjectBundleRef::RemoveMaterials(plaf::GameObject* go) {
    if (!go) return;
    for (plaf::Renderer* renderer : scenewalk::ActiveComponentsInChildren<plaf::Renderer>(*go)) renderer->DestroyMaterials();
}
