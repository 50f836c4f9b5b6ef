#include "layers/LayerScan.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>

namespace fs = std::filesystem;

namespace layers {

namespace {

// Headers of the operating system (POSIX and Linux) rather than of the language.
const std::set<std::string> kSystemHeaders = {
    "unistd.h", "fcntl.h",   "dlfcn.h",  "poll.h",    "netdb.h",    "pthread.h", "dirent.h",  "termios.h",
    "elf.h",    "link.h",    "spawn.h",  "sched.h",   "semaphore.h", "pwd.h",    "grp.h",     "syslog.h",
    "mqueue.h", "aio.h",     "ifaddrs.h", "libgen.h", "glob.h",     "fnmatch.h", "wordexp.h", "utime.h",
    "strings.h", "execinfo.h", "err.h",  "malloc.h",  "features.h", "ucontext.h", "utmp.h",   "sys/",
    "netinet/", "arpa/",     "net/",     "linux/",    "asm/",       "bits/",     "gnu/"};
constexpr const char* kPlatformFolder = "platform";
constexpr const char* kJsonHeader = "nlohmann/json.hpp";

std::string ReadText(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The CMake text without comments.
std::string CMakeCode(const fs::path& path) {
    std::string code;
    std::istringstream lines(ReadText(path));
    for (std::string line; std::getline(lines, line);) code += line.substr(0, line.find('#')) + "\n";
    return code;
}

std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// A folder's target and every name it links, from its CMakeLists.txt.
struct Declaration {
    std::string target;
    std::vector<std::string> links;
};

Declaration ReadDeclaration(const fs::path& cmakeFile) {
    const std::string code = CMakeCode(cmakeFile);
    Declaration decl;
    std::smatch m;
    static const std::regex library(R"(client_library\s*\(([^)]*)\))");
    if (std::regex_search(code, m, library)) {
        std::vector<std::string> words = Words(m[1]);
        if (!words.empty()) {
            decl.target = words.front();
            decl.links.assign(words.begin() + 1, words.end());
        }
    }
    static const std::regex linking(R"(target_link_libraries\s*\(([^)]*)\))");
    for (auto it = std::sregex_iterator(code.begin(), code.end(), linking); it != std::sregex_iterator(); ++it) {
        std::vector<std::string> words = Words((*it)[1]);
        if (words.empty()) continue;
        if (decl.target.empty()) decl.target = words.front();
        if (words.front() != decl.target) continue;
        for (size_t i = 1; i < words.size(); ++i)
            if (words[i] != "PRIVATE" && words[i] != "PUBLIC" && words[i] != "INTERFACE") decl.links.push_back(words[i]);
    }
    return decl;
}

bool IsSource(const fs::path& path) {
    static const std::set<std::string> kExtensions = {".h", ".hpp", ".c", ".cc", ".cpp"};
    return kExtensions.count(path.extension().string()) > 0;
}

struct Include {
    int line;
    bool quoted;
    std::string name;
};

std::vector<Include> IncludesOf(const fs::path& file) {
    static const std::regex include(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::vector<Include> found;
    std::ifstream in(file);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        std::smatch m;
        if (std::regex_search(line, m, include)) found.push_back({number, m[1] == "\"", m[2]});
    }
    return found;
}

// Every source file below `root`, in a stable order, with its path relative to `root`.
std::vector<std::pair<fs::path, std::string>> SourcesBelow(const fs::path& root) {
    std::vector<std::pair<fs::path, std::string>> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file() && IsSource(entry.path()))
            files.emplace_back(entry.path(), fs::relative(entry.path(), root).generic_string());
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    return files;
}

bool IsSystemHeader(const std::string& name) {
    return std::any_of(kSystemHeaders.begin(), kSystemHeaders.end(), [&](const std::string& h) {
        return h.back() == '/' ? name.rfind(h, 0) == 0 : name == h;
    });
}

// The code of a source file without its comments (string literals are not looked at).
std::string CodeWithoutComments(const std::string& text) {
    static const std::regex comment(R"(/\*[\s\S]*?\*/|//[^\n]*)");
    return std::regex_replace(text, comment, " ");
}

} // namespace

LayerGraph LayerGraph::Read(const fs::path& srcRoot, std::vector<std::string>& errors) {
    LayerGraph graph;
    static const std::regex subdirectory(R"(add_subdirectory\s*\(\s*([^)\s]+)\s*\))");
    const std::string order = CMakeCode(srcRoot / "CMakeLists.txt");
    std::map<std::string, std::string> folderOfTarget;
    std::vector<Declaration> declarations;
    for (auto it = std::sregex_iterator(order.begin(), order.end(), subdirectory); it != std::sregex_iterator(); ++it) {
        std::string folder = (*it)[1];
        Declaration decl = ReadDeclaration(srcRoot / folder / "CMakeLists.txt");
        if (decl.target.empty()) {
            errors.push_back(folder + "/CMakeLists.txt declares no library");
            continue;
        }
        folderOfTarget[decl.target] = folder;
        graph.mLayers.push_back({folder, decl.target, {}});
        declarations.push_back(decl);
    }
    for (size_t i = 0; i < graph.mLayers.size(); ++i) {
        Layer& layer = graph.mLayers[i];
        for (const std::string& link : declarations[i].links) {
            auto known = folderOfTarget.find(link);
            if (known == folderOfTarget.end()) continue;  // a package of the system
            if (graph.OrderOf(known->second) >= static_cast<int>(i))
                errors.push_back(layer.folder + " depends on " + known->second + ", which is not before it in the build order");
            else
                layer.deps.push_back(known->second);
        }
    }
    // Folders come in order and depend only on earlier ones: one pass gathers what each reaches.
    for (const Layer& layer : graph.mLayers) {
        std::set<std::string>& reach = graph.mReach[layer.folder];
        for (const std::string& dep : layer.deps) {
            reach.insert(dep);
            reach.insert(graph.mReach[dep].begin(), graph.mReach[dep].end());
        }
    }
    return graph;
}

std::string LayerGraph::FolderOf(const std::string& relativePath) const {
    std::string best;
    for (const Layer& layer : mLayers)
        if (relativePath.rfind(layer.folder + "/", 0) == 0 && layer.folder.size() > best.size()) best = layer.folder;
    return best;
}

bool LayerGraph::MayInclude(const std::string& from, const std::string& to) const {
    if (from == to) return true;
    auto reach = mReach.find(from);
    return reach != mReach.end() && reach->second.count(to) > 0;
}

int LayerGraph::OrderOf(const std::string& folder) const {
    for (size_t i = 0; i < mLayers.size(); ++i)
        if (mLayers[i].folder == folder) return static_cast<int>(i);
    return -1;
}

std::vector<std::string> LayerViolations(const fs::path& srcRoot, const LayerGraph& graph) {
    std::vector<std::string> violations;
    for (const auto& [path, relative] : SourcesBelow(srcRoot)) {
        const std::string from = graph.FolderOf(relative);
        for (const Include& include : IncludesOf(path)) {
            if (!include.quoted) continue;
            const std::string to = graph.FolderOf(include.name);
            if (to.empty() || graph.MayInclude(from, to)) continue;
            std::string where = relative + ":" + std::to_string(include.line) + ": \"" + include.name + "\" ";
            if (from.empty())
                violations.push_back(where + "from a file outside every library");
            else if (graph.OrderOf(to) > graph.OrderOf(from))
                violations.push_back(where + "goes up the build order (" + from + " is below " + to + ")");
            else
                violations.push_back(where + "goes sideways (" + from + " does not depend on " + to + ")");
        }
    }
    return violations;
}

std::vector<std::string> SystemHeaderViolations(const fs::path& srcRoot) {
    std::vector<std::string> violations;
    for (const auto& [path, relative] : SourcesBelow(srcRoot)) {
        if (relative.rfind(std::string(kPlatformFolder) + "/", 0) == 0) continue;
        for (const Include& include : IncludesOf(path))
            if (!include.quoted && IsSystemHeader(include.name))
                violations.push_back(relative + ":" + std::to_string(include.line) + ": <" + include.name +
                                     "> is an operating-system header; such calls belong in platform/");
    }
    return violations;
}

std::vector<std::string> JsonHeaderViolations(const fs::path& srcRoot, const std::vector<HeaderException>& exceptions) {
    std::map<std::string, const HeaderException*> allowed;
    for (const HeaderException& e : exceptions) allowed[e.header] = &e;
    std::vector<std::string> violations;
    std::set<std::string> including;
    for (const auto& [path, relative] : SourcesBelow(srcRoot)) {
        if (path.extension() != ".h" && path.extension() != ".hpp") continue;
        for (const Include& include : IncludesOf(path)) {
            if (include.name != kJsonHeader) continue;
            including.insert(relative);
            if (allowed.count(relative)) continue;
            violations.push_back(relative + ":" + std::to_string(include.line) + ": <" + kJsonHeader +
                                 "> in a header; the .cpp files that use it include it (<nlohmann/json_fwd.hpp> "
                                 "declares the types)");
        }
    }
    for (const auto& [header, e] : allowed) {
        if (e->reason.empty()) violations.push_back(header + ": an exception without a reason");
        if (!including.count(header)) violations.push_back(header + ": an exception, but it does not include <" + kJsonHeader + ">");
    }
    return violations;
}

std::vector<std::string> HookGroupViolations(const fs::path& srcRoot) {
    static const std::regex group(R"(struct\s+(\w+)\s*(?:final\s*)?:\s*(?:public\s+)?(?:::)?(?:plaf::)?HookGroupOf<\s*(\w+)\s*>)");
    static const std::regex externDecl(R"(HOOK_GROUP_EXTERN\(\s*(\w+)\s*\))");
    static const std::regex instance(R"(HOOK_GROUP_INSTANCE\(\s*(\w+)\s*\))");
    std::map<std::string, std::string> groups;  // group -> its header
    std::set<std::string> externs;
    std::map<std::string, std::vector<std::string>> instances;  // group -> the .cpp files instantiating it
    for (const auto& [path, relative] : SourcesBelow(srcRoot)) {
        const std::string text = ReadText(path);
        const bool header = path.extension() == ".h" || path.extension() == ".hpp";
        for (std::sregex_iterator it(text.begin(), text.end(), group), end; it != end; ++it)
            if (header && (*it)[1] == (*it)[2]) groups[(*it)[1]] = relative;
        for (std::sregex_iterator it(text.begin(), text.end(), externDecl), end; it != end; ++it)
            if (header) externs.insert(relative + "|" + (*it)[1].str());
        for (std::sregex_iterator it(text.begin(), text.end(), instance), end; it != end; ++it)
            if (!header) instances[(*it)[1]].push_back(relative);
    }
    std::vector<std::string> violations;
    for (const auto& [name, header] : groups) {
        if (!externs.count(header + "|" + name))
            violations.push_back(header + ": hook group " + name + " without HOOK_GROUP_EXTERN(" + name + ")");
        const auto found = instances.find(name);
        if (found == instances.end())
            violations.push_back(header + ": hook group " + name + " without HOOK_GROUP_INSTANCE(" + name + ") in a .cpp");
        else if (found->second.size() > 1)
            violations.push_back(header + ": hook group " + name + " instantiated in " +
                                 std::to_string(found->second.size()) + " .cpp files");
    }
    return violations;
}

std::vector<std::string> RowRecordViolations(const fs::path& srcRoot) {
    static const std::regex record(R"((?:^|\n)[ \t]*ROW_(?:DERIVED_)?RECORD\(\s*(\w+))");
    static const std::regex instance(R"(ROW_RECORD_INSTANCE\(\s*(?:\w+\s*::\s*)*(\w+)\s*\))");
    std::map<std::string, std::multiset<std::string>> records;    // header -> the records it declares
    std::map<std::string, std::multiset<std::string>> instances;  // .cpp -> the records it instantiates
    for (const auto& [path, relative] : SourcesBelow(srcRoot)) {
        const std::string code = CodeWithoutComments(ReadText(path));
        const bool header = path.extension() == ".h" || path.extension() == ".hpp";
        const std::regex& macro = header ? record : instance;
        for (std::sregex_iterator it(code.begin(), code.end(), macro), end; it != end; ++it)
            (header ? records : instances)[relative].insert((*it)[1]);
    }
    auto cppOf = [](const std::string& header) { return header.substr(0, header.rfind('.')) + ".cpp"; };
    std::vector<std::string> violations;
    for (const auto& [header, names] : records) {
        const std::multiset<std::string>& made = instances[cppOf(header)];
        for (auto it = names.begin(); it != names.end(); it = names.upper_bound(*it))
            if (names.count(*it) > made.count(*it))
                violations.push_back(header + ": record " + *it + " without ROW_RECORD_INSTANCE in " + cppOf(header));
    }
    for (const auto& [cpp, names] : instances) {
        const std::string header = cpp.substr(0, cpp.rfind('.')) + ".h";
        const std::multiset<std::string>& declared = records[header];
        for (auto it = names.begin(); it != names.end(); it = names.upper_bound(*it))
            if (names.count(*it) > declared.count(*it))
                violations.push_back(cpp + ": ROW_RECORD_INSTANCE of " + *it + ", which " + header + " does not declare");
    }
    return violations;
}

} // namespace layers
