#include "update/DownLoadManagerSupport.h"

#include <cctype>
#include <filesystem>
#include <fstream>

#include "app/CommonTools.h"
#include "data/DataManager.h"
#include "platform/AtomicFile.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/OutputFile.h"
#include "resources/DownloadLimit.h"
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
    if (plaf::WriteWholeFileAtomic(path, bytes, error)) return true;
    plaf::Log::Error("write failed: " + path + ": " + error);
    return false;
}

bool WriteWhole(const std::string& path, std::string_view bytes) {
    return WriteWhole(path, std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

uint64_t DownloadLimit(uint64_t listedSize) {
    return listedSize > 0 ? listedSize : ResourceDownloads::MaxDownloadBytes();
}

std::string TempFileMd5(const std::string& path) {
    if (plaf::RemoveLinkAt(path, "temporary download file")) return "";
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        plaf::Log::Error("cannot read " + path);
        return "";
    }
    return CommonTools::GetMD5Code(in);
}

bool MoveInPlace(const std::string& from, const std::string& to) {
    std::string error;
    if (plaf::RemoveLinkAt(from, "temporary download file")) {
        error = "it was a symbolic link";
    } else if (std::error_code ec = plaf::SyncFile(from)) {
        error = ec.message();
    } else if (std::error_code ec = plaf::RenameFile(from, to, plaf::LinkPolicy::Refuse)) {
        error = ec.message();
    } else {
        plaf::SyncFolder(std::filesystem::path(to).parent_path().string());
        return true;
    }
    plaf::Log::Error("cannot move " + from + " to " + to + ": " + error);
    return false;
}

void RemoveTemp(const std::string& path) {
    std::error_code ec;
    std::filesystem::remove(path, ec);
}

} // namespace dlsupport
