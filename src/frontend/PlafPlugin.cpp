/*
 * Passes calls between the game and the phone platform's SDK host. OnCreated registers a receiver,
 * OnFrame lets the host deliver, and OnSdkCallback picks the handler by name. A successful SDK
 * login stores the identity in mAccountInfo and starts the account sign-in, which can read it
 * through CurrentSdkAccount. OnDestroyed takes the receiver away again.
 */
#include "frontend/PlafPlugin.h"

#include "app/AppGame.h"
#include "app/AppState.h"
#include "app/AppWorldHooks.h"
#include "app/PlafHelper.h"
#include "data/ports/PromptPort.h"
#include "frontend/LoginRequestManager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/SdkHost.h"
#include "ui/UIMainLayer.h"
#include "update/DownLoadManager.h"
#include "update/GlobalRes.h"

PlafPlugin* PlafPlugin::CreatePlugin(plaf::GameObject& root) { return root.AddComponent<PlafPlugin>(); }

PlafPlugin* PlafPlugin::Instance() {
    AppGame* game = AppGame::Instance();
    // The cast gives null when the root keeps no bridge or a component of another type.
    return game ? dynamic_cast<PlafPlugin*>(game->m_PlafPlugin) : nullptr;
}

FrontendHooks::SdkAccount PlafPlugin::CurrentSdkAccount() {
    PlafPlugin* plugin = Instance();
    if (!plugin) return {};
    return {plugin->mAccountInfo.uid, plugin->mAccountInfo.token};
}

void PlafPlugin::OnCreated() {
    // The lambda holds `this`, so the receiver must be removed before the component goes;
    // OnDestroyed does that.
    plaf::SdkHost::Instance().SetReceiver(
        [this](const std::string& callback, const std::string& text) { OnSdkCallback(callback, text); });
}

void PlafPlugin::OnFrame() { plaf::SdkHost::Instance().Deliver(); }

void PlafPlugin::OnDestroyed() {
    plaf::SdkHost::Instance().SetReceiver(nullptr);
    // The comparison keeps a different bridge that the root may hold by now.
    if (AppGame* game = AppGame::Instance(); game && game->m_PlafPlugin == this) game->m_PlafPlugin = nullptr;
}

void PlafPlugin::ShowSdkLogin() { plaf::SdkHost::Instance().Invoke("Login"); }

void PlafPlugin::LoginOut() { plaf::SdkHost::Instance().Invoke("Logout"); }

void PlafPlugin::Purchase(const std::string& orderStr, const std::string& sdkPayId) {
    // Without the HeroGuid hook the purchase is sent with the UID of the null GUID.
    ObjGUID hero = ObjGUID::ObjGUID_NULL;
    if (const auto& guid = AppWorldHooks::Get().HeroGuid) hero = guid();
    plaf::SdkHost::Instance().Invoke(
        "Purchase", {sdkPayId, orderStr, static_cast<int32_t>(hero.UID()), static_cast<int32_t>(AppState::GsID)});
}

int32_t PlafPlugin::GetRealApplicationPackageVersion() { return plaf::SdkHost::Instance().InvokeInt("GetAppVersion"); }

std::string PlafPlugin::GetApplicationVersionName() {
    if (DownLoadManager* dl = DownLoadManager::Instance()) {
        const std::string& custom = dl->GlobalResInfo()._customVersionStr;
        // Only the exact text "none" leads to the SDK's name; any other value, even an empty one,
        // is returned.
        if (custom != "none") return custom;
    }
    return plaf::SdkHost::Instance().InvokeString("GetAppVersionName");
}

int32_t PlafPlugin::GetShowApplicationVersionCode() {
    // Stays 0 without a download manager, leaving just the package version. Resource version 12
    // and package version 3 give 15.
    int32_t resVersion = 0;
    if (DownLoadManager* dl = DownLoadManager::Instance()) resVersion = dl->GlobalResInfo()._resVersion;
    return resVersion + GetRealApplicationPackageVersion();
}

void PlafPlugin::QuitGame() { plaf::SdkHost::Instance().Invoke("QuitGame"); }

void PlafPlugin::SDK_CallBack_LoginSuc(const std::string& text) {
    size_t comma = text.find(',');
    if (comma == std::string::npos) {
        plaf::Log::Warning("SDK login without a user id and token; no sign-in");
        return;
    }
    // A second comma ends the token and the rest is dropped. In "42,abc,x" the commas are at 2 and
    // 6, so the uid is "42" and the token is the 6 - 2 - 1 = 3 characters "abc".
    size_t end = text.find(',', comma + 1);
    mAccountInfo.uid = text.substr(0, comma);
    mAccountInfo.token = text.substr(comma + 1, end == std::string::npos ? std::string::npos : end - comma - 1);
    // Both fields must be set by now, because the sign-in asks for the SDK identity when it builds
    // its request.
    LoginRequestManager::Instance().StartSdkLogin();
}

void PlafPlugin::SDK_CallBack_LogoutSuc(const std::string&) {
    if (AppGame* game = AppGame::Instance()) game->LoginOut();
}

void PlafPlugin::SDK_CallBack_PurchaseResult(const std::string& text) {
    // "1" needs no message; any other text is itself shown as the prompt.
    if (text == "1") return;
    if (const auto& prompt = PromptPort::Get().PopPromptBubblingBox) prompt(text, true);
}

void PlafPlugin::SDK_CallBack_ChangeUserName(const std::string&) {
    auto* main = CodeShare::UIMainLayer::Instance();
    if (!main) return;
    for (CodeShare::Form* form : main->Entries()) {
        // The search ends at the first form with this name, whether or not it has the button.
        if (!form || form->GetGameObject()->Name() != "MainWindow") continue;
        if (plaf::GameObject* button = PlafHelper::Find(form->GetGameObject(), "sdk_changeUser"))
            button->SetActive(false);
        return;
    }
}

// "QuitGame" coming from the SDK is answered by invoking the host's own QuitGame.
void PlafPlugin::OnSdkCallback(const std::string& callback, const std::string& text) {
    if (callback == "SDK_CallBack_LoginSuc") SDK_CallBack_LoginSuc(text);
    else if (callback == "SDK_CallBack_LogoutSuc") SDK_CallBack_LogoutSuc(text);
    else if (callback == "SDK_CallBack_PurchaseResult") SDK_CallBack_PurchaseResult(text);
    else if (callback == "SDK_CallBack_ChangeUserName") SDK_CallBack_ChangeUserName(text);
    else if (callback == "QuitGame") QuitGame();
    else plaf::Log::Warning("Unknown SDK callback: " + callback);
}
