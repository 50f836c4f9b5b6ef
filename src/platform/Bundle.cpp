/*
 * Opens bundle zips, either at once from memory or through requests that are polled. A request
 * only records its source; the first IsDone() call in a late enough frame runs Complete(), which
 * gets the bytes and calls AssetBundle::Open(). Open() checks the zip and its manifest and
 * registers the bundle in gLiveBundles, where FindSceneBundle() looks. Entries are read and parsed
 * later, one by one, in LoadAsset(). The globals below are shared by all bundles and used without
 * a lock, so calls must come from one thread.
 */
#include "platform/Bundle.h"

#include <algorithm>
#include <mutex>

#include <nlohmann/json.hpp>

#include "platform/FrameDriver.h"
#include "platform/GameObject.h"
#include "platform/JsonParse.h"
#include "platform/Log.h"
#include "platform/Time.h"

namespace plaf {

namespace {

int gLatencyFrames = 1;
std::map<std::string, int> gOpenCounts;
// Weak and in opening order, so the list does not keep a bundle alive.
std::vector<std::weak_ptr<AssetBundle>> gLiveBundles;

constexpr const char* kManifest = "manifest.json";

} // namespace

// --- operations ------------------------------------------------------------------

AsyncOperation::AsyncOperation() : mDueFrame(Time::FrameCount() + std::max(gLatencyFrames, 1)) {}

// The due frame is fixed at construction: started in frame 10 with a latency of 3, the operation
// reads false through frame 12 and completes on the first check from frame 13. Without a frame
// driver the first check completes it. mDone is set before Complete() so that the work runs once,
// even if it fails.
bool AsyncOperation::IsDone() {
    if (mDone) return true;
    if (FrameDriver::Instance() && Time::FrameCount() < mDueFrame) return false;
    mDone = true;
    Complete();
    return true;
}

void AssetBundleCreateRequest::Complete() {
    std::vector<uint8_t> bytes;
    if (mFromMemory) {
        bytes = std::move(mBytes);
    } else {
        // Counted before the read, so failed reads count too; memory loads do not.
        ++gOpenCounts[mSource];
        std::string error = PackageArchive::ReadUri(mSource, bytes);
        if (!error.empty()) {
            Log::Error("AssetBundle load failed '" + mSource + "': " + error);
            return;
        }
    }
    try {
        // A failure caught here leaves mBundle null while the request still counts as done, so
        // callers must test Bundle().
        mBundle = AssetBundle::Open(std::move(bytes), mSource);
    } catch (const std::exception& e) {
        Log::Error("AssetBundle load failed '" + mSource + "': " + e.what());
    }
}

// --- bundles ---------------------------------------------------------------------

std::shared_ptr<AssetBundleCreateRequest> AssetBundle::LoadFromFileAsync(const std::string& pathOrUrl) {
    auto request = std::shared_ptr<AssetBundleCreateRequest>(new AssetBundleCreateRequest());
    request->mSource = pathOrUrl;
    return request;
}

std::shared_ptr<AssetBundleCreateRequest> AssetBundle::LoadFromMemoryAsync(std::vector<uint8_t> bytes,
                                                                           const std::string& name) {
    auto request = std::shared_ptr<AssetBundleCreateRequest>(new AssetBundleCreateRequest());
    request->mSource = name;
    request->mBytes = std::move(bytes);
    request->mFromMemory = true;
    return request;
}

std::shared_ptr<AssetBundle> AssetBundle::OpenFromMemory(std::vector<uint8_t> bytes, const std::string& name) {
    return Open(std::move(bytes), name);
}

std::shared_ptr<AssetBundle> AssetBundle::Open(std::vector<uint8_t> bytes, const std::string& name) {
    std::unique_ptr<ZipArchive> zip;
    try {
        zip = std::make_unique<ZipArchive>(std::move(bytes));
    } catch (const ZipError& e) {
        throw BundleFormatError(name + ": " + e.what());
    }
    if (!zip->HasEntry(kManifest)) throw BundleFormatError(name + ": no manifest.json");
    std::vector<uint8_t> manifest;
    try {
        manifest = zip->Read(kManifest);
    } catch (const ZipError& e) {
        throw BundleFormatError(name + ": manifest.json: " + e.what());
    }
    auto entries = ParseManifest(std::string_view(reinterpret_cast<const char*>(manifest.data()), manifest.size()), name);
    // The constructor is private, so std::make_shared could not call it.
    auto bundle = std::shared_ptr<AssetBundle>(new AssetBundle(name, std::move(zip), std::move(entries)));
    // Expired bundles leave the list only here, when another one opens.
    std::erase_if(gLiveBundles, [](const auto& w) { return w.expired(); });
    gLiveBundles.push_back(bundle);
    return bundle;
}

AssetBundle::AssetBundle(std::string name, std::unique_ptr<ZipArchive> zip, std::vector<ManifestEntry> manifest)
    : mName(std::move(name)), mZip(std::move(zip)), mManifest(std::move(manifest)) {}

AssetBundle::~AssetBundle() = default;

int AssetBundle::LoadLatencyFrames() { return gLatencyFrames; }
void AssetBundle::SetLoadLatencyFrames(int frames) { gLatencyFrames = std::max(frames, 1); }
int AssetBundle::OpenCount(const std::string& pathOrUrl) {
    auto it = gOpenCounts.find(pathOrUrl);
    return it == gOpenCounts.end() ? 0 : it->second;
}
void AssetBundle::ResetOpenCounts() { gOpenCounts.clear(); }

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> names;
    for (const auto& e : mManifest) names.push_back(e.name);
    return names;
}

