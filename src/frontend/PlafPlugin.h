// The bridge to the phone platform's SDK: a component on the application root. Outgoing
// calls go to the SDK host by method name; the SDK's callbacks arrive by name with one text
// and run in this component's frame step. The SDK token is never logged.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "frontend/FrontendHooks.h"
#include "platform/Component.h"

namespace plaf {
class GameObject;
}

class PlafPlugin : public plaf::Component {
public:
    struct AccountInfo {
        std::string uid;
        std::string token;  // a credential
    };

    AccountInfo mAccountInfo;
    // Declared, never used.
    std::string Token;
    std::string UserId;
    bool bInited = false;
    std::array<std::string, 17> strs;
    uint32_t nCreateRoleId = 0;
    bool NeedSubmitOnEnter = false;

    // Adds the bridge to the root's object and returns it.
    static PlafPlugin* CreatePlugin(plaf::GameObject& root);
    // The bridge the root keeps (AppGame::m_PlafPlugin); null before it is made.
    static PlafPlugin* Instance();

    void ShowSdkLogin();
    void LoginOut();
    void Purchase(const std::string& orderStr, const std::string& sdkPayId);
    int32_t GetRealApplicationPackageVersion();
    // The version record's custom text unless it is "none"; else the SDK's name.
    std::string GetApplicationVersionName();
    // The downloaded resource version plus the package version.
    int32_t GetShowApplicationVersionCode();
    AccountInfo GetAccountInfo() const { return mAccountInfo; }
    // The identity of the root's bridge for the account client (two empty texts without one).
    static FrontendHooks::SdkAccount CurrentSdkAccount();
    void QuitGame();

    // --- the SDK's callbacks ---
    // "uid,token": the identity, then the SDK sign-in. A text without a comma is refused.
    void SDK_CallBack_LoginSuc(const std::string& text);
    void SDK_CallBack_LogoutSuc(const std::string& text);
    void SDK_CallBack_PurchaseResult(const std::string& text);
    void SDK_CallBack_ChangeUserName(const std::string& text);
    // Runs the callback of that name; unknown names are logged.
    void OnSdkCallback(const std::string& callback, const std::string& text);

protected:
    void OnCreated() override;
    void OnFrame() override;
    void OnDestroyed() override;
};
