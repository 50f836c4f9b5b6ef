// ResourceManager: the game-logic module update. It lives with the update flow because it
// stores through the update's atomic writer, checks the update's code signature and reads
// the force setting through the update's hooks.
#include <fstream>

#include "app/SettingsHooks.h"
#include "platform/Log.h"
#include "platform/PlatformIdentity.h"
#include "platform/Settings.h"
#include "platform/Storage.h"
#include "resources/ResourceManager.h"
#include "platform/AtomicFile.h"
#include "update/PatchSignature.h"
#include "update/UpdateHooks.h"

namespace {

// A module file ends with two 32-bit words: its version, then the CRC of everything before them.
constexpr size_t kTrailerSize = 8;
constexpr const char* kFileNameSetting = "ModraUpdateFileName";
constexpr const char* kDefaultFileName = "libModra.so";
constexpr const char* kPackagePathSetting = "ModraPackagePath";
constexpr const char* kDefaultPackagePath = "/lib/libModra.so";

// Puts the word together from its lowest byte up, so neither the host's byte order nor the
// pointer's alignment matters. The bytes 01 02 00 00 give 513.
uint32_t ReadUInt32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}

// A missing key counts as a failed check: without one no module is stored.
bool SignatureVerifies(std::span<const uint8_t> data, std::span<const uint8_t> signature) {
    std::optional<PatchSignature::PublicKey> key = PatchSignature::KeyFromSettings();
    if (!key) {
        plaf::Log::Error("Modra_Update not stored: no key to verify its signature");
        return false;
    }
    if (!PatchSignature::Verify(data, signature, *key)) {
        plaf::Log::Error("Modra_Update not stored: its signature does not verify");
        return false;
    }
    return true;
}

} // namespace

// The checks run from cheap to costly: length, CRC, signature, then version. Every early return
// leaves the force setting in place, so a rejected file does not use it up.
void ResourceManager::ApplyModraUpdate(std::span<const uint8_t> data, std::span<const uint8_t> signature) {
    if (data.size() < kTrailerSize) return;
    const size_t body = data.size() - kTrailerSize;
    // The CRC covers the body without the trailer. In a file of 1000 bytes it runs over the first
    // 992, the version lies at 992 and the stored CRC at 996. The signature below is checked over
    // all 1000, so it covers the version too.
    uint32_t crc = crc32(0, data.data(), body);
    uint32_t version = ReadUInt32(data.data() + body);
    uint32_t stored = ReadUInt32(data.data() + body + 4);
    if (crc != stored) {
        plaf::Log::Warning("check Modra_Update crc failed" + std::to_string(stored) + ":" + std::to_string(crc));
        return;
    }
    if (!SignatureVerifies(data, signature)) return;

    auto& hooks = UpdateHooks::Get();
    bool force = AskHook<bool>(hooks.GetForceUpdateDll, false);
    // Widening to 64 bits keeps a large version such as 3000000000 from turning negative in the
    // comparison. An equal version is not stored again unless forced.
    if (force || static_cast<int64_t>(m_localModraVersion) < static_cast<int64_t>(version)) {
        std::string path = GetModraUpdatePath();
        plaf::Log::Warning(path + ",Modra_Update do Update to " + std::to_string(version));
        std::string error;
        // The file is written whole, trailer included, because GetModraVersion reads the version
        // from there.
        if (!plaf::WriteWholeFileAtomic(path, data, error)) {
            // The setting stays for the next valid file.
            plaf::Log::Error("Modra_Update not stored: " + error);
            return;
        }
    } else {
        plaf::Log::Warning("Modra_Update don't Update " + std::to_string(version) + ":" +
                           std::to_string(m_localModraVersion));
    }
    // Reached when a valid file was stored or was not newer; one such file uses up the force
    // setting, and the save hook runs after the clearing.
    RunHook(hooks.ClearForceUpdateDll);
    RunHook(SettingsHooks::Get().GameSettingSave, false);
}

std::string ResourceManager::GetModraUpdatePath() {
    return plaf::Storage::AppFilesPath() + "/" + plaf::Settings::Get(kFileNameSetting, kDefaultFileName);
}

// No separator is added here, unlike in GetModraUpdatePath, so the configured package path has to
// begin with a slash.
std::string ResourceManager::GetModraLocalPath() {
    return plaf::Application::DataPath() + plaf::Settings::Get(kPackagePathSetting, kDefaultPackagePath);
}

// Opens the file at its end, so that tellg gives the length, and reads only the version word 8
// bytes before it. A missing, too short or unreadable file gives 0.
uint32_t ResourceManager::GetModraVersion(const std::string& path) {
    plaf::Log::Warning("InitLocalModra path:" + path);
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) return 0;
    plaf::Log::Warning("InitLocalModra File.Exists" + path);
    std::streamoff length = file.tellg();
    if (length <= static_cast<std::streamoff>(kTrailerSize)) return 0;
    uint8_t word[4] = {};
    file.seekg(length - static_cast<std::streamoff>(kTrailerSize));
    if (!file.read(reinterpret_cast<char*>(word), sizeof word)) return 0;
    plaf::Log::Warning("InitLocalModra local version" + std::to_string(m_localModraVersion));
    return ReadUInt32(word);
}

void ResourceManager::InitLocalModra() {
    plaf::Log::Warning("InitLocalModra m_localModraVersion," + std::to_string(m_localModraVersion));
}
