/*
 * Requests every listed bundle on the first frame and collects the bundle holder of each part that
 * arrives. Those holders are what OnDestroyed uses to release the bundles.
 */
#include "scene/streaming/LoadSceneParts.h"

#include <memory>

#include "resources/AssetBundleRefHolder.h"
#include "resources/LoadFinishedGameObject.h"
#include "resources/ResourceManager.h"

void LoadSceneParts::OnFirstFrame() {
    for (const std::string& path : mParts) LoadScenePart(path);
}

void LoadSceneParts::LoadScenePart(const std::string& path) {
    ResourceManager* resources = ResourceManager::Instance();
    if (!resources) return;
    auto processor = std::make_shared<LoadFinishedGameObject>();
    processor->_holder = plaf::Ref<plaf::GameObject>(GetGameObject());
    processor->m_EffectLayer = true;
    // A load may finish after this component is gone; the callback then finds no owner and records
    // nothing.
    plaf::Ref<LoadSceneParts> self(this);
    processor->_callBack = [self](const LoadedObject&, LoadFinishedProcessor& done) {
        LoadSceneParts* parts = self.Get();
        auto* loaded = dynamic_cast<LoadFinishedGameObject*>(&done);
        if (parts && loaded && loaded->mAssetBundleRefHolder) parts->mPartRefs.push_back(loaded->mAssetBundleRefHolder);
    };
    resources->LoadObjectBundle(path, processor);
}

void LoadSceneParts::OnDestroyed() {
    // A holder may already have been destroyed along with its object, so each is checked before
    // unloading.
    for (const plaf::Ref<AssetBundleRefHolder>& ref : mPartRefs)
        if (AssetBundleRefHolder* holder = ref.Get()) holder->UnLoadAssetBundle();
    mPartRefs.clear();
}
