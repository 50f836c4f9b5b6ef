// The component a scene object carries while it shows something out of a bundle: it holds
// one reference on the bundle's record, and for a template the instance it shows.
#pragma once

#include <memory>
#include <string>

#include "platform/BundleAssets.h"
#include "platform/Component.h"
#include "resources/AssetBundleRef.h"

class AssetBundleRefHolder : public plaf::Component {
public:
    std::shared_ptr<AssetBundleRef> assetBundleRef;
    std::string assetName;
    plaf::Ref<plaf::GameObject> AssetInsGameObject;

    // Takes a reference and, for a template, creates the instance. A null asset takes the
    // reference only.
    void HoldAssetBundleRef(std::shared_ptr<AssetBundleRef> bundleRef, std::shared_ptr<plaf::Asset> asset,
                            const std::string& name, const plaf::Vector3& position, const plaf::Quaternion& rotation);
    // Gives the instance back and releases the reference; a second call does nothing.
    virtual void UnLoadAssetBundle();
    // The pooled effect holder (EffectProxy) removes its effect from the effect pool.
    virtual void DestroySelf() {}

protected:
    // Releases through UnLoadAssetBundle. When the holder's object goes too, the instance
    // below it is first taken out of that destroy, so the release parks it in its pool; one
    // the pool does not take is destroyed as it would have been with the holder.
    void OnDestroyed() override;
};
