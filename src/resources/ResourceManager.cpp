/*
 * Loads bundles on demand, registers them by path in m_ObjectBundle and unloads idle ones. A
 * request for a registered bundle is answered by CheckAssetBundleRef; otherwise LoadAsset waits
 * for its turn, reads the file, registers the bundle and runs the same check again to deliver the
 * asset. The registry and the wait list have no lock of their own, so the flow relies on tasks
 * giving way only at their co_await points.
 */
#include "resources/ResourceManager.h"

#include <algorithm>
#include <filesystem>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "resources/AndroidApKFiles.h"
#include "resources/LoadFinishedGameObject.h"
#include "resources/ResourceLookups.h"
#include "resources/ResourcePath.h"

namespace {
ResourceManager* gResourceManager = nullptr;
constexpr const char* kBundleExtension = ".plaf3d";
} // namespace

// --- life cycle ------------------------------------------------------------------

ResourceManager::~ResourceManager() {
    // Only the registered instance clears the pointer; a duplicate that dies must leave the real
    // loader reachable.
    if (gResourceManager == this) gResourceManager = nullptr;
}

ResourceManager* ResourceManager::Instance() { return gResourceManager; }

void ResourceManager::OnCreated() {
    if (gResourceManager && gResourceManager != this) {
        // A second loader removes its whole game object and never becomes the singleton.
        plaf::GameObject::Destroy(GetGameObject());
        return;
    }
    gResourceManager = this;
}

void ResourceManager::OnFirstFrame() {
    // A duplicate may still get its first frame before it is destroyed, and must not start a sweep
    // of its own.
    if (gResourceManager != this) return;
    InvokeRepeating("CheckWaitDisposeAssetBundle", 0, 1, [this] { CheckWaitDisposeAssetBundle(); });
}

void ResourceManager::OnDestroyed() {
    if (gResourceManager == this) gResourceManager = nullptr;
}

// --- loading ---------------------------------------------------------------------

void ResourceManager::LoadObjectBundle(const std::string& bundlePath, const std::string& assetName,
                                       LoadFinishedProcessorPtr processor) {
    if (bundlePath.empty()) {
        plaf::Log::Error("there is not Resource Path : " + bundlePath);
        if (processor) processor->OnLoadAssetFailed();
        return;
    }
    // When the bundle is already registered, the callback runs inside this call, before
    // LoadObjectBundle returns. Requests without an asset name or a processor go through the task
    // instead.
    if (processor && !assetName.empty()) {
        CheckAssetBundleRef(bundlePath, assetName, *processor);
        if (processor->IsFinished()) return;
    }
    StartTask(LoadAsset(bundlePath, assetName, std::move(processor)));
}

void ResourceManager::LoadObjectBundle(const std::string& bundlePath, LoadFinishedProcessorPtr processor) {
    std::string name = ResourceLookups::FileNameWithoutExtension(bundlePath);
    if (processor) {
        // The names are stored before loading starts, because a callback may run at once and read
        // them. For "Model/npc/wolf" the asset name is "wolf".
        processor->assetBundleName = bundlePath;
        processor->assetName = name;
    }
    LoadObjectBundle(bundlePath, name, std::move(processor));
}

void ResourceManager::LoadGameObjectBundle(plaf::GameObject* parent, const std::string& bundlePath,
                                           const std::string& assetName, LoadFinishedProcessor::LoadFinishedCallback success,
                                           LoadFinishedProcessor::LoadEventCallback failure, bool effectLayer) {
    auto processor = std::make_shared<LoadFinishedGameObject>();
    processor->_holder = parent;
    processor->_callBack = std::move(success);
    processor->_callBackFail = std::move(failure);
    processor->assetBundleName = bundlePath;
    processor->assetName = assetName;
    processor->m_EffectLayer = effectLayer;
    LoadObjectBundle(bundlePath, assetName, processor);
}

