// The model-file look-ups by resource id that the loader needs of the table data layer,
// over the ResourceModel rows of the table database.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ResourceLookups {

// "" for id 0; else the file name without folders and extension of the model row's file;
// a missing row logs "there is not Resource Id : <id>" and gives "".
std::string GetResourceDBPath(uint32_t id);
// The id's sub-folder (player models) or bundle directory, then GetResourceDBPath.
std::string GetAssetOrBundlePathById(uint32_t id);

// The file name of a path without its folders and extension ("a/b/c.png" -> "c").
std::string FileNameWithoutExtension(std::string_view path);

} // namespace ResourceLookups