bool AssetBundle::Contains(const std::string& assetName) const {
    AssetKind kind;
    return KindOf(assetName, kind);
}

// `kind` is written only on a match. Unload() keeps the manifest, so this and Contains() still
// answer for an unloaded bundle.
bool AssetBundle::KindOf(const std::string& assetName, AssetKind& kind) const {
    for (const auto& e : mManifest)
        if (e.name == assetName) {
            kind = e.kind;
            return true;
        }
    return false;
}

// mZip is null after Unload(), so the mUnloaded test must come before any read. An asset enters
// mLoaded only once it has parsed, so a bad entry is read again, and can throw again, on the next
// call.
std::shared_ptr<Asset> AssetBundle::LoadAsset(const std::string& assetName) {
    if (mUnloaded) return nullptr;
    if (auto it = mLoaded.find(assetName); it != mLoaded.end()) return it->second;
    auto entry = std::find_if(mManifest.begin(), mManifest.end(), [&](const auto& e) { return e.name == assetName; });
    if (entry == mManifest.end()) return nullptr;
    std::string where = mName + ": asset '" + assetName + "'";
    std::vector<uint8_t> bytes;
    try {
        bytes = mZip->Read(entry->entry);
    } catch (const ZipError& e) {
        throw BundleFormatError(where + ": entry '" + entry->entry + "': " + e.what());
    }
    auto doc = plaf::ParseJson(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    if (doc.is_discarded()) throw BundleFormatError(where + ": entry '" + entry->entry + "' is not valid JSON");
    auto asset = ParseAsset(assetName, entry->kind, doc, where);
    mLoaded[assetName] = asset;
    return asset;
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    // Marking comes before clearing, which drops the bundle's references. Assets that callers
    // still hold live on through their own pointers.
    if (unloadAllLoadedObjects)
        for (auto& [name, asset] : mLoaded) asset->MarkUnloaded();
    mLoaded.clear();
    mZip.reset();
    mUnloaded = true;
}

std::vector<std::string> AssetBundle::GetAllScenePaths() const {
    std::vector<std::string> names;
    for (const auto& e : mManifest)
        if (e.kind == AssetKind::Scene) names.push_back(e.name);
    return names;
}

std::shared_ptr<AssetBundle> AssetBundle::FindSceneBundle(const std::string& sceneName) {
    for (const auto& weak : gLiveBundles)
        if (auto bundle = weak.lock(); bundle && !bundle->mUnloaded) {
            AssetKind kind;
            // A match of another kind does not end the search. When two live bundles hold the
            // scene, the one opened first wins.
            if (bundle->KindOf(sceneName, kind) && kind == AssetKind::Scene) return bundle;
        }
    return nullptr;
}

void UnloadAsset(const std::shared_ptr<Asset>& asset) {
    if (asset) asset->MarkUnloaded();
}

} // namespace plaf
