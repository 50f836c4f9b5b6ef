/*
 * Serves assets from a single archive, opened at the first request and then kept in a shared
 * state. Both forms of Load take names with or without the "BuiltIn/" prefix and return null when
 * the asset cannot be had.
 */
#include "platform/BuiltInArchive.h"

#include <map>
#include <set>

#include "platform/Bundle.h"
#include "platform/Log.h"
#include "platform/PackageArchive.h"

namespace plaf {

namespace {

struct State {
    std::string path = "builtin.plaf3d";
    std::shared_ptr<AssetBundle> bundle;
    bool opened = false;
    std::set<std::string> reported;
};

State& Get() {
    static State state;
    return state;
}

AssetBundle* Archive() {
    State& s = Get();
    if (!s.opened) {
        // Set before the attempt, so a failed opening is logged once and not retried at each load;
        // SetArchivePath allows a new attempt.
        s.opened = true;
        std::string error;
        auto bytes = PackageArchive::ReadFile(s.path, error);
        if (!bytes) {
            Log::Error("Built-in archive: " + error);
            return nullptr;
        }
        try {
            s.bundle = AssetBundle::OpenFromMemory(std::move(*bytes), s.path);
        } catch (const std::exception& e) {
            Log::Error(std::string("Built-in archive: ") + e.what());
        }
    }
    return s.bundle.get();
}

} // namespace

void BuiltInArchive::SetArchivePath(const std::string& path) {
    State& s = Get();
    // Replacing the whole state also drops the open bundle and the names already reported, so the
    // next load opens the new path.
    s = State{};
    s.path = path;
}

const std::string& BuiltInArchive::ArchivePath() { return Get().path; }

std::shared_ptr<Asset> BuiltInArchive::Load(const std::string& path, AssetKind kind) {
    AssetBundle* archive = Archive();
    AssetKind actual;
    // The kind is checked before loading, so an asset of another kind is not loaded just to be
    // turned down. "BuiltIn/" has 8 characters: "BuiltIn/Cube" is looked up as "Cube".
    if (!archive || !archive->KindOf(path.compare(0, 8, "BuiltIn/") == 0 ? path.substr(8) : path, actual) ||
        actual != kind)
        return nullptr;
    return Load(path);
}

std::shared_ptr<Asset> BuiltInArchive::Load(const std::string& path) {
    static const std::string kPrefix = "BuiltIn/";
    std::string name = path.compare(0, kPrefix.size(), kPrefix) == 0 ? path.substr(kPrefix.size()) : path;
    AssetBundle* archive = Archive();
    if (!archive || !archive->Contains(name)) return nullptr;
    try {
        return archive->LoadAsset(name);
    } catch (const std::exception& e) {
        // The insertion succeeds only the first time for a name, so a resource that fails at every
        // load is logged once.
        if (Get().reported.insert(name).second) Log::Error(std::string("Built-in resource: ") + e.what());
        return nullptr;
    }
}

} // namespace plaf
