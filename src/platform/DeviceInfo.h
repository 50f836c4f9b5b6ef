// What the platform says about the device. Headless stand-in values; tests may change them.
#pragma once

#include <functional>
#include <string>

namespace plaf {

enum class ScreenOrientation { Portrait, LandscapeLeft, LandscapeRight };

struct DeviceInfo {
    std::string deviceModel = "Headless";
    std::string operatingSystem = "Linux";
    std::string graphicsDeviceName = "Headless Renderer";
    std::string graphicsDeviceVersion = "1.0";
    bool networkReachable = true;   // any network
    bool networkWifiOrLan = true;   // through Wi-Fi or a local area network
    float batteryLevel = 1.0f;      // 0..1
    int screenWidth = 1920;
    int screenHeight = 1080;
    int screenRefreshRate = 60;     // frames per second the display shows
    ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
    bool hasNotch = false;

    static DeviceInfo& Current();
    // Back to the start values (the resize listeners stay).
    static void ResetToDefaults();

    // Changes the screen size and, when it changed, tells every resize listener.
    static void SetScreenSize(int width, int height);
    // A listener of screen resizes; the id removes it again. Main thread only.
    static int AddScreenResizeListener(std::function<void()> listener);
    static void RemoveScreenResizeListener(int id);
};

} // namespace plaf
