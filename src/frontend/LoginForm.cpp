/*
 * Takes the player from the opening effect through sign-in to the chosen game server. Opening
 * keeps a black cover up until the effect reports that it has loaded, then shows either the SDK
 * login or the server page. The account controls pass their texts to LoginRequestManager, and
 * events later move the form to the server page or refill the sign-in fields. Entering the game
 * checks the default server of the shared server list, closes the old session and connects behind
 * a waiting box. The effect and announcement callbacks hold a Ref to the form and test it, since
 * they can fire after it has gone.
 */
#include "frontend/LoginForm.h"

#include <any>

#include "app/MPETypes.h"
#include "app/MPEventArgs.h"
#include "app/StringBuilderManager.h"
#include "data/DataNames.h"
#include "data/ServerDataCache.h"
#include "data/ports/PromptPort.h"
#include "frontend/LoginRequestManager.h"
#include "frontend/LoginServer.h"
#include "frontend/PlafPlugin.h"
#include "frontend/ServerItem.h"
#include "frontend/settings/GameSetting.h"
#include "net/GameSession.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/ui/RefSetters.h"
#include "resources/SfxUILoader.h"
#include "ui/MessageManager.h"
#include "ui/UIMainLayer.h"

namespace {

constexpr const char* kServerPage = "GameUIServerSelector";
constexpr const char* kEmptyView = "nullInterface";
constexpr const char* kAnnouncementWindow = "AnnouncementFrom";

ServerListConfig& LoginFormConfig() { return ServerDataCache::Instance()._serverListConfig; }

void LoginFormPromptDiscardSame(Text4UI text) {
    // The port's member is a callable that may be unset; the text is then dropped silently.
    if (const auto& prompt = PromptPort::Get().PopPromptBubblingBox) prompt(DataNames::GetText4UI(text), true);
}

void ShowClosableMessage(Text4UI text) {
    MessageManager::Instance().PopMsgBox(DataNames::GetText4UI(text), DataNames::GetText4UI(Text4UI::Common_Confirm),
                                         nullptr, nullptr, true);
}

void ShutdownGameServer() {
    if (GameSession* session = GameSession::Instance()) session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
}

// A missing field reads as empty text, so the checks for empty input also cover a control that is
// not there.
std::string ValueOf(const plaf::Ref<plaf::InputField>& input) { return input ? input->Value() : std::string(); }

void SetValue(const plaf::Ref<plaf::InputField>& input, const std::string& value) {
    if (input) input->SetValue(value);
}

} // namespace

void LoginForm::Awake() {
    TableForm::Awake();
    AddChild(kServerPage, true);
    AddChild(kEmptyView, true);
}

void LoginForm::SetupArg(const CodeShare::FormParamterPtr& p) {
    TableForm::SetupArg(p);
    // Reset first, so that a choice from an earlier opening does not survive an opening without an
    // argument. The pointer form of any_cast gives null for another type instead of throwing,
    // which leaves the flag false.
    m_bEnterSelectServer = false;
    if (p) {
        if (const bool* enter = std::any_cast<bool>(&p->mArg0)) m_bEnterSelectServer = *enter;
    }
}

void LoginForm::OnOpen() {
    // The empty view is chosen before the base class opens the form; the real choice waits for
    // SetPanelObj, after the effect.
    SetNextTable(kEmptyView, true, true);
    TableForm::OnOpen();
    plaf::SetActive(m_blackBG, true);
    if (SfxUILoader* sfx = m_sfx.Get()) {
        plaf::GameObject* holder = sfx->GetGameObject();
        // The holder is switched off, given its callback and only then switched on, so a load
        // started by the activation cannot finish before anyone is listening.
        holder->SetActive(false);
        plaf::Ref<LoginForm> self(this);
        sfx->_callBack = [self] {
            if (LoginForm* form = self.Get()) form->OnEffectLoaded();
        };
        holder->SetActive(true);
    } else {
        OnEffectLoaded();  // a window without a background effect goes on at once
    }
    plaf::SetActive(announcementBtn, false);
}

void LoginForm::OnEffectLoaded() {
    plaf::SetActive(m_blackBG, false);
    SetPanelObj();
    GetVersionNum();
}

void LoginForm::SetPanelObj() {
    SetObjState(true);
    // With the flag from SetupArg set, the SDK login is skipped and the server page comes up
    // directly.
    if (m_bEnterSelectServer) {
        SetNextTable(kServerPage, false, false);
        SetOpenPage(false);
        plaf::SetActive(container, true);
        ToSelectServer();
    } else {
        SetNextTable(kEmptyView, false, false);
        SetOpenPage(true);
    }
}

