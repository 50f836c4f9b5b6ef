// The persistent data folder and the key-value storage kept in a file there.
#pragma once

#include <optional>
#include <string>

namespace plaf {

class Storage {
public:
    // The persistent data folder, always ending in "/". Set by the host at start.
    static const std::string& PersistentDataPath();
    // Creates the folder when missing; `path` may lack the final "/".
    static void SetPersistentDataPath(const std::string& path);
    // The application's private files folder, without a final "/" ("/data/data/<id>/files"
    // on a device). Headless it is the setting "AppFilesDir", by default "app_files" in the
    // persistent data folder. Not created here.
    static std::string AppFilesPath();

    // Key-value storage ("prefs" file in the data folder), saved on Save().
    static std::optional<std::string> GetString(const std::string& key);
    static void SetString(const std::string& key, const std::string& value);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetInt(const std::string& key, int value);
    static float GetFloat(const std::string& key, float defaultValue = 0);
    static void SetFloat(const std::string& key, float value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void Save();
};

} // namespace plaf
