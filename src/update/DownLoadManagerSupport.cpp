#include "update/DownLoadManagerSupport.h"

#include <cctype>

#include "data/DataManager.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "resources/AtomicFile.h"
#include "resources/SafeRelativePath.h"

namespace dlsupport {

std::string InitText(uint32_t id) { return DataManager::Instance().GetInitText(id); }

std::string FormatText(const std::string& format, const std::vector<FormatArg>& args) {
    try {
        return StringBuilderManager::FormatArgs(format, args);
    } catch (const std::exception& e) {
        plaf::Log::Warning("bad text format \"" + format + "\": " + e.what());
        return format;
    }
}

float Now() { return static_cast<float>(plaf::Clock::AppTime()); }

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

std::optional<std::string> LocalPath(std::string_view name, std::string_view what) {
    std::string reason;
    std::optional<std::string> path = SafePersistentPath(name, &reason);
    if (!path)
        plaf::Log::Error("refused file name \"" + std::string(name) + "\" (" + std::string(what) + "): " + reason);
    return path;
}

bool WriteWhole(const std::string& path, std::span<const uint8_t> bytes) {
    std::string error;
    if (WriteWholeFileAtomic(path, bytes, error)) return true;
    plaf::Log::Error("write failed: " + path + ": " + error);
    return false;
}

bool WriteWhole(const std::string& path, std::string_view bytes) {
    return WriteWhole(path, std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

} // namespace dlsupport
