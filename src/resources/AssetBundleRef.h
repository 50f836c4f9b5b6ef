// The reference record of one registered bundle: its holders, its idle time and the
// pools of the assets taken out of it. Records are shared: the loader's registry, the
// wait list and every holder keep theirs alive. Ref -1 pins a bundle for good.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/Bundle.h"
#include "resources/ObjectBundleRef.h"

class AssetBundleRef : public std::enable_shared_from_this<AssetBundleRef> {
public:
    std::shared_ptr<plaf::AssetBundle> assetBundle;
    int Ref = 0;
    float unUseTime = 0;
    std::string assetBundleFileName;
    std::map<std::string, std::shared_ptr<ObjectBundleRef>> m_ObjectPools;

    void AddRef();
    void DelRef();
    std::shared_ptr<plaf::Asset> GetAssetBundleObject(const std::string& assetName) const;
    // Records a non-template asset taken out; once every asset has an entry, the bundle's
    // own data is released (the assets stay).
    void AddAssetObject(const std::string& assetName, std::shared_ptr<plaf::Asset> asset);
    plaf::GameObject* GetGameObject(std::shared_ptr<plaf::Prefab> prefab, const std::string& assetName,
                                    const plaf::Vector3& position, const plaf::Quaternion& rotation);
    void RemoveGameObject(plaf::GameObject* instance, const std::string& assetName);
    // Destroys everything taken out and unloads the bundle with its assets.
    void Clear();
};
