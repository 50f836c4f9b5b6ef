// What the headless platform reports about itself, as the engine's application class
// does: it runs as Android, its application data path is the package file (a zip named
// by a host setting) and its persistent data path is the host's data folder.
#pragma once

#include <cstdint>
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
    // The folder of the running program ("/proc/self/exe"), without a final "/"; "" when
    // the system cannot tell.
    static std::string ProgramFolder();

    // The package's version name ("1.0.3") and version code, as the package manager
    // reports them; host settings.
    static std::string VersionName();
    static int32_t VersionCode();

    // Host settings.
    static void SetPackagePath(const std::string& path);
    static void SetVersion(const std::string& name, int32_t code);
};

} // namespace plaf
