/*
 * Finishes loads of plain assets by attaching a new holder component to the target object, which
 * keeps the asset and its bundle referenced. Both processors check the target, hold the asset and
 * then run the base completion.
 */
#include "resources/LoadAssetProcessors.h"

#include "resources/AssetBundleRefHolder.h"

void HoldAssetOn(plaf::GameObject& holder, const std::shared_ptr<AssetBundleRef>& assetBundleRef,
                 const LoadedObject& assetObj, const std::string& assetName) {
    if (auto* component = holder.AddComponent<AssetBundleRefHolder>())
        component->HoldAssetBundleRef(assetBundleRef, assetObj.asset, assetName, {0, 0, 0}, {});
}

void LoadUITextureFinishedProcessor::OnLoadAssetFinished(const std::shared_ptr<AssetBundleRef>& assetBundleRef,
                                                         const LoadedObject& assetObj) {
    plaf::UITextureData* widget = _holder.Get();
    // The widget may be gone by the time the load ends; then no reference is taken and the base
    // completion is not run.
    if (!widget) return;
    HoldAssetOn(*widget->GetGameObject(), assetBundleRef, assetObj, assetName);
    LoadFinishedProcessor::OnLoadAssetFinished(assetBundleRef, assetObj);
}

void LoadAutoMatFinishedProcessor::OnLoadAssetFinished(const std::shared_ptr<AssetBundleRef>& assetBundleRef,
                                                       const LoadedObject& assetObj) {
    plaf::GameObject* holder = _holder.Get();
    if (!holder) return;
    // Held before the base completion, so the bundle is already referenced when that runs.
    HoldAssetOn(*holder, assetBundleRef, assetObj, assetName);
    LoadFinishedProcessor::OnLoadAssetFinished(assetBundleRef, assetObj);
}
