// The resources shipped inside the application: one archive in the bundle format whose
// asset names are the resource paths after "BuiltIn/". Loads are synchronous.
#pragma once

#include <memory>
#include <string>

#include "platform/BundleAssets.h"

namespace plaf {

class BuiltInArchive {
public:
    // Host setting: the archive file. Changing it forgets the archive opened before.
    static void SetArchivePath(const std::string& path);
    static const std::string& ArchivePath();

    // The resource at `path` ("BuiltIn/Game/LoadingForm" or "Game/LoadingForm") when it is
    // of `kind`; null otherwise. A missing or broken archive, or a bad entry, is logged once
    // per path and gives null.
    static std::shared_ptr<Asset> Load(const std::string& path, AssetKind kind);
    // The resource at `path`, of any kind.
    static std::shared_ptr<Asset> Load(const std::string& path);
    template <class T> static std::shared_ptr<T> Load(const std::string& path, AssetKind kind) {
        return std::dynamic_pointer_cast<T>(Load(path, kind));
    }
};

} // namespace plaf
