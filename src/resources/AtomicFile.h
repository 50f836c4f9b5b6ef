// Whole-file reads, and whole-file writes that never leave a half-written file behind: the
// bytes go to a temporary file in the target's folder, are flushed to the disk and then
// renamed over the target.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The whole content of `path`; nothing, with the cause in `error`, when it cannot be opened
// ("cannot open " + path) or read ("cannot read " + path).
std::optional<std::vector<uint8_t>> ReadWholeFile(const std::string& path, std::string& error);

// Creates the target's folders when missing. On failure the target keeps its old content,
// the temporary file is removed, `error` holds the cause and the result is false.
bool WriteWholeFileAtomic(const std::string& path, std::span<const uint8_t> bytes, std::string& error);
bool WriteWholeFileAtomic(const std::string& path, std::string_view bytes, std::string& error);
