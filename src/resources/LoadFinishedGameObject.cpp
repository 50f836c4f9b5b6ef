/*
 * Turns loaded templates into instances under a holder object. HoldInstance does the shared work
 * of adding the component and creating the instance, and Init places it. The part processors add a
 * check that their load id is still the one the holder's parent component reports, both on success
 * and on failure.
 */
#include "resources/LoadFinishedGameObject.h"

#include "platform/Log.h"
#include "platform/Transform.h"
#include "resources/ResourceHooks.h"
#include "resources/SceneWalk.h"

plaf::GameObject* LoadFinishedGameObject::HoldInstance(const std::shared_ptr<AssetBundleRef>& assetBundleRef,
                                                       const LoadedObject& assetObj,
                                                       plaf::Ref<AssetBundleRefHolder>& holderComponent) {
    // Used without a null check, so callers must test _holder first, as both completion methods
    // do.
    plaf::GameObject* holder = _holder.Get();
    auto* component = holder->AddComponent<AssetBundleRefHolder>();
    holderComponent = component;
    // Without a component nothing is held and the failure path does not run, unlike the case of an
    // asset that is no template.
    if (!component) return nullptr;
    auto prefab = assetObj.As<plaf::Prefab>();
    const auto& t = holder->GetTransform();
    component->HoldAssetBundleRef(assetBundleRef, prefab, assetName, t.Position(), t.Rotation());
    plaf::GameObject* instance = component->AssetInsGameObject.Get();
    if (!instance) {
        plaf::Log::Warning("Load Asset:" + assetName + " of " + assetBundleName + " is not a template of scene objects");
        // A virtual call, so a part processor applies its own currency check before it reports the
        // failure.
        OnLoadAssetFailed();
    }
    return instance;
}

void LoadFinishedGameObject::OnLoadAssetFinished(const std::shared_ptr<AssetBundleRef>& assetBundleRef,
                                                 const LoadedObject& assetObj) {
    if (!_holder) return;
    plaf::GameObject* instance = HoldInstance(assetBundleRef, assetObj, mAssetBundleRefHolder);
    if (!instance) return;
    if (m_EffectLayer) scenewalk::SetLayerRecursively(*instance, _holder->Layer());
    Init(instance);
    LoadFinishedProcessor::OnLoadAssetFinished(assetBundleRef, LoadedObject(instance));
}

void LoadFinishedGameObject::OnLoadAssetFailed() {
    // Once the holder is gone, the failure is dropped.
    if (_holder) LoadFinishedProcessor::OnLoadAssetFailed();
}

void LoadFinishedGameObject::Init(plaf::GameObject* bundleObject) {
    if (!bundleObject || !_holder) return;
    bundleObject->SetActive(true);
    // Parenting keeps the world placement; the local resets below then bring the instance to the
    // holder's origin at scale 1. The spring bones are reset last, when the final pose is set.
    bundleObject->SetParent(_holder.Get(), true);
    auto& t = bundleObject->GetTransform();
    t.SetLocalPosition({0, 0, 0});
    t.SetLocalRotation({});
    t.SetLocalScale({1, 1, 1});
    ResetSpringBones(bundleObject);
}

bool LoadPartFinishedProcessor::IsCurrent() const {
    uint32_t id = 0;
    // No component on the parent means not current. If a part asked for load 7 and now wants 9,
    // the processor with _resId 7 fails this test.
    return CurrentLoadId(id) && id == _resId;
}

void LoadPartFinishedProcessor::OnLoadAssetFinished(const std::shared_ptr<AssetBundleRef>& assetBundleRef,
                                                    const LoadedObject& assetObj) {
    // Tested before HoldInstance, so an outdated load creates no instance and takes no reference.
    if (!_holder || !IsCurrent()) return;
    plaf::GameObject* instance = HoldInstance(assetBundleRef, assetObj, assetBundleRefHolder);
    if (!instance) return;
    // Applied without looking at m_EffectLayer, which matters only to the base version.
    scenewalk::SetLayerRecursively(*instance, _holder->Layer());
    Init(instance);
    // The callback gets the loaded asset itself, not the instance; that is reachable through
    // assetBundleRefHolder.
    if (_callBack) _callBack(assetObj, *this);
}

void LoadPartFinishedProcessor::OnLoadAssetFailed() {
    if (_holder && IsCurrent()) LoadFinishedGameObject::OnLoadAssetFailed();
}

namespace {
// The component is looked up on the holder's direct parent, so moving the holder elsewhere makes
// its pending loads outdated. id is written only when the result is true.
template <class C> bool LoadIdOnParent(const plaf::Ref<plaf::GameObject>& holder, int part, uint32_t& id) {
    plaf::GameObject* go = holder.Get();
    plaf::GameObject* parent = go ? go->Parent() : nullptr;
    C* component = parent ? parent->GetComponent<C>() : nullptr;
    if (!component) return false;
    id = component->GetLoadId(part);
    return true;
}
} // namespace

bool LoadSpriteFinishedProcessor::CurrentLoadId(uint32_t& id) const {
    return LoadIdOnParent<SpriteRendererComponentBase>(_holder, m_loadingPart, id);
}

bool LoadFashionFinishedProcessor::CurrentLoadId(uint32_t& id) const {
    return LoadIdOnParent<FashionComponetBase>(_holder, m_loadingPart, id);
}
