#include "resources/DownloadLimit.h"

#include <charconv>
#include <string>

#include "platform/Settings.h"

namespace ResourceDownloads {

uint64_t MaxDownloadBytes() {
    const std::string text = plaf::Settings::Get("MaxDownloadBytes");
    uint64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || value == 0) return kDefaultMaxDownloadBytes;
    return value;
}

} // namespace ResourceDownloads
