// The processor of a model shown inside a window texture: it puts the model under its
// holder and can frame it for the render camera.
#pragma once

#include <optional>

#include "platform/TextureData.h"
#include "resources/AssetBundleRefHolder.h"
#include "resources/CustomCameraParams.h"
#include "resources/LoadFinishedProcessor.h"

class LoadFinishedDrawModel : public LoadFinishedProcessor {
public:
    std::optional<CustomCameraParams> _customCamarParmas;
    plaf::Ref<plaf::GameObject> _holder;
    plaf::Ref<plaf::UITextureData> _RenderTexture;

    void OnLoadAssetFinished(const std::shared_ptr<AssetBundleRef>& assetBundleRef, const LoadedObject& assetObj) override;
    // Frames the model for the first active camera on or below its holder's parent.
    void SetCamarea(plaf::GameObject* bundleObject);
};