// The parameters are taken by value because the task outlives the caller's arguments. It first
// waits while more than five loads are marked (with five it goes on, with six it waits), then
// until no other load holds its path. From there on, each way out has to unlock the path, or later
// requests for it would wait forever.
plaf::Task ResourceManager::LoadAsset(std::string bundlePath, std::string assetName, LoadFinishedProcessorPtr processor) {
    if (bundlePath.empty()) co_return;
    while (_resource_lock_.MutexCount() > kMaxMarkedBeforeStart) co_await plaf::EndOfFrame{};
    while (!_resource_lock_.try_lock(bundlePath)) co_await plaf::EndOfFrame{};
    // A request without a processor gets an empty one, so the steps below need no null test and
    // the load only fills the registry.
    if (!processor) processor = std::make_shared<LoadFinishedProcessor>();

    try {
        // Another task may have registered this bundle while this one waited for the path;
        // checking again avoids reading it twice.
        CheckAssetBundleRef(bundlePath, assetName, *processor);
    } catch (...) {
        // A callback run by the check may throw; the path is released before the exception travels
        // on.
        _resource_lock_.unlock(bundlePath);
        throw;
    }
    if (processor->IsFinished()) {
        _resource_lock_.unlock(bundlePath);
        co_return;
    }
    bool isNotExists = false;
    std::string file = GetAssetResourcePath(bundlePath, isNotExists);
    if (isNotExists) {
        _resource_lock_.unlock(bundlePath);
        LoadAssetCallBackFailed(processor.get());
        co_return;
    }
    plaf::Log::Info("Begin Load AssetBundle : " + bundlePath);
    auto request = plaf::AssetBundle::LoadFromFileAsync(file);
    while (!request->IsDone()) co_await plaf::NextFrame{};
    // Nothing suspends between here and AddObjectBundle, so a task polling for the same path on
    // this thread finds the bundle registered when it resumes.
    _resource_lock_.unlock(bundlePath);
    auto bundle = request->Bundle();
    // A failed load registers nothing, so the next request for the path tries again.
    if (!bundle) {
        LoadAssetCallBackFailed(processor.get());
        co_return;
    }
    AddObjectBundle(bundlePath, std::move(bundle));
    // The bundle is registered now, so this second check ends the request with either the asset or
    // a failure.
    CheckAssetBundleRef(bundlePath, assetName, *processor);
}

std::string ResourceManager::GetAssetResourcePath(const std::string& bundlePath, bool& isNotExists) {
    std::string file = ResourcePath::PersistentPath() + bundlePath + kBundleExtension;
    plaf::Log::Info("load bundle from path : " + file);
    std::error_code ec;
    // With the error code overload, a file system error counts as a missing file and does not
    // throw.
    if (std::filesystem::is_regular_file(file, ec)) {
        isNotExists = false;
        return file;
    }
    std::string packageFile = ResourcePath::GetRawPath() + bundlePath + kBundleExtension;
    AndroidApKFiles* list = AndroidApKFiles::Instance();
    // The package copy is looked up in the file list and not on disk, by a key such as
    // "Texture/sword.plaf3d"; without a list it counts as missing.
    if (list && list->isHasFile(bundlePath + kBundleExtension)) {
        isNotExists = false;
        return ResourcePath::GetUrlHeader() + packageFile;
    }
    isNotExists = true;
    return packageFile;
}

void ResourceManager::CheckAssetBundleRef(const std::string& bundlePath, const std::string& assetName,
                                          LoadFinishedProcessor& processor) {
    auto it = m_ObjectBundle.find(bundlePath);
    if (it == m_ObjectBundle.end()) {
        // Not finished tells the caller that the bundle still has to be loaded; no callback has
        // run.
        processor.SetIsFinished(false);
        return;
    }
    // The local pointer keeps the record alive even if a callback unloads the bundle and takes it
    // out of the registry.
    std::shared_ptr<AssetBundleRef> record = it->second;
    if (assetName.empty()) {
        // Pinned for good: it never waits for unloading again.
        if (record->Ref == 0) RemoveWaitDisposeAssetBundle(record);
        // The sweep recognises -1 and drops such records from its list. A direct call of
        // UnLoadObjectBundle does not look at Ref and still removes them.
        record->Ref = -1;
        plaf::Log::Info("All In AssetBundle " + bundlePath);
        processor.SetIsFinished(true);
        processor.OnLoadAssetFinished(record, LoadedObject());
        return;
    }
    std::shared_ptr<plaf::Asset> asset = record->GetAssetBundleObject(assetName);
    if (!asset) {
        // The reference is held just for the synchronous load; since the catch below absorbs
        // standard exceptions, DelRef still balances it after one.
        record->AddRef();
        plaf::Log::Info("Load Asset:" + assetName);
        try {
            if (record->assetBundle) asset = record->assetBundle->LoadAsset(assetName);
        } catch (const std::exception& e) {
            plaf::Log::Error("Load Asset Bundle Error :" + bundlePath + assetName + " : " + e.what());
        }
        record->DelRef();
    }
    if (!asset) processor.OnLoadAssetFailed();
    else processor.OnLoadAssetFinished(record, LoadedObject(asset));
    // An asset missing from its bundle counts as finished too: the failure was reported, and
    // loading the bundle again is not attempted.
    processor.SetIsFinished(true);
}

void ResourceManager::AddObjectBundle(const std::string& bundlePath, std::shared_ptr<plaf::AssetBundle> bundle) {
    // The first record is kept because others may already hold it; LoadAsset then serves its
    // request from that record.
    if (m_ObjectBundle.count(bundlePath)) {
        plaf::Log::Error("Same Bundle Added" + bundlePath);
        // The duplicate handle has no record: release it rather than leave it loaded.
        if (bundle) bundle->Unload(true);
        return;
    }
    auto record = std::make_shared<AssetBundleRef>();
    record->assetBundle = std::move(bundle);
    record->assetBundleFileName = bundlePath;
    m_ObjectBundle[bundlePath] = record;
    plaf::Log::Info("Load AssetBundle : " + bundlePath);
}

