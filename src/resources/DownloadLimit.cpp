/*
 * Reads the download limit from the settings on each call and falls back to the default for
 * unusable text.
 */
#include "resources/DownloadLimit.h"

#include <charconv>
#include <string>

#include "platform/Log.h"
#include "platform/Settings.h"

namespace ResourceDownloads {

uint64_t MaxDownloadBytes() {
    const std::string text = plaf::Settings::Get("MaxDownloadBytes");
    if (text.empty()) return kDefaultMaxDownloadBytes;
    uint64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be digits: "12MB" stops at the M, "-5" does not parse, and a number
    // beyond 64 bits reports a range error.
    if (ec != std::errc() || end != text.data() + text.size() || value == 0) {
        plaf::Log::Warning("the setting MaxDownloadBytes is not a positive whole number: \"" + text + "\"; using " +
                           std::to_string(kDefaultMaxDownloadBytes));
        return kDefaultMaxDownloadBytes;
    }
    return value;
}

} // namespace ResourceDownloads
