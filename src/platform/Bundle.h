// The engine's asset bundles: a "<bundle path>.plaf3d" zip of "manifest.json" and one
// JSON entry per asset (BundleAssets.h). Loads are asynchronous: a request completes at a
// frame boundary, `LoadLatencyFrames` frames after the frame that started it (default 1;
// tests raise it to hold loads in flight). A file that is not a zip, lacks its manifest or
// holds a malformed one gives no bundle and a logged error naming the file and the cause.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/BundleAssets.h"
#include "platform/PackageArchive.h"

namespace plaf {

class AssetBundle;

// An engine operation that completes a number of frames after it started.
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;
    // True once the operation has completed (it completes on the first check in a late enough frame).
    virtual bool IsDone();

protected:
    AsyncOperation();
    virtual void Complete() = 0;

private:
    int64_t mDueFrame = 0;
    bool mDone = false;
};

class AssetBundleCreateRequest final : public AsyncOperation {
public:
    // The loaded bundle once done, or null when the load failed.
    std::shared_ptr<AssetBundle> Bundle() { return IsDone() ? mBundle : nullptr; }

private:
    friend class AssetBundle;
    void Complete() override;
    std::string mSource;                  // file path or package URL
    std::vector<uint8_t> mBytes;          // the memory load's bytes
    bool mFromMemory = false;
    std::shared_ptr<AssetBundle> mBundle;
};

class AssetBundle : public std::enable_shared_from_this<AssetBundle> {
public:
    // From a file path, a "file://" URL or a package URL ("jar:file://...!/assets/...").
    static std::shared_ptr<AssetBundleCreateRequest> LoadFromFileAsync(const std::string& pathOrUrl);
    // From bytes in memory; `name` names the bundle in logs.
    static std::shared_ptr<AssetBundleCreateRequest> LoadFromMemoryAsync(std::vector<uint8_t> bytes,
                                                                         const std::string& name = "memory");
    // The synchronous form of the memory load (the built-in archive). Throws BundleFormatError.
    static std::shared_ptr<AssetBundle> OpenFromMemory(std::vector<uint8_t> bytes, const std::string& name);

    static int LoadLatencyFrames();
    static void SetLoadLatencyFrames(int frames);
    // Bundle files opened so far, per path or URL as given (tests).
    static int OpenCount(const std::string& pathOrUrl);
    static void ResetOpenCounts();

    ~AssetBundle();
    const std::string& Name() const { return mName; }
    // Asset names in manifest order.
    std::vector<std::string> GetAllAssetNames() const;
    bool Contains(const std::string& assetName) const;
    // The kind the manifest gives, or false when the bundle has no such asset.
    bool KindOf(const std::string& assetName, AssetKind& kind) const;

    // Takes an asset out by name: null when the bundle has no such asset or was unloaded;
    // throws BundleFormatError on a bad entry. Taking the same asset twice gives the same one.
    std::shared_ptr<Asset> LoadAsset(const std::string& assetName);
    // Releases the bundle; with `unloadAllLoadedObjects` the assets taken out go too.
    void Unload(bool unloadAllLoadedObjects);
    bool IsUnloaded() const { return mUnloaded; }

    // The scene assets of a scene bundle, by name.
    std::vector<std::string> GetAllScenePaths() const;
    // Live bundles that hold a scene of that name (the scene manager looks there).
    static std::shared_ptr<AssetBundle> FindSceneBundle(const std::string& sceneName);

private:
    friend class AssetBundleCreateRequest;
    AssetBundle(std::string name, std::unique_ptr<ZipArchive> zip, std::vector<ManifestEntry> manifest);
    static std::shared_ptr<AssetBundle> Open(std::vector<uint8_t> bytes, const std::string& name);

    std::string mName;
    std::unique_ptr<ZipArchive> mZip;
    std::vector<ManifestEntry> mManifest;
    std::map<std::string, std::shared_ptr<Asset>> mLoaded;
    bool mUnloaded = false;
};

// Releases one asset taken out of a bundle (the engine's single-asset unload).
void UnloadAsset(const std::shared_ptr<Asset>& asset);

} // namespace plaf
