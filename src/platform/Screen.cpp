/*
 * Holds the simulated screen in one optional state, filled from DeviceInfo by whichever call needs
 * it first and emptied by Reset. Setters change that state only, and the getters return copies.
 */
#include "platform/Screen.h"

#include <optional>

#include "platform/DeviceInfo.h"

namespace plaf {

namespace {

struct ScreenState {
    Resolution current;
    FullScreenMode mode = FullScreenMode::FullScreenWindow;
    std::vector<ScreenResolutionChange> changes;
    std::optional<ScreenRect> safeArea;
};

std::optional<ScreenState> gState;

// The reference is valid only until Reset, so don't keep it beyond a call.
ScreenState& SharedScreenState() {
    if (!gState) {
        const DeviceInfo& device = DeviceInfo::Current();
        gState = ScreenState{{device.screenWidth, device.screenHeight, device.screenRefreshRate},
                             FullScreenMode::FullScreenWindow,
                             {},
                             std::nullopt};
    }
    return *gState;
}

} // namespace

Resolution Screen::CurrentResolution() { return SharedScreenState().current; }

FullScreenMode Screen::CurrentFullScreenMode() { return SharedScreenState().mode; }

void Screen::SetResolution(int width, int height, FullScreenMode mode, int refreshRate) {
    ScreenState& state = SharedScreenState();
    state.current = {width, height, refreshRate};
    state.mode = mode;
    // Recorded even if nothing differs from the current values, so the list counts calls.
    state.changes.push_back({width, height, mode, refreshRate});
}

ScreenRect Screen::SafeArea() {
    const ScreenState& state = SharedScreenState();
    // A set area stays through resolution changes; without one, the result follows the current
    // size, such as {0, 0, 1920, 1080} after switching to 1920 by 1080.
    if (state.safeArea) return *state.safeArea;
    return {0, 0, static_cast<float>(state.current.width), static_cast<float>(state.current.height)};
}

void Screen::SetSafeArea(const ScreenRect& area) { SharedScreenState().safeArea = area; }

std::vector<ScreenResolutionChange> Screen::Changes() { return SharedScreenState().changes; }

void Screen::Reset() { gState.reset(); }

} // namespace plaf