void ResourceManager::LoadAssetCallBackFailed(LoadFinishedProcessor* processor) {
    if (!processor) return;
    // A throwing failure callback is logged and does not end the load task with an exception.
    // Callbacks run from CheckAssetBundleRef have no such guard.
    try {
        processor->OnLoadAssetFailed();
    } catch (const std::exception& e) {
        plaf::Log::Error(e.what());
    }
}

std::shared_ptr<plaf::Asset> ResourceManager::GetLoadedObjectBundle(const std::string& bundlePath,
                                                                    const std::string& assetName) {
    // Serves registered bundles only and never starts a load. It leaves the record's count alone,
    // so the result does not keep the bundle from being unloaded.
    auto it = m_ObjectBundle.find(bundlePath);
    if (it == m_ObjectBundle.end()) return nullptr;
    plaf::Log::Info("Load Asset:" + assetName);
    try {
        return it->second->assetBundle ? it->second->assetBundle->LoadAsset(assetName) : nullptr;
    } catch (const std::exception& e) {
        plaf::Log::Error("Load Asset Bundle Error " + bundlePath + " : " + assetName + " " + e.what());
        return nullptr;
    }
}

std::shared_ptr<plaf::AssetBundle> ResourceManager::GetLoadedAssetBundle(const std::string& bundlePath) const {
    auto it = m_ObjectBundle.find(bundlePath);
    return it == m_ObjectBundle.end() ? nullptr : it->second->assetBundle;
}

std::shared_ptr<AssetBundleRef> ResourceManager::GetAssetBundleRef(const std::string& bundlePath) const {
    auto it = m_ObjectBundle.find(bundlePath);
    return it == m_ObjectBundle.end() ? nullptr : it->second;
}

std::string ResourceManager::GetBundlePath(uint32_t resId) const {
    std::string file = ResourceLookups::GetResourceDBPath(resId);
    if (file.empty()) return {};  // an id without a model has no bundle, in a bundle folder or not
    return ResourcePath::GetBundleDirById(resId) + file;
}

std::shared_ptr<plaf::Asset> ResourceManager::GetAssetById(uint32_t id) const {
    return GetAssetByPath(ResourceLookups::GetAssetOrBundlePathById(id));
}

// --- idle unloading --------------------------------------------------------------

void ResourceManager::AddWaitDisposeAssetBundle(const std::shared_ptr<AssetBundleRef>& ref) {
    m_waitDisposeAssetBundle.push_back(ref);
}

void ResourceManager::RemoveWaitDisposeAssetBundle(const std::shared_ptr<AssetBundleRef>& ref) {
    auto it = std::find(m_waitDisposeAssetBundle.begin(), m_waitDisposeAssetBundle.end(), ref);
    if (it != m_waitDisposeAssetBundle.end()) m_waitDisposeAssetBundle.erase(it);
}

// A timed sweep unloads at most one bundle per call, which spreads the cost over several calls; a
// flush empties the whole list regardless of idle time.
void ResourceManager::CheckWaitDisposeAssetBundle(bool isFlush) {
    if (m_waitDisposeAssetBundle.empty()) return;
    float now = static_cast<float>(plaf::Time::RealtimeSinceStartup());
    for (size_t i = 0; i < m_waitDisposeAssetBundle.size();) {
        // This copy keeps the record alive after the erase below, and with it the file name that
        // is passed on by reference.
        std::shared_ptr<AssetBundleRef> entry = m_waitDisposeAssetBundle[i];
        if (entry->Ref == -1) {  // pinned meanwhile: never unloaded by a sweep
            // The index stays where it is after an erase, because the next entry moves into this
            // slot.
            m_waitDisposeAssetBundle.erase(m_waitDisposeAssetBundle.begin() + static_cast<ptrdiff_t>(i));
            continue;
        }
        // The limit itself is not enough: a bundle unused since 20 stays at 200 (180 is not above
        // 180) and goes at 201.
        if (isFlush || now - entry->unUseTime > kIdleSeconds) {
            m_waitDisposeAssetBundle.erase(m_waitDisposeAssetBundle.begin() + static_cast<ptrdiff_t>(i));
            UnLoadObjectBundle(entry->assetBundleFileName);
            if (!isFlush) return;
        } else {
            ++i;
        }
    }
}

void ResourceManager::UnLoadObjectBundle(const std::string& bundlePath) {
    auto it = m_ObjectBundle.find(bundlePath);
    if (it == m_ObjectBundle.end()) return;
    std::shared_ptr<AssetBundleRef> record = it->second;
    // The entry leaves the registry before Clear runs, so a lookup made meanwhile does not find a
    // half-released record; the local pointer keeps it alive until then.
    m_ObjectBundle.erase(it);
    record->Clear();
}
