// The instance pool of one asset: the asset, its idle instances (a stack, at most 11) and
// the count of instances handed out. (The window manager pools window copies in its own
// FormPool, not here.)
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/BundleAssets.h"
#include "platform/GameObject.h"

class ObjectBundleRef {
public:
    static constexpr size_t kMaxCaches = 11;

    std::shared_ptr<plaf::Asset> m_asset;
    std::vector<plaf::Ref<plaf::GameObject>> m_Caches;
    int Ref = 0;
    bool m_isAssetBundle = false;

    // An instance: the last one returned that still lives, else a new one named `assetName`.
    // Null when the asset is not a template.
    plaf::GameObject* GetGameObject(const std::string& assetName, const plaf::Vector3& position,
                                    const plaf::Quaternion& rotation);
    // Takes an instance back: pooled under the cache root, or destroyed when 11 are idle.
    void RemoveGameObject(plaf::GameObject* instance);
    // Releases the pool and the asset when no instance is out, or always when forced.
    bool UnLoadAsset(bool isForce);
    // Destroys the idle instances only.
    void UnLoadCache();
    // Destroys the materials of every active renderer on or below `go`.
    static void RemoveMaterials(plaf::GameObject* go);
};
