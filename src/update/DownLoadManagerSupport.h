// Small helpers shared by the DownLoadManager sources: start-up texts, the time base of the
// transfers, digest comparison and the checked local path of a site-provided name.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/StringBuilderManager.h"

namespace dlsupport {

// The start-up text `id` ("" until text.bin is read).
std::string InitText(uint32_t id);
// `format` filled from `args`; a malformed text is logged and returned as it is.
std::string FormatText(const std::string& format, const std::vector<FormatArg>& args);
// Seconds since start-up (the fake clock in tests).
float Now();
// Equal ignoring the case of ASCII letters.
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
// The persistent folder + `name` when the name is a safe relative path; else logs
// "refused file name" with the reason and `what` (where the name came from) and gives nothing.
std::optional<std::string> LocalPath(std::string_view name, std::string_view what);
// Whether `name` is a safe relative path (logged like LocalPath when it is not).
inline bool IsSafeName(std::string_view name, std::string_view what) { return LocalPath(name, what).has_value(); }
// Writes `bytes` as the whole content of `path` (temporary file, flush, rename); logs and
// returns false on failure.
bool WriteWhole(const std::string& path, std::span<const uint8_t> bytes);
bool WriteWhole(const std::string& path, std::string_view bytes);

} // namespace dlsupport
