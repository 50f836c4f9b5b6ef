/*
 * Loads scene bundles, and the scenes in them, as tasks that wait frame by frame. LoadScene opens
 * the bundle file directly, while LoadSceneItemFromMemory reads the bytes first and builds the
 * bundle from them; both store it by scene name in m_SceneAssetBundleRef and mark the name in
 * _resource_lock_ while they load. LoadSceneAsset and UnLoadScene run the scene manager's
 * operations and do not touch that map, so a bundle stays stored until RemoveSceneAssetBundle is
 * called.
 */
#include "platform/Log.h"
#include "resources/CommonEnumCallBackProcess.h"
#include "resources/LoadSceneProcessor.h"
#include "resources/ResourceManager.h"
#include "resources/ResourcePath.h"

#include "platform/PackageArchive.h"
#include "platform/SceneManager.h"

void ResourceManager::LoadScene(const std::string& sceneName, std::shared_ptr<LoadSceneProcessor> processor) {
    // A name that the caller has already set on the processor is kept.
    if (processor && processor->sceneName.empty()) processor->sceneName = sceneName;
    StartTask(LoadSceneTask(sceneName, std::move(processor)));
}

// The parameters are taken by value because the task runs on after LoadScene has returned;
// references could dangle at the first wait. A missing file or a failed load still reaches the
// processor, with a null bundle.
plaf::Task ResourceManager::LoadSceneTask(std::string sceneName, std::shared_ptr<LoadSceneProcessor> processor) {
    bool isNotExists = false;
    std::string file = GetAssetResourcePath(ResourcePath::SceneDir() + sceneName, isNotExists);
    if (isNotExists) {
        plaf::Log::Error("target bundlefile isNotExists :" + sceneName);
        if (processor) processor->OnLoadAssetFinished(std::shared_ptr<plaf::AssetBundle>());
        co_return;
    }
    while (!_resource_lock_.try_lock(sceneName)) co_await plaf::EndOfFrame{};
    // Looked up only once the mark is held: another task may have stored this bundle while this
    // one waited, and then the file is not opened again.
    std::shared_ptr<plaf::AssetBundle> bundle = GetSceneAssetBundle(sceneName);
    if (!bundle) {
        plaf::Log::Info("Begin Load AssetBundle : " + file);
        auto request = plaf::AssetBundle::LoadFromFileAsync(file);
        while (!request->IsDone()) co_await plaf::NextFrame{};
        bundle = request->Bundle();
        if (!bundle) plaf::Log::Error("target bundlefile load failed : " + file);
        else m_SceneAssetBundleRef[sceneName] = bundle;
    }
    // Released after a failure too, or later loads of this scene would wait forever. It comes
    // before the callback so that a load the processor starts for the same scene does not find the
    // name still marked.
    _resource_lock_.unlock(sceneName);
    if (processor) processor->OnLoadAssetFinished(bundle);
}

void ResourceManager::LoadSceneAsset(const std::string& sceneName, std::shared_ptr<CommonEnumCallBackProcess> processor) {
    StartTask(SceneOperationTask(sceneName, true, std::move(processor)));
}

void ResourceManager::UnLoadScene(const std::string& sceneName, std::shared_ptr<CommonEnumCallBackProcess> processor) {
    StartTask(SceneOperationTask(sceneName, false, std::move(processor)));
}

// One task serves both loading and unloading; the processor is told with an empty value when the
// operation is done.
plaf::Task ResourceManager::SceneOperationTask(std::string sceneName, bool load,
                                               std::shared_ptr<CommonEnumCallBackProcess> processor) {
    auto op = load ? plaf::SceneManager::LoadSceneAdditiveAsync(sceneName) : plaf::SceneManager::UnloadSceneAsync(sceneName);
    while (!op->IsDone()) co_await plaf::NextFrame{};
    if (processor) processor->OnEnumFinished(std::any());
}

std::shared_ptr<plaf::AssetBundle> ResourceManager::GetSceneAssetBundle(const std::string& sceneName) const {
    auto it = m_SceneAssetBundleRef.find(sceneName);
    return it == m_SceneAssetBundleRef.end() ? nullptr : it->second;
}

// Does nothing for a name that is not stored. isUnload is handed straight to the bundle's Unload.
void ResourceManager::RemoveSceneAssetBundle(const std::string& sceneName, bool isUnload) {
    auto it = m_SceneAssetBundleRef.find(sceneName);
    if (it == m_SceneAssetBundleRef.end()) return;
    try {
        it->second->Unload(isUnload);
        // Erased only after Unload has returned: if it throws, the entry stays and
        // GetSceneAssetBundle still finds it.
        m_SceneAssetBundleRef.erase(it);
    } catch (const std::exception& e) {
        plaf::Log::Error("RemoveSceneAssetBundle " + sceneName + " : " + e.what());
    }
}

// The caller starts this task itself, whereas LoadScene starts its own. A stored bundle is
// answered at once, before the path is worked out or the name is marked.
plaf::Task ResourceManager::LoadSceneItemFromMemory(std::string sceneName, std::shared_ptr<LoadSceneProcessor> processor) {
    if (auto stored = GetSceneAssetBundle(sceneName)) {
        if (processor) processor->OnLoadAssetFinished(stored);
        co_return;
    }
    bool isNotExists = false;
    std::string file = GetAssetResourcePath(ResourcePath::SceneDir() + sceneName, isNotExists);
    if (isNotExists) {
        if (processor) processor->OnLoadAssetFinished(std::shared_ptr<plaf::AssetBundle>());
        co_return;
    }
    while (!_resource_lock_.try_lock(sceneName)) co_await plaf::EndOfFrame{};
    auto request = plaf::PackageRequest::Get(file);
    while (!request->IsDone()) co_await plaf::NextFrame{};
    // Stays null if the read reports an error or the bundle cannot be built, and the processor
    // then receives that null.
    std::shared_ptr<plaf::AssetBundle> bundle;
    if (request->Error().empty()) {
        auto create = plaf::AssetBundle::LoadFromMemoryAsync(request->Bytes(), file);
        while (!create->IsDone()) co_await plaf::NextFrame{};
        bundle = create->Bundle();
        if (bundle) m_SceneAssetBundleRef[sceneName] = bundle;
    }
    // Lets go of the request only now, since the bundle was built from its bytes, and before the
    // processor runs.
    request.reset();
    _resource_lock_.unlock(sceneName);
    if (processor) processor->OnLoadAssetFinished(bundle);
}
