/*
 * Counts the holders of a bundle and moves its record on and off the loader's wait list as the
 * count leaves or reaches zero. Assets taken out are kept in pools by name, and templates get
 * their instances from those pools.
 */
#include "resources/AssetBundleRef.h"

#include "app/AppGame.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "resources/ResourceManager.h"

void AssetBundleRef::AddRef() {
    // A record at zero may be waiting for disposal, so it leaves that list before it counts as
    // used again. shared_from_this needs the record to be owned by a shared_ptr already.
    if (Ref == 0)
        if (auto* loader = ResourceManager::Instance()) loader->RemoveWaitDisposeAssetBundle(shared_from_this());
    if (Ref != -1) ++Ref;
}

void AssetBundleRef::DelRef() {
    if (Ref == -1) return;
    // Going from 2 to 1 changes nothing else; from 1 to 0 stamps the idle time first, so the
    // record joins the wait list with a current stamp.
    if (--Ref == 0) {
        unUseTime = static_cast<float>(plaf::Time::RealtimeSinceStartup());
        if (auto* loader = ResourceManager::Instance()) loader->AddWaitDisposeAssetBundle(shared_from_this());
    }
}

std::shared_ptr<plaf::Asset> AssetBundleRef::GetAssetBundleObject(const std::string& assetName) const {
    auto it = m_ObjectPools.find(assetName);
    return it == m_ObjectPools.end() ? nullptr : it->second->m_asset;
}

void AssetBundleRef::AddAssetObject(const std::string& assetName, std::shared_ptr<plaf::Asset> asset) {
    // The first asset recorded under a name stays; a repeated load adds no entry and skips the
    // release check.
    if (m_ObjectPools.count(assetName)) return;
    auto pool = std::make_shared<ObjectBundleRef>();
    pool->m_asset = std::move(asset);
    pool->m_isAssetBundle = true;
    m_ObjectPools[assetName] = pool;
    // Pools made by GetGameObject count too: in a bundle of two templates and one texture, adding
    // the texture last gives 3 == 3. If Unload throws, the bundle pointer is kept.
    if (assetBundle && m_ObjectPools.size() == assetBundle->GetAllAssetNames().size()) {
        try {
            assetBundle->Unload(false);
            assetBundle.reset();
        } catch (const std::exception& e) {
            plaf::Log::Error("Unload scene asset error " + assetName + " : " + e.what() + " ");
        }
    }
}

plaf::GameObject* AssetBundleRef::GetGameObject(std::shared_ptr<plaf::Prefab> prefab, const std::string& assetName,
                                                const plaf::Vector3& position, const plaf::Quaternion& rotation) {
    // The pool is created on first use; later calls ignore the passed prefab and use the stored
    // one.
    auto& pool = m_ObjectPools[assetName];
    if (!pool) {
        pool = std::make_shared<ObjectBundleRef>();
        pool->m_asset = std::move(prefab);
        pool->m_isAssetBundle = true;
    }
    return pool->GetGameObject(assetName, position, rotation);
}

void AssetBundleRef::RemoveGameObject(plaf::GameObject* instance, const std::string& assetName) {
    if (!instance || !instance->IsAlive() || !AppGame::Instance()) return;
    auto it = m_ObjectPools.find(assetName);
    if (it != m_ObjectPools.end()) it->second->RemoveGameObject(instance);
}

void AssetBundleRef::Clear() {
    for (auto& [name, pool] : m_ObjectPools) pool->UnLoadAsset(true);
    m_ObjectPools.clear();
    if (assetBundle) {
        assetBundle->Unload(true);
        assetBundle.reset();
    }
}
