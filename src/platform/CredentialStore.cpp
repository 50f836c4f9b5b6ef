/*
 * Keeps each secret as one file whose name is the key itself, so Get, Set and Remove check the key
 * before they build a path. Only Set creates the folder; for the other two a missing file means
 * nothing is stored. The shared store is made on first use under gDeviceMutex, which guards the
 * pointer and not the calls made on the store.
 */
#include "platform/CredentialStore.h"

#include <filesystem>
#include <mutex>
#include <system_error>

#include "platform/AtomicFile.h"
#include "platform/Log.h"
#include "platform/Storage.h"

namespace plaf {

namespace fs = std::filesystem;

namespace {

constexpr const char* kFolderSuffix = ".credentials";

std::mutex gDeviceMutex;
std::shared_ptr<CredentialStore> gDevice;

// Refusing '/' keeps a key from naming a path in another folder, and refusing a leading '.' rules
// out "." and "..". So "a.b" passes, while ".a" and "a/b" do not.
bool IsValidKey(const std::string& key) {
    if (key.empty() || key.front() == '.') return false;
    for (char c : key) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                  c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

// The folder with owner-only access, made when missing; a looser mode is tightened.
bool PrepareFolder(const std::string& folder, std::string& error) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    // Needed for a folder that already exists, whose mode create_directories leaves alone.
    if (!ec) fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, ec);
    if (ec) {
        error = "cannot prepare the credential folder " + folder + ": " + ec.message();
        return false;
    }
    return true;
}

} // namespace

CredentialStore& CredentialStore::Device() {
    std::lock_guard lock(gDeviceMutex);
    if (!gDevice) gDevice = std::make_shared<FileCredentialStore>();
    // The reference carries no share in ownership, so it must not be kept across a SetDevice call.
    return *gDevice;
}

void CredentialStore::SetDevice(std::shared_ptr<CredentialStore> store) {
    std::lock_guard lock(gDeviceMutex);
    gDevice = std::move(store);
}

std::string FileCredentialStore::Folder() const {
    if (!mFolder.empty()) return mFolder;
    std::string data = Storage::PersistentDataPath();
    while (data.size() > 1 && data.back() == '/') data.pop_back();
    // With the trailing slashes gone the suffix joins the folder's own name: "/data/app/" gives
    // "/data/app.credentials".
    return data + kFolderSuffix;
}

std::optional<std::string> FileCredentialStore::Get(const std::string& key) {
    if (!IsValidKey(key)) {
        Log::Error("Credential store: refused key \"" + key + "\"");
        return std::nullopt;
    }
    const std::string path = Folder() + "/" + key;
    std::error_code ec;
    if (!fs::exists(path, ec)) return std::nullopt;
    std::string error;
    auto bytes = ReadWholeFile(path, error);
    if (!bytes) {
        Log::Error("Credential store: " + error);
        return std::nullopt;
    }
    return std::string(bytes->begin(), bytes->end());
}

bool FileCredentialStore::Set(const std::string& key, const std::string& secret, std::string& error) {
    if (!IsValidKey(key)) {
        error = "refused credential key \"" + key + "\"";
        return false;
    }
    const std::string folder = Folder();
    if (!PrepareFolder(folder, error)) return false;
    return WriteWholeFileAtomic(folder + "/" + key, secret, error, 0600);
}

bool FileCredentialStore::Remove(const std::string& key, std::string& error) {
    if (!IsValidKey(key)) {
        error = "refused credential key \"" + key + "\"";
        return false;
    }
    const std::string path = Folder() + "/" + key;
    std::error_code ec;
    // A missing file leaves ec clear, so only a real failure is reported.
    fs::remove(path, ec);
    if (ec) {
        error = "cannot remove " + path + ": " + ec.message();
        return false;
    }
    return true;
}

} // namespace plaf
