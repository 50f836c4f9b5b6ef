// The start-up component: plays the start video, runs the hot-fix steps, creates the
// long-lived managers (AppGame among them) on its own scene object and reads config.ini.
//
// Order: creation hook (persistent path, start video) -> video end (hot-fix object,
// stored patch, BeforeDownloadHotFix, hot-fix step) -> StartGame (managers, then the
// start-up texts and config.ini as two independent tasks).
#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Math.h"

struct ConfigIni;

enum MULTILANG { LANG_EN = 0, LANG_CN = 1, LANG_VN = 2, LANG_MAX = 3 };

class AppStart : public plaf::Component {
public:
    AppStart();
    ~AppStart() override;

    // The start-up component, or null once it is destroyed.
    static AppStart* Instance();

    MULTILANG langType = LANG_CN;
    std::string WebSite;
    std::string GMWebSite;
    // The customer-service site: the start-up setting "CSWebSite" (empty without it); not a
    // config.ini key.
    std::string CSWebSite;
    std::string mUpdateUrl;
    // The update site with its scheme and without a final "/": the setting "ResUpdateSite",
    // else the built-in default.
    std::string ResUpdateSite;
    static constexpr const char* kDefaultResUpdateSite = "https://update.example.com";
    int AccountType = 0;
    // Shows the debug tools and GM chat lines; grants no permission by itself.
    bool isDebug = false;
    plaf::Vector4 Red{1, 0, 0, 1};
    // True once config.ini has been read (or found missing).
    bool IsConfigLoaded() const { return mConfigLoaded; }

    void BeforeDownloadHotFix();
    void StartGame();
    // Adds the outline renderer to the main camera, once (nothing while there is none).
    void InitLightingComponent();
    // Takes the values of a read config.ini.
    void ApplyConfig(const ConfigIni& config);

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void OnStartVideoEnd();
    plaf::Task ReadConfigIni();

    bool mConfigLoaded = false;
    bool mLightingInited = false;
    bool mGameStarted = false;
};
