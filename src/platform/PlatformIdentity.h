// What the headless platform reports about itself, as the engine's application class
// does: it runs as Android, its application data path is the package file (a zip named
// by a host setting) and its persistent data path is the host's data folder.
#pragma once

#include <string>

namespace plaf {

enum class RuntimePlatform { WindowsPlayer, WindowsEditor, Android, IPhonePlayer, LinuxPlayer };

class Application {
public:
    static RuntimePlatform Platform();
    // The package file (the engine's application data path on Android).
    static std::string DataPath();
    // "jar:file://" + package + "!/assets".
    static std::string StreamingAssetsPath();
    // The persistent data folder without its final "/" (as the engine reports it).
    static std::string PersistentDataPath();

    // Host settings.
    static void SetPackagePath(const std::string& path);
};

} // namespace plaf
