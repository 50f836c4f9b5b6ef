/*
 * Keeps the data folder path and a JSON object of key-value pairs in one mutex-guarded state. Both
 * are resolved on demand: the first key access loads the file through PrefsLocked, which asks
 * DataPathLocked for the folder. Setters and DeleteKey change memory only; until Save writes the
 * file, changes are lost if the process ends or SetPersistentDataPath is called. The mutex is not
 * recursive, so code that runs under it must not call the public Storage methods.
 */
#include "platform/Storage.h"

#include "platform/JsonParse.h"
#include "platform/Log.h"
#include "platform/Settings.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <limits>
#include <mutex>
#include <sstream>
#include <system_error>

namespace plaf {

namespace fs = std::filesystem;

namespace {

constexpr const char* kPrefsFileName = "prefs.json";

struct StorageState {
    std::mutex mutex;
    std::string dataPath;  // ends in "/" once set
    nlohmann::json prefs = nlohmann::json::object();
    bool loaded = false;
};

StorageState& SharedStorageState() {
    static StorageState state;
    return state;
}

std::string WithTrailingSlash(std::string path) {
    // "data" becomes "data/" and "data/" stays. The result is never empty, so an empty dataPath
    // can mean "not set yet".
    if (path.empty() || path.back() != '/') path += '/';
    return path;
}

void EnsureFolder(const std::string& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    if (ec) Log::Error("Cannot create the persistent data folder " + path + ": " + ec.message());
}

// Caller holds the lock.
const std::string& DataPathLocked(StorageState& s) {
    if (s.dataPath.empty()) {
        std::error_code ec;
        fs::path cwd = fs::current_path(ec);
        // With the working directory "/srv/game" this gives "/srv/game/PersistentData/"; if that
        // directory cannot be read, the path is relative to ".".
        s.dataPath = WithTrailingSlash(((ec ? fs::path(".") : cwd) / "PersistentData").string());
        EnsureFolder(s.dataPath);
    }
    return s.dataPath;
}

// Caller holds the lock.
std::string PrefsFile(StorageState& s) { return DataPathLocked(s) + kPrefsFileName; }

// Caller holds the lock. A damaged file is reported and storage starts empty.
nlohmann::json& PrefsLocked(StorageState& s) {
    if (s.loaded) return s.prefs;
    // Set before reading, so a missing or damaged file is tried once per folder and not again on
    // each access.
    s.loaded = true;
    s.prefs = nlohmann::json::object();
    std::string file = PrefsFile(s);
    std::ifstream in(file, std::ios::binary);
    if (!in) return s.prefs;  // no file yet
    std::stringstream text;
    text << in.rdbuf();
    nlohmann::json parsed = plaf::ParseJson(text.str());
    // Valid JSON that is not an object, such as a list, counts as damaged too, since it has no
    // keys. The file itself stays as it is until the next Save replaces it.
    if (parsed.is_discarded() || !parsed.is_object()) {
        Log::Warning("The key-value storage file " + file + " is damaged; starting with empty storage.");
        return s.prefs;
    }
    s.prefs = std::move(parsed);
    return s.prefs;
}

const nlohmann::json* Find(const nlohmann::json& prefs, const std::string& key) {
    auto it = prefs.find(key);
    return it == prefs.end() ? nullptr : &*it;
}

// The stored value of `key` read under the lock: `read(value)`, or `none` without the key.
template <class T, class Read> T ReadPref(const std::string& key, T none, Read read) {
    auto& s = SharedStorageState();
    std::lock_guard lock(s.mutex);
    const nlohmann::json* v = Find(PrefsLocked(s), key);
    // `read` runs under the lock and its result is returned by value, so nothing refers into the
    // JSON after unlocking.
    return v ? read(*v) : none;
}

// `value` stored as the value of `key`, under the lock.
void WritePref(const std::string& key, nlohmann::json value) {
    auto& s = SharedStorageState();
    std::lock_guard lock(s.mutex);
    // Replaces an old value whatever its type, so a key that held a string can become a number.
    PrefsLocked(s)[key] = std::move(value);
}

} // namespace

const std::string& Storage::PersistentDataPath() {
    auto& s = SharedStorageState();
    std::lock_guard lock(s.mutex);
    return DataPathLocked(s);
}

std::string Storage::AppFilesPath() {
    // The default is built first, so PersistentDataPath() runs, and may create its folder, even
    // when the setting exists. It has released the storage lock by the time Settings takes its
    // own.
    std::string path = Settings::Get("AppFilesDir", PersistentDataPath() + "app_files");
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

void Storage::SetPersistentDataPath(const std::string& path) {
    auto& s = SharedStorageState();
    std::lock_guard lock(s.mutex);
    s.dataPath = WithTrailingSlash(path);
    EnsureFolder(s.dataPath);
    // The key-value storage belongs to the folder: read it afresh from the new one.
    s.loaded = false;
    s.prefs = nlohmann::json::object();
}

std::optional<std::string> Storage::GetString(const std::string& key) {
    return ReadPref<std::optional<std::string>>(key, std::nullopt, [](const nlohmann::json& v) {
        return v.is_string() ? std::optional<std::string>(v.get<std::string>()) : std::nullopt;
    });
}

void Storage::SetString(const std::string& key, const std::string& value) { WritePref(key, value); }

int Storage::GetInt(const std::string& key, int defaultValue) {
    return ReadPref(key, defaultValue, [defaultValue](const nlohmann::json& v) {
        // A number stored with SetFloat is not an integer, even 3.0, so it reads as the default
        // here. GetFloat does accept values stored with SetInt.
        if (!v.is_number_integer()) return defaultValue;
        auto n = v.get<int64_t>();
        // A stored 3000000000 fits int64_t but not a 32-bit int, so the default is returned
        // instead of a wrapped number.
        if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) return defaultValue;
        return static_cast<int>(n);
    });
}

void Storage::SetInt(const std::string& key, int value) { WritePref(key, value); }

float Storage::GetFloat(const std::string& key, float defaultValue) {
    return ReadPref(key, defaultValue,
                    [defaultValue](const nlohmann::json& v) { return v.is_number() ? v.get<float>() : defaultValue; });
}

void Storage::SetFloat(const std::string& key, float value) { WritePref(key, static_cast<double>(value)); }

bool Storage::HasKey(const std::string& key) {
    auto& s = SharedStorageState();
    std::lock_guard lock(s.mutex);
    return Find(PrefsLocked(s), key) != nullptr;
}

void Storage::DeleteKey(const std::string& key) {
    auto& s = SharedStorageState();
    std::lock_guard lock(s.mutex);
    PrefsLocked(s).erase(key);
}

void Storage::Save() {
    auto& s = SharedStorageState();
    std::lock_guard lock(s.mutex);
    std::string file = PrefsFile(s);
    // PrefsLocked loads the file first if nothing has, so saving before any key access keeps the
    // existing entries. The replace handler substitutes invalid UTF-8, where the default one would
    // throw.
    std::string text = PrefsLocked(s).dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    // Write a temporary file and rename it over the old one, so a crash while saving
    // never leaves a half-written file behind.
    std::string temp = file + ".tmp";
    {
        // The enclosing block closes the stream before the rename.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << text << '\n';
        // Returning here skips the rename, so the previous file stays in place.
        if (!out.flush()) {
            Log::Error("Cannot write the key-value storage file " + temp + ".");
            return;
        }
    }
    std::error_code ec;
    fs::rename(temp, file, ec);
    if (ec) Log::Error("Cannot replace the key-value storage file " + file + ": " + ec.message());
}

} // namespace plaf
