// The largest body a download may have: the setting "MaxDownloadBytes" (a byte count),
// 512 MiB when it is not set or not a positive number. Web downloads into the persistent
// folder are cut, as failures, past it.
#pragma once

#include <cstdint>

namespace ResourceDownloads {

inline constexpr uint64_t kDefaultMaxDownloadBytes = 512ull * 1024 * 1024;

uint64_t MaxDownloadBytes();

} // namespace ResourceDownloads
