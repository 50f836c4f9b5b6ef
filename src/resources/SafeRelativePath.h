// The one check for every file name that comes from the update site (list names, zip entry
// names, the patch name) before it becomes a path in the persistent folder, and for the
// temporary and resume files made from such a path.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The name as a clean relative path ("a/./b" and "a//b" give "a/b"; a final "/" is dropped),
// or nothing when it is empty, absolute, starts with a drive letter ("C:"), holds a "\\", a
// NUL or a ".." segment, or resolves (following links that already exist) outside `root`.
// `reason`, when given, receives why a name was refused; callers log it.
std::optional<std::string> SafeRelativePath(std::string_view name, const std::string& root,
                                            std::string* reason = nullptr);
// The same against ResourcePath's persistent folder.
std::optional<std::string> SafeRelativePath(std::string_view name, std::string* reason = nullptr);

// ResourcePath::PersistentPath() + the safe relative path, or nothing for a refused name.
std::optional<std::string> SafePersistentPath(std::string_view name, std::string* reason = nullptr);
