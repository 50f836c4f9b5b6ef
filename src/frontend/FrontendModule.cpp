#include "frontend/FrontendModule.h"

#include "frontend/CollectionData.h"
#include "frontend/CustomerServiceForm.h"
#include "frontend/DevTeamInfoView.h"
#include "frontend/FrontendHooks.h"
#include "frontend/FrontendUi.h"
#include "frontend/GlobalSession.h"
#include "frontend/LoginCameraContoller.h"
#include "frontend/LoginRequestManager.h"
#include "frontend/GameServerLogin.h"
#include "frontend/PlafPlugin.h"
#include "frontend/PowerSavingForm.h"
#include "frontend/ReconnectDialog.h"
#include "frontend/RoleCreatorForm.h"
#include "frontend/SettingForm.h"
#include "frontend/SignInView.h"
#include "frontend/SplashForm.h"
#include "frontend/SystemSettingWindow.h"
#include "frontend/wupa_QualitySelectorForm.h"
#include "app/GameStartHooks.h"
#include "app/StartUpHooks.h"
#include "frontend/settings/GameSetting.h"
#include "platform/GameObject.h"
#include "update/UpdateHooks.h"

namespace FrontendModule {

namespace {
plaf::HookFills gFills;
}

void Install() {
    gFills.Fill(UpdateHooks::Get().OnSelectResConfig, &GlobalSession::OnSelectResConfig);
    RegisterFrontendUi();
    // Sign-in: the server page's fetch runs behind the repeating waiting box.
    gFills.Fill(FrontendHooks::Get().StartGetServerList, [] { LoginRequestManager::Instance().StartGetServerList(); });
    // The SDK bridge: made by the root at start; the account client asks it for the identity.
    gFills.Fill(GameStartHooks::Get().CreatePlugin,
                [](plaf::GameObject& root) -> plaf::Component* { return PlafPlugin::CreatePlugin(root); });
    gFills.Fill(FrontendHooks::Get().SdkAccountInfo, &PlafPlugin::CurrentSdkAccount);
    // The game-server login: the chosen server and the verified account.
    if (GameSession* session = GameSession::Instance()) session->loginIdentity = &GameServerLoginIdentity;
    // The resource update windows' quit buttons quit through the SDK.
    gFills.Fill(UpdateHooks::Get().QuitGame, [] {
        if (PlafPlugin* plugin = PlafPlugin::Instance()) plugin->QuitGame();
    });
    // The module update's device setting: take the next valid file whatever its version.
    gFills.Fill(UpdateHooks::Get().GetForceUpdateDll, [] { return GameSetting::Instance().m_bForceUpdateDll_save; });
    gFills.Fill(UpdateHooks::Get().ClearForceUpdateDll, [] { GameSetting::Instance().m_bForceUpdateDll_save = false; });
    // The customer-service complaint window (opened by the settings window).
    CustomerServiceForm::Register();
    // The in-game settings window and its system settings view.
    SettingForm::Register();
    SystemSettingWindow::Register();
    PowerSavingForm::Register();
    wupa_QualitySelectorForm::Register();
    // The start-up splash (a built-in window, opened by name).
    SplashForm::Register();
    // The login scene's camera root.
    LoginCameraContoller::Register();
    // The device statistics poster, on the start-up object.
    gFills.Fill(StartUpHooks::Get().AddDeviceStatistics,
                [](plaf::GameObject& start) { start.AddComponent<CollectionData>(); });
    // The character create window with its cells, and the registration window.
    RoleCreatorForm::Register();
    SignInView::Register();
    // The credits view (opened from the login window).
    DevTeamInfoView::Register();
    // The dialog after the last failed reconnect try.
    ReconnectDialog::Install();
}

void Uninstall() {
    // Only the identity this module gave the session.
    if (GameSession* session = GameSession::Instance()) {
        auto* fill = session->loginIdentity.target<LoginIdentity (*)()>();
        if (fill && *fill == &GameServerLoginIdentity) session->loginIdentity = nullptr;
    }
    ReconnectDialog::Uninstall();
    LoginRequestManager::Instance().Reset();
    gFills.ClearAll();
    FrontendHooks::Get().Clear();
}

std::vector<plaf::HookGroup*> SlotGroups() { return {&FrontendHooks::Get()}; }

} // namespace FrontendModule
