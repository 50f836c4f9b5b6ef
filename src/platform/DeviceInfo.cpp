/*
 * Holds one process-wide record of device values, with the resize listeners in a table apart from
 * it. SetScreenSize stores both dimensions before it calls the listeners, so they read the new
 * size from Current().
 */
#include "platform/DeviceInfo.h"

#include <map>
#include <vector>

namespace plaf {

DeviceInfo& DeviceInfo::Current() {
    static DeviceInfo info;
    return info;
}

void DeviceInfo::ResetToDefaults() { Current() = DeviceInfo{}; }

namespace {
struct ResizeListeners {
    int nextId = 1;
    std::map<int, std::function<void()>> byId;
};
ResizeListeners& Listeners() {
    static ResizeListeners listeners;
    return listeners;
}
} // namespace

void DeviceInfo::SetScreenSize(int width, int height) {
    DeviceInfo& info = Current();
    if (info.screenWidth == width && info.screenHeight == height) return;
    info.screenWidth = width;
    info.screenHeight = height;
    // A listener removed during the round is still called from this copy.
    std::vector<std::function<void()>> calls;  // a listener may add or remove listeners
    for (const auto& [id, listener] : Listeners().byId) calls.push_back(listener);
    for (const auto& call : calls)
        if (call) call();
}

int DeviceInfo::AddScreenResizeListener(std::function<void()> listener) {
    // Ids are not reused, so removing an old one cannot hit a newer listener.
    int id = Listeners().nextId++;
    Listeners().byId[id] = std::move(listener);
    return id;
}

void DeviceInfo::RemoveScreenResizeListener(int id) { Listeners().byId.erase(id); }

} // namespace plaf