void LoginForm::SetObjState(bool isActive) {
    plaf::SetActive(loginObj, isActive);
    plaf::SetActive(registerObj, !isActive);
}

// True asks the plugin for the SDK login and hides temp2. False shows temp2 and requests the
// announcements, which arrive later in AnnouncementTextContent. temp1 is hidden on both paths.
void LoginForm::SetOpenPage(bool isTemp1) {
    plaf::SetActive(temp1, false);
    if (isTemp1) {
        if (PlafPlugin* plugin = PlafPlugin::Instance()) plugin->ShowSdkLogin();
    }
    plaf::SetActive(temp2, !isTemp1);
    if (!isTemp1) {
        plaf::Ref<LoginForm> self(this);
        StartTask(LoginServer::Instance().GetCenterServerAlliances(
            [self](const std::vector<ServerAlliances>& list) {
                if (LoginForm* form = self.Get()) form->AnnouncementTextContent(list);
            },
            nullptr));
    }
}

void LoginForm::ToSelectServer() {
    SetNextTable(kServerPage, false, false);
    SetOpenPage(false);
    GameSetting::Instance().m_bAutoOpenServerList = false;
}

void LoginForm::GetVersionNum() {
    PlafPlugin* plugin = PlafPlugin::Instance();
    // Without the label or the plugin the version text stays as it was.
    if (!versionNum || !plugin) return;
    versionNum->SetText(DataNames::GetText4UI(
        Text4UI::LoginForm_Version,
        {FormatArg(plugin->GetApplicationVersionName()), FormatArg(plugin->GetShowApplicationVersionCode())}));
}

void LoginForm::AnnouncementTextContent(const std::vector<ServerAlliances>& list) {
    if (list.empty()) return;
    // The list is kept and the button shown before the once-per-run test, so a form opened later
    // in the same run can still show the announcements on request.
    m_announcementContent = list;
    plaf::SetActive(announcementBtn, true);
    // The flag is static and outlives the form, so reopening the login window does not pop the
    // announcements up again.
    if (m_gotAnnouncement) return;
    // The list often arrives while the server list's waiting box is up, which refuses every
    // window: the announcements then open once it has gone, still once per run.
    if (!OpenAnnouncements()) StartTask("announcements", OpenAnnouncementsWhenFree());
}

bool LoginForm::OpenAnnouncements() {
    auto* main = CodeShare::UIMainLayer::Instance();
    if (!main || !main->PushForm(kAnnouncementWindow, std::make_shared<CodeShare::FormParamter>(m_announcementContent)))
        return false;
    // Set only after the push succeeded; a refused push leaves it false, which lets the waiting
    // task try again.
    m_gotAnnouncement = true;
    return true;
}

plaf::Task LoginForm::OpenAnnouncementsWhenFree() {
    plaf::WaitUntil free{[] {
        auto* main = CodeShare::UIMainLayer::Instance();
        // The wait also ends when the announcements were opened in the meantime, for instance by
        // the button. A missing main layer counts as not free yet.
        return m_gotAnnouncement || (main && !main->IsRefused());
    }};
    co_await free;
    // Tested again because either condition may have ended the wait; without it a second window
    // could open.
    if (!m_gotAnnouncement) OpenAnnouncements();
}

void LoginForm::OnMPEventHandler(const MPEventArgs& args) {
    TableForm::OnMPEventHandler(args);
    if (args.Type == MPETypes::RECOMMEND_SERVER_LIST) {
        // A registration form on top would cover the server page, so it is closed first. It is
        // left alone when another form is topmost.
        if (auto* main = CodeShare::UIMainLayer::Instance();
            main && main->IsTopmostFormByType(CodeShare::FormType::FORM_TYPE_REGISTER))
            Form::SafeClose(CodeShare::FormType::FORM_TYPE_REGISTER, true, false);
        ToSelectServer();
    } else if (args.Type == MPETypes::RegisterSuccess) {
        SetObjState(true);
        // The name and password kept by OnClickRegister go into the sign-in fields, so the player
        // only has to press login.
        SetValue(userNameInput, m_sName);
        SetValue(passwordInput, m_sPassword);
    }
}

void LoginForm::OnClicLogin() {
    m_sName = ValueOf(userNameInput);
    m_sPassword = ValueOf(passwordInput);
    LoginRequestManager::Instance().StartLogin(m_sName, m_sPassword);
}

void LoginForm::OnClickEnterRegister() { SetObjState(false); }

