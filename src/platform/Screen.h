// Headless stand-in for the engine's screen: its current resolution, refresh rate and display
// mode, taken from the device (DeviceInfo) at first use, and the resolution changes the game
// asked for, recorded so tests can read them. Main thread only.
#pragma once

#include <vector>

namespace plaf {

enum class FullScreenMode { ExclusiveFullScreen = 0, FullScreenWindow = 1, MaximizedWindow = 2, Windowed = 3 };

struct Resolution {
    int width = 0;
    int height = 0;
    int refreshRate = 0;
};

// One SetResolution call.
struct ScreenResolutionChange {
    int width = 0;
    int height = 0;
    FullScreenMode mode = FullScreenMode::FullScreenWindow;
    int refreshRate = 0;
};

// A rectangle of the screen in pixels from the bottom left.
struct ScreenRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
};

class Screen {
public:
    // The part of the screen clear of notches and rounded corners: the whole screen unless
    // the device set one.
    static ScreenRect SafeArea();
    static void SetSafeArea(const ScreenRect& area);
    static Resolution CurrentResolution();
    static FullScreenMode CurrentFullScreenMode();
    // Switches the screen to that size, mode and refresh rate, and records the call.
    static void SetResolution(int width, int height, FullScreenMode mode, int refreshRate);
    static std::vector<ScreenResolutionChange> Changes();
    // Forgets the changes and the safe area; the next use takes the device's values again (tests).
    static void Reset();
};

} // namespace plaf
