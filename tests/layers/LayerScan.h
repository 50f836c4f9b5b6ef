// Reads a source tree's layers and checks its includes against them.
//
// The layers come from the tree's CMake files, the one source of truth the build uses too:
// src/CMakeLists.txt adds the folders in build order, and each folder's CMakeLists.txt
// declares its library (client_library(<name> <deps...>), or target_link_libraries for an
// executable). A file may include headers of its own folder and of the folders its library
// depends on, directly or through another; an include of any other folder goes up the order
// or sideways. Outside platform/, no file includes an operating-system header, and no
// header includes the JSON library's definitions but the named exceptions. Every hook group
// is instantiated once, out of line, and so is every row record's reading and writing code.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace layers {

struct Layer {
    std::string folder;  // below src/, e.g. "platform"
    std::string target;  // the library (or executable) built from it
    std::vector<std::string> deps;  // folders it declares, direct only
};

class LayerGraph {
public:
    // Reads `srcRoot`/CMakeLists.txt and the CMakeLists.txt of every folder it adds.
    // Problems of the declarations themselves (a dependency on a later folder) go to `errors`.
    static LayerGraph Read(const std::filesystem::path& srcRoot, std::vector<std::string>& errors);

    const std::vector<Layer>& Layers() const { return mLayers; }
    // The folder that holds `relativePath` (below src/), or "" when none does.
    std::string FolderOf(const std::string& relativePath) const;
    // Whether `from` may include headers of `to`: the same folder or a dependency, direct or not.
    bool MayInclude(const std::string& from, const std::string& to) const;
    // Position in the build order; -1 for an unknown folder.
    int OrderOf(const std::string& folder) const;

private:
    std::vector<Layer> mLayers;
    std::map<std::string, std::set<std::string>> mReach;  // folder -> every folder below it that it uses
};

// One line per include that breaks the layers, "<file>:<line>: <include> <why>".
std::vector<std::string> LayerViolations(const std::filesystem::path& srcRoot, const LayerGraph& graph);
// One line per operating-system header included outside platform/.
std::vector<std::string> SystemHeaderViolations(const std::filesystem::path& srcRoot);

// A header (below src/) that may include <nlohmann/json.hpp>, and why.
struct HeaderException {
    std::string header;
    std::string reason;
};
// One line per header that includes <nlohmann/json.hpp> and is not among `exceptions`, and
// one per exception without a reason or naming a header that does not include it.
std::vector<std::string> JsonHeaderViolations(const std::filesystem::path& srcRoot,
                                              const std::vector<HeaderException>& exceptions);

// One line per hook group (a `struct G : HookGroupOf<G>` in a header) whose header does not
// declare `HOOK_GROUP_EXTERN(G)` or whose instance `HOOK_GROUP_INSTANCE(G)` is in no .cpp of
// the tree, or is in more than one: without them every file that calls `G::Get()` compiles
// the group's slots again.
std::vector<std::string> HookGroupViolations(const std::filesystem::path& srcRoot);

// One line per record class (`ROW_RECORD` or `ROW_DERIVED_RECORD` in a header) that the .cpp
// of the same name beside its header does not instantiate with `ROW_RECORD_INSTANCE`, and one
// per instance that names no record of that header: without its instance a record's reading
// and writing code and vtable would be compiled in every file that copies or destroys one.
std::vector<std::string> RowRecordViolations(const std::filesystem::path& srcRoot);

} // namespace layers
