/*
 * Turns resource ids into model file names and paths, using the model table for the name and
 * ResourcePath for the folder.
 */
#include "resources/ResourceLookups.h"

#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/rows/ResourceRows.h"
#include "platform/Log.h"
#include "resources/ResourcePath.h"

namespace ResourceLookups {

std::string FileNameWithoutExtension(std::string_view path) {
    // The folders are cut first, so a dot in a folder name is not taken for an extension: "a.b/c"
    // gives "c".
    size_t slash = path.find_last_of("/\\");
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    // Only the last extension goes: "icon.v2.png" gives "icon.v2".
    size_t dot = name.find_last_of('.');
    if (dot != std::string_view::npos) name = name.substr(0, dot);
    return std::string(name);
}

std::string GetResourceDBPath(uint32_t id) {
    if (id == 0) return {};
    const ResourceModel* row = DBMgr::Instance().tblResourceModel->GetEntry(id);
    if (!row) {
        plaf::Log::Error("there is not Resource Id : " + std::to_string(id));
        return {};
    }
    return FileNameWithoutExtension(row->strFile);
}

std::string GetAssetOrBundlePathById(uint32_t id) {
    std::string dir = ResourcePath::GetResourceSubDir(id);
    // The bundle directory is only a fallback for ids without a sub-folder.
    if (dir.empty()) dir = ResourcePath::GetBundleDirById(id);
    return dir + GetResourceDBPath(id);
}

} // namespace ResourceLookups
