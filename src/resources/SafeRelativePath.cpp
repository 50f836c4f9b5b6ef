/*
 * Checks a file name and reduces it to a relative path below a root folder, or refuses it with a
 * reason. The text is checked first, then rebuilt segment by segment, and last resolved on disk to
 * see where existing links lead. The shorter overload uses the persistent folder as root, and
 * SafePersistentPath puts that folder in front of the result.
 */
#include "resources/SafeRelativePath.h"

#include <cctype>
#include <filesystem>
#include <system_error>

#include "platform/Log.h"
#include "resources/ResourcePath.h"

namespace fs = std::filesystem;

namespace {

// The reason is optional: a null pointer means that the caller only wants to know whether the name
// was accepted.
std::optional<std::string> Refuse(std::string* reason, const char* why) {
    if (reason) *reason = why;
    return std::nullopt;
}

// Whether `inner` (both already absolute and normal) is `root` or lies below it.
bool IsInside(const fs::path& root, const fs::path& inner) {
    // Compares whole path elements, not characters, so "/data/app2" does not count as lying inside
    // "/data/app".
    auto r = root.begin();
    auto i = inner.begin();
    for (; r != root.end(); ++r) {
        if (r->empty()) continue;  // the empty last element of a root ending in "/"
        if (i == inner.end() || *r != *i) return false;
        ++i;
    }
    return true;
}

} // namespace

std::optional<std::string> SafeRelativePath(std::string_view name, const std::string& root, std::string* reason) {
    if (name.empty()) return Refuse(reason, "empty name");
    // File functions that take C strings stop at a NUL, so they would open a shorter name than the
    // one checked here.
    if (name.find('\0') != std::string_view::npos) return Refuse(reason, "NUL in name");
    if (name.find('\\') != std::string_view::npos) return Refuse(reason, "backslash in name");
    if (name.front() == '/') return Refuse(reason, "absolute path");
    // The cast matters because isalpha is undefined for negative char values.
    if (name.size() >= 2 && name[1] == ':' && std::isalpha(static_cast<unsigned char>(name[0])))
        return Refuse(reason, "drive letter");

    // Collects the segments without empty ones and ".": "a//./b.txt" becomes "a/b.txt".
    std::string clean;
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        std::string_view part = name.substr(start, end - start);
        // Refused even where the path would stay below the root, as in "a/../b".
        if (part == "..") return Refuse(reason, "\"..\" segment");
        if (!part.empty() && part != ".") {
            if (!clean.empty()) clean += '/';
            clean += part;
        }
        start = end + 1;
    }
    // Reached by names such as "." or "./", which have no segment left.
    if (clean.empty()) return Refuse(reason, "no file name");

    // A link that already exists below the root must not lead outside it.
    std::error_code ec;
    // The weak form resolves the part that exists and keeps the rest as text, so the file itself
    // need not exist yet.
    fs::path base = fs::weakly_canonical(fs::absolute(fs::path(root), ec), ec);
    if (ec) return Refuse(reason, "persistent folder cannot be resolved");
    fs::path resolved = fs::weakly_canonical(base / clean, ec);
    if (ec) return Refuse(reason, "path cannot be resolved");
    if (!IsInside(base, resolved.lexically_normal())) return Refuse(reason, "resolves outside the persistent folder");
    // Returns the rebuilt text and not the resolved path, so the caller can join it to the root as
    // it spells it.
    return clean;
}

std::optional<std::string> SafeRelativePath(std::string_view name, std::string* reason) {
    return SafeRelativePath(name, ResourcePath::PersistentPath(), reason);
}

std::optional<std::string> SafePersistentPath(std::string_view name, std::string* reason) {
    std::optional<std::string> relative = SafeRelativePath(name, reason);
    if (!relative) return std::nullopt;
    // Joined without a separator because InitPersistentPath sets a root that ends in "/".
    return ResourcePath::PersistentPath() + *relative;
}
