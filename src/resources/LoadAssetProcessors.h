// Processors that keep a non-template asset (a texture, a material) on a holder: the
// texture widget's and the 2D sprite's.
#pragma once

#include "platform/TextureData.h"
#include "resources/LoadFinishedProcessor.h"

class LoadUITextureFinishedProcessor : public LoadFinishedProcessor {
public:
    plaf::Ref<plaf::UITextureData> _holder;
    std::string _resPath;

    void OnLoadAssetFinished(const std::shared_ptr<AssetBundleRef>& assetBundleRef, const LoadedObject& assetObj) override;
};

class LoadAutoMatFinishedProcessor : public LoadFinishedProcessor {
public:
    plaf::Ref<plaf::GameObject> _holder;

    void OnLoadAssetFinished(const std::shared_ptr<AssetBundleRef>& assetBundleRef, const LoadedObject& assetObj) override;
};

// Adds a holder component to `holder` that keeps the asset and one reference.
void HoldAssetOn(plaf::GameObject& holder, const std::shared_ptr<AssetBundleRef>& assetBundleRef,
                 const LoadedObject& assetObj, const std::string& assetName);
