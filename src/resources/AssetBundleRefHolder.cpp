/*
 * Ties a bundle reference to the life of a scene component. Holding counts the reference first and
 * then either records a plain asset or creates an instance; unloading parks the instance, returns
 * it to its pool and drops the reference. Destruction goes through the same release.
 */
#include "resources/AssetBundleRefHolder.h"

#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "platform/LegacyAnimation.h"
#include "platform/Transform.h"
#include "resources/SceneWalk.h"

void AssetBundleRefHolder::HoldAssetBundleRef(std::shared_ptr<AssetBundleRef> bundleRef,
                                              std::shared_ptr<plaf::Asset> asset, const std::string& name,
                                              const plaf::Vector3& position, const plaf::Quaternion& rotation) {
    assetBundleRef = std::move(bundleRef);
    if (!assetBundleRef) return;
    assetBundleRef->AddRef();
    auto prefab = std::dynamic_pointer_cast<plaf::Prefab>(asset);
    // Plain assets have no instance, so assetName stays unset and the later release only drops the
    // reference.
    if (!prefab) {
        if (asset) assetBundleRef->AddAssetObject(name, std::move(asset));
        return;
    }
    assetName = name;
    AssetInsGameObject = assetBundleRef->GetGameObject(std::move(prefab), name, position, rotation);
    if (plaf::GameObject* instance = AssetInsGameObject.Get())
        for (plaf::Animation* anim : scenewalk::ComponentsInChildren<plaf::Animation>(*instance, false)) anim->SetEnabled(true);
}

void AssetBundleRefHolder::UnLoadAssetBundle() {
    plaf::GameObject* instance = AssetInsGameObject.Get();
    if (assetBundleRef && instance) {
        for (plaf::Animation* anim : scenewalk::ActiveComponentsInChildren<plaf::Animation>(*instance)) {
            if (anim->HasClip("idle")) anim->Play("idle");
            anim->SetEnabled(false);
        }
        instance->GetTransform().SetPosition({1000, 0, 0});
        scenewalk::SetLayerRecursively(*instance, plaf::LayerMask::NameToLayer("UnActiveGUILayer"));
        // Holders nested inside the instance get their DestroySelf call before the instance goes
        // back to the pool.
        for (AssetBundleRefHolder* holder : scenewalk::ComponentsInChildren<AssetBundleRefHolder>(*instance, true))
            holder->DestroySelf();
        assetBundleRef->RemoveGameObject(instance, assetName);
    }
    // Released after the instance is returned, because the last DelRef puts the record on the wait
    // list. Clearing both members afterwards makes a repeated call find nothing to release.
    if (assetBundleRef) assetBundleRef->DelRef();
    assetBundleRef.reset();
    AssetInsGameObject = {};
}

void AssetBundleRefHolder::OnDestroyed() {
    plaf::GameObject* owner = GetGameObject();
    plaf::GameObject* instance = AssetInsGameObject.Get();
    // An instance that is the owner itself, or lies outside the owner's tree, needs no detaching.
    bool rescue = assetBundleRef && instance && instance != owner && owner->IsBeingDestroyed() &&
                  instance->IsChildOf(owner);
    if (rescue) instance->SetParent(nullptr, true);
    UnLoadAssetBundle();
    // Still alive and without a parent after the release means that the pool did not take it, so
    // nothing else would remove it.
    if (rescue && instance->IsAlive() && !instance->Parent()) plaf::GameObject::DestroyImmediate(instance);
}
