// File helpers of the hot-fix patch: whole-file reads, whole-file writes that never leave a
// half-written file in place, and the check of the patch file name (a setting that names a
// file on the update site and in the data folder).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

class PatchFiles {
public:
    // The whole file; nothing and `error` when it cannot be read.
    static std::optional<std::vector<uint8_t>> Read(const std::string& path, std::string& error);
    // Replaces `path` by exactly `bytes` (temporary file, flush, rename); false and `error` on failure.
    static bool Write(const std::string& path, std::span<const uint8_t> bytes, std::string& error);
    // `name` as a relative path that stays inside the data folder; nothing for an unsafe name.
    static std::optional<std::string> SafeName(const std::string& name);
};
