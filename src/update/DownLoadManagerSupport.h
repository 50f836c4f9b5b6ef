// Small helpers shared by the DownLoadManager sources: start-up texts, the time base of the
// transfers, digest comparison, the checked local path of a site-provided name, the size
// bound of a transfer, and the temporary files of the transfers (never used through a link).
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

// The most a transfer of a file listed with `listedSize` bytes takes: that size, or the
// setting "MaxDownloadBytes" (ResourceDownloads::MaxDownloadBytes) when the list gives none (0).
uint64_t DownloadLimit(uint64_t listedSize);
// The MD5 of a temporary file as lower-case hexadecimal text; "" when it cannot be read. A
// link found there is removed and logged (then the text is "" too).
std::string TempFileMd5(const std::string& path);
// Moves a finished temporary file onto `to` in one step, flushed to the disk first; a link
// found at `from` is removed, never moved. Logs and returns false on failure.
bool MoveInPlace(const std::string& from, const std::string& to);
// Removes a temporary file (a link is removed, not followed).
void RemoveTemp(const std::string& path);

} // namespace dlsupport