void LoginForm::OnClickRegister() {
    const std::string name = ValueOf(registerUserNameInput);
    const std::string password = ValueOf(registerPasswordInput);
    // The comparison comes first, so two empty passwords count as equal and are caught by the
    // empty test further down. A mismatch is shown by the red text and the mark, without a prompt.
    if (ValueOf(confirmPasswordInput) != password) {
        if (confirmPasswordInput) {
            if (auto* label = confirmPasswordInput->GetGameObject()->GetComponent<plaf::Label>())
                label->color = plaf::UiColor{1, 0, 0, 1};
        }
        if (cuowubiaoshi) cuowubiaoshi->GetGameObject()->SetActive(true);
        return;
    }
    if (name.empty()) {
        LoginFormPromptDiscardSame(Text4UI::LoginForm_AccountCantNull);
        return;
    }
    if (password.empty()) {
        LoginFormPromptDiscardSame(Text4UI::LoginForm_PasswordCantNull);
        return;
    }
    // Kept in the members because the RegisterSuccess event, which arrives later, fills the
    // sign-in fields from them.
    m_sName = name;
    m_sPassword = password;
    LoginRequestManager::Instance().StartCreateAccount(m_sName, m_sPassword);
}

void LoginForm::OnClickReturnLogin() {
    if (PlafPlugin* plugin = PlafPlugin::Instance()) plugin->LoginOut();
}

void LoginForm::OnClickDevTeamInfo() {
    if (auto* main = CodeShare::UIMainLayer::Instance()) main->PushForm("DevTeamInfoView", nullptr);
}

void LoginForm::OnClickOpenAnnouncementPanel() {
    // The button ignores m_gotAnnouncement, so the window can be opened again as often as wanted.
    if (!m_announcementContent.empty()) OpenAnnouncements();
}

void LoginForm::OnClickEnterGame() {
    const float now = static_cast<float>(plaf::Time::RealtimeSinceStartup());
    // ClickTime is the earliest moment at which the next click counts: a click at 12.0 with an
    // interval of 1 blocks further ones until 13.0. Ignored clicks do not extend the block.
    if (now < ClickTime) return;
    ClickTime = now + ClickInterval;

    std::shared_ptr<ServerItem> server = LoginFormConfig().defaultRecommandServer;
    // A known server explains itself why it cannot be entered; no server at all, or one with ID 0,
    // gets the general message.
    if (!server || !server->CanEnter()) {
        if (server && server->ID != 0) server->ShowCantEnterMsg();
        else ShowClosableMessage(Text4UI::ScriptText363);
        return;
    }
    // A character whose server is missing from the list has no address to connect to.
    if (server->ExternalIP.empty() || server->ExternalPort == 0) {
        ShowClosableMessage(Text4UI::LoginForm_UnknownServerErr);
        return;
    }
    plaf::Log::Info("connect gameserver:" + server->ExternalIP + ":" + std::to_string(server->ExternalPort));
    ShutdownGameServer();
    auto* main = CodeShare::UIMainLayer::Instance();
    if (!main) return;
    // The first callback connects and the second gives up, closing the session and telling the
    // player. Both work without the form, and the first holds the server by shared pointer, so a
    // refreshed list can neither swap nor free it.
    main->OpenWaitingForm(
        DataNames::GetText4UI(Text4UI::Waiting_SpringText4), kEnterWaitSeconds,
        [server](CodeShare::Form*) {
            if (GameSession* session = GameSession::Instance()) session->ConnectServer(server->ExternalIP, server->ExternalPort);
            // The server is remembered when the connection attempt starts, not once it has
            // succeeded.
            LoginFormConfig().LastLoginGs(server->ID);
            LoginFormConfig().lastGsName = server->LogicName;
        },
        [](CodeShare::Form*) {
            ShutdownGameServer();
            LoginFormPromptDiscardSame(Text4UI::LoginForm_CantConnectNetwork);
        },
        nullptr, true);
}

bool LoginForm::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    // The texts must equal the messages sent, letter for letter, including "OnClicLogin". An
    // unknown message returns false to tell the sender that it was not handled here.
    if (message == "OnClicLogin") OnClicLogin();
    else if (message == "OnClickEnterGame") OnClickEnterGame();
    else if (message == "OnClickEnterRegister") OnClickEnterRegister();
    else if (message == "OnClickRegister") OnClickRegister();
    else if (message == "OnClickReturnLogin") OnClickReturnLogin();
    else if (message == "OnClickDevTeamInfo") OnClickDevTeamInfo();
    else if (message == "OnClickOpenAnnouncementPanel") OnClickOpenAnnouncementPanel();
    else return false;
    return true;
}
