// What the platform says about the device. Headless stand-in values; tests may change them.
#pragma once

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
    static void ResetToDefaults();
};

} // namespace plaf
