#include "platform/PlatformIdentity.h"

#include <filesystem>
#include <mutex>

#include "platform/Storage.h"

namespace plaf {

namespace {
std::mutex gMutex;
std::string gPackagePath = "client.apk";
std::string gVersionName = "1.0.0";
int32_t gVersionCode = 1;
} // namespace

RuntimePlatform Application::Platform() { return RuntimePlatform::Android; }

std::string Application::DataPath() {
    std::lock_guard lock(gMutex);
    return gPackagePath;
}

std::string Application::StreamingAssetsPath() { return "jar:file://" + DataPath() + "!/assets"; }

std::string Application::PersistentDataPath() {
    std::string path = Storage::PersistentDataPath();
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

std::string Application::ProgramFolder() {
    std::error_code ec;
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : program.parent_path().string();
}

void Application::SetPackagePath(const std::string& path) {
    std::lock_guard lock(gMutex);
    gPackagePath = path;
}

std::string Application::VersionName() {
    std::lock_guard lock(gMutex);
    return gVersionName;
}

int32_t Application::VersionCode() {
    std::lock_guard lock(gMutex);
    return gVersionCode;
}

void Application::SetVersion(const std::string& name, int32_t code) {
    std::lock_guard lock(gMutex);
    gVersionName = name;
    gVersionCode = code;
}

} // namespace plaf
