// The largest body a download may have: the setting "MaxDownloadBytes" (a byte count),
// 512 MiB when it is not set. A value that is not a positive whole number is logged and the
// default used. Web downloads into the persistent folder and update transfers without a
// listed size are cut, as failures, past it.
#pragma once

#include <cstdint>

namespace ResourceDownloads {

inline constexpr uint64_t kDefaultMaxDownloadBytes = 512ull * 1024 * 1024;

uint64_t MaxDownloadBytes();

} // namespace ResourceDownloads
