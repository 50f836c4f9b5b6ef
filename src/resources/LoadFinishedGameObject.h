// Processors that put a new instance of a template under a holder object, and the
// part-gated ones of the sprite model and the model assembly, which place an instance only
// while their load is still the one wanted for that part.
#pragma once

#include <cstdint>

#include "resources/AssetBundleRefHolder.h"
#include "resources/LoadFinishedProcessor.h"

class LoadFinishedGameObject : public LoadFinishedProcessor {
public:
    plaf::Ref<plaf::GameObject> _holder;
    bool m_EffectLayer = true;
    plaf::Ref<AssetBundleRefHolder> mAssetBundleRefHolder;

    void OnLoadAssetFinished(const std::shared_ptr<AssetBundleRef>& assetBundleRef, const LoadedObject& assetObj) override;
    void OnLoadAssetFailed() override;
    // Activates the instance and places it at the holder's origin, resetting its spring bones.
    virtual void Init(plaf::GameObject* bundleObject);

protected:
    // Adds the holder component and holds the asset at the holder's world placement; the
    // instance, or null (logged, the failure path run) when the asset is not a template.
    plaf::GameObject* HoldInstance(const std::shared_ptr<AssetBundleRef>& assetBundleRef, const LoadedObject& assetObj,
                                   plaf::Ref<AssetBundleRefHolder>& holderComponent);
};

class LoadFinishedModleObject : public LoadFinishedGameObject {
public:
    int mPartIndex = 0;
};

class LoadFinishedWeaponObject : public LoadFinishedGameObject {
public:
    int mPartIndex = 0;
};

// The base of the two part-gated processors.
class LoadPartFinishedProcessor : public LoadFinishedGameObject {
public:
    plaf::Ref<AssetBundleRefHolder> assetBundleRefHolder;
    uint32_t _resId = 0;

    void OnLoadAssetFinished(const std::shared_ptr<AssetBundleRef>& assetBundleRef, const LoadedObject& assetObj) override;
    void OnLoadAssetFailed() override;

protected:
    // The load id now wanted for this processor's part, or none without the component.
    virtual bool CurrentLoadId(uint32_t& id) const = 0;
    bool IsCurrent() const;
};

class LoadSpriteFinishedProcessor : public LoadPartFinishedProcessor {
public:
    int m_loadingPart = 0;  // SpritePart

protected:
    bool CurrentLoadId(uint32_t& id) const override;
};

class LoadFashionFinishedProcessor : public LoadPartFinishedProcessor {
public:
    int m_loadingPart = 0;  // FashionComponet::FashionPart

protected:
    bool CurrentLoadId(uint32_t& id) const override;
};
