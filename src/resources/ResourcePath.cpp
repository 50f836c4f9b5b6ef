/*
 * Builds file paths and URIs from two process-wide roots, the persistent folder and the package
 * folder, and finds the bundle folder of a resource id. InitPersistentPath must run before the
 * persistent path builders are used, since they would otherwise start from an empty root; the
 * package root is worked out on first use.
 */
#include "resources/ResourcePath.h"

#include <filesystem>

#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/rows/ResourceRows.h"
#include "platform/PlatformIdentity.h"

namespace {
std::string gPersistentPath;
std::string gRawPath;
} // namespace

// Both branches end in "/", so file names can be appended directly. Off Windows, a data path of
// "/data" gives "/data/GameData/QIR/".
void ResourcePath::InitPersistentPath() {
    using plaf::RuntimePlatform;
    RuntimePlatform platform = plaf::Application::Platform();
    if (platform == RuntimePlatform::WindowsPlayer || platform == RuntimePlatform::WindowsEditor)
        gPersistentPath = plaf::Application::DataPath() + "/StreamingAssetsOuts/";
    else
        gPersistentPath = plaf::Application::PersistentDataPath() + productDir;
}

const std::string& ResourcePath::PersistentPath() { return gPersistentPath; }

std::string ResourcePath::GetAppRunPath(const std::string& fileName) { return gPersistentPath + fileName; }

std::string ResourcePath::GetLocalUrlPath() { return "file://" + gPersistentPath; }

std::string ResourcePath::GetPersistentFileURI(const std::string& fileName) {
    return "file://" + gPersistentPath + "/" + fileName;
}

std::string ResourcePath::GetHotFileURI(const std::string& fileName) {
    std::string path = gPersistentPath + "/" + fileName;
    // With an error code the check does not throw: a path that cannot be examined counts as
    // absent, and the package's copy is used.
    std::error_code ec;
    if (std::filesystem::is_regular_file(path, ec)) return "file://" + path;
    return plaf::Application::StreamingAssetsPath() + "/" + fileName;
}

std::string ResourcePath::GetUrlHeader() {
    return plaf::Application::Platform() == plaf::RuntimePlatform::Android ? "jar:file://" : "file://";
}

// Returns a reference to the cached string, which ResetForTests empties.
const std::string& ResourcePath::GetRawPath() {
    if (gRawPath.empty()) {
        switch (plaf::Application::Platform()) {
        case plaf::RuntimePlatform::Android: gRawPath = plaf::Application::DataPath() + "!/assets/"; break;
        case plaf::RuntimePlatform::IPhonePlayer: gRawPath = plaf::Application::DataPath() + "/Raw/"; break;
        default: gRawPath = plaf::Application::DataPath() + "/StreamingAssets/"; break;
        }
    }
    return gRawPath;
}

// Both bounds belong to the range: 35098 gives "Player/", 35099 an empty string.
std::string ResourcePath::GetResourceSubDir(uint32_t resourceId) {
    return resourceId >= 35000 && resourceId <= 35098 ? m_PlayerDir : std::string();
}

// Scans the rows in table order with both bounds included, so the first match wins if ranges
// overlap. An id outside every range gives an empty string. The table must be loaded before the
// call.
std::string ResourcePath::GetBundleDirById(uint32_t resourceId) {
    for (const BundleDir& row : DBMgr::Instance().tblBundleDir->GetPlainTable())
        if (row.minid <= resourceId && resourceId <= row.maxid) return row.dir;
    return {};
}

void ResourcePath::ResetForTests() {
    gPersistentPath.clear();
    gRawPath.clear();
}
