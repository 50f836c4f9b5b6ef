// The login window end to end on the stepped clock: its template from the gui bundle, the
// SDK host stand-in signing in against the account-service peer, the server page filling
// from it, the enter button connecting to the scripted game server (login 9, then the
// character list 18), the enter box's time-out, the messages of a server that cannot be
// entered, the registration controls, the version label and the SDK's user-name callback.
#include <algorithm>
#include <string>
#include <vector>

#include "app/AppWorldHooks.h"
#include "app/FrameHooks.h"
#include "app/PlafHelper.h"
#include "app/SceneHooks.h"
#include "frontend/GameServerLogin.h"
#include "frontend/LoginForm.h"
#include "frontend/LoginRequestManager.h"
#include "frontend/LoginTestSupport.h"
#include "frontend/PlafPlugin.h"
#include "frontend/ServerItem.h"
#include "hud/HudModule.h"
#include "hud/WaitingBox.h"
#include "net/PeerHarness.h"
#include "platform/Bundle.h"
#include "platform/PlatformIdentity.h"
#include "platform/SdkHost.h"
#include "platform/Settings.h"
#include "resources/SfxUILoader.h"
#include "ui/GeneratedBundle.h"
#include "ui/UiScript.h"
#include "update/GlobalRes.h"
#include "ui/WindowDump.h"
#include "data/ServerDataCache.h"
#include "frontend/GameUIServerSelector.h"
#include "frontend/LoginServer.h"
#include "net/GameSession.h"

namespace logintest {
namespace {

ServerListConfig& Config() { return ServerDataCache::Instance()._serverListConfig; }

// The main window's stand-in: only its name matters to the SDK bridge.
class StandInMainWindow : public CodeShare::Form {};

class LoginFormTest : public LoginTest {
protected:
    void SetUp() override {
        plaf::SdkHost::Instance().Reset();  // before the root makes its bridge
        HudModule::Install();  // before the fixture's prompt recorder takes the prompt slot
        LoginTest::SetUp();
        LoadTables();
        SfxUILoader::RegisterClass();
        plaf::ComponentFactory::Instance().Register<StandInMainWindow>("StandInMainWindow");
        box = MakeWaitingBoxTemplate();
        gui = uitest::GuiBundle();
        // The root makes the bridge when it starts (the module's CreatePlugin).
        ASSERT_TRUE(StepUntil([] { return PlafPlugin::Instance() != nullptr; }));
        plugin = PlafPlugin::Instance();
        // The module's fills for the bridge's identity and the game-server login (the shared
        // fixture stands in for the first and makes the session after the module's install).
        FrontendHooks::Get().SdkAccountInfo = &PlafPlugin::CurrentSdkAccount;
        session->loginIdentity = &GameServerLoginIdentity;
        FrameHooks::Get().SessionUpdate = [this] { session->Update(); };
        LoginForm::m_gotAnnouncement = false;
    }
    void TearDown() override {
        FrameHooks::Get().SessionUpdate = nullptr;
        session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
        LoginRequestManager::Instance().Reset();
        gui.reset();
        LoginTest::TearDown();
        HudModule::Uninstall();
        plaf::SdkHost::Instance().Reset();
    }
    CodeShare::FormTemplate LoadTemplate(const std::string& name) override {
        if (name == "WaitingBox") return CodeShare::FormTemplate{nullptr, box};
        if (name == "AnnouncementFrom") {
            plaf::GameObject* window = plaf::GameObject::Create("AnnouncementFrom");
            window->SetActive(false);
            window->AddComponent<plaf::Panel>();
            window->AddComponent<StandInMainWindow>();
            return CodeShare::FormTemplate{nullptr, window};
        }
        if (name == "MainWindow") {
            plaf::GameObject* main = plaf::GameObject::Create("MainWindow");
            main->SetActive(false);
            main->AddComponent<plaf::Panel>();
            main->AddComponent<StandInMainWindow>();
            plaf::GameObject* bar = plaf::GameObject::Create("Bar", main);
            plaf::GameObject::Create("other", bar);
            plaf::GameObject::Create("sdk_changeUser", plaf::GameObject::Create("Buttons", bar));
            return CodeShare::FormTemplate{nullptr, main};
        }
        if (gui && gui->Contains(name))
            return CodeShare::FormTemplate{std::dynamic_pointer_cast<plaf::Prefab>(gui->LoadAsset(name)), nullptr};
        return LoginTest::LoadTemplate(name);
    }

    // The account service's scenario with the SDK pair u1/t1 and the last server `last`
    // (none when null), which is also the one server of the list.
    void Scenario(const json& last, json characters = json::array()) {
        json s = BaseScenario();
        s["sdk"] = json::object({{"u1", "t1"}});
        if (last.is_null()) s.erase("last_server");
        else s["last_server"] = last;
        s["servers"] = last.is_null() ? json::array() : json::array({last});
        s["characters"] = std::move(characters);
        peer->SetScenario(s);
    }
    // A listed server at the game-server peer's address.
    static json GameServer(uint16_t port) {
        return Server(3, {{"LogicID", 103}, {"ExternalIP", "127.0.0.1"}, {"ExternalPort", port}});
    }

    // Opens the login window and runs until the server page has both loads and no box is open.
    void OpenAndSignIn() {
        plaf::Settings::Set("SdkLoginReply", "u1,t1");
        form = dynamic_cast<LoginForm*>(CodeShare::UIMainLayer::Instance()->PushForm(
            "LoginForm", std::make_shared<CodeShare::FormParamter>(false)));
        ASSERT_NE(form, nullptr);
        // The answers are waited for in real time: game time standing still, no request box
        // times out and asks again however slowly the peer answers.
        ASSERT_TRUE(WaitReal([] {
            auto* view = GameUIServerSelector::Instance();
            return view && view->m_iLoadOver >= 2;
        }));
        ASSERT_TRUE(StepUntil([this] { return !WaitingBoxOpen(); }));
        Step();
    }
    std::vector<std::string> Paths() const {
        std::vector<std::string> out;
        for (const auto& r : peer->Requests()) out.push_back(r.path);
        return out;
    }
    static std::vector<std::string> SdkMethods() {
        std::vector<std::string> out;
        for (const auto& call : plaf::SdkHost::Instance().Calls()) out.push_back(call.method);
        return out;
    }
    std::string Script(const std::string& text) {
        std::string dumps;
        CodeShare::UiScript script(CodeShare::UiScript::SteppedClock());
        script.output = [&](const std::string& dump) { dumps += dump; };
        EXPECT_TRUE(script.RunText(text)) << script.Error();
        return dumps;
    }
    std::string BoxText() const {
        auto* waiting = WaitingBoxOpen() ? dynamic_cast<WaitingBox*>(CodeShare::UIMainLayer::Instance()->TopForm()) : nullptr;
        return waiting ? waiting->tipsLabel->Text() : "(none)";
    }

    plaf::GameObject* box = nullptr;
    std::shared_ptr<plaf::AssetBundle> gui;
    PlafPlugin* plugin = nullptr;
    LoginForm* form = nullptr;
};

TEST_F(LoginFormTest, TheSdkSignInFillsTheServerPage) {
    Scenario(Server(3, {{"LogicID", 103}}), json::array({Character(3, 9, 100)}));
    plaf::Settings::Set("SdkLoginReply", "u1,t1");
    form = dynamic_cast<LoginForm*>(
        CodeShare::UIMainLayer::Instance()->PushForm("LoginForm", std::make_shared<CodeShare::FormParamter>(false)));
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->m_blackBG->ActiveSelf()) << "covered until the background effect has loaded";
    auto logins = [] {
        std::vector<std::string> methods = SdkMethods();
        return std::count(methods.begin(), methods.end(), "Login");
    };
    EXPECT_EQ(logins(), 0);
    Step();  // the effect load ends (it is missing here): the first page shows the SDK's login
    EXPECT_FALSE(form->m_blackBG->ActiveSelf());
    EXPECT_EQ(logins(), 1);
    ASSERT_TRUE(WaitReal([] {
        auto* view = GameUIServerSelector::Instance();
        return view && view->m_iLoadOver >= 2 && !LoginServer::Instance().m_accountCharaters.empty();
    }));
    ASSERT_TRUE(StepUntil([this] { return !WaitingBoxOpen(); }));
    Step();

    auto seen = peer->Requests();
    // The announcements and the server list are asked for together: either may arrive first.
    std::vector<std::string> paths = Paths();
    ASSERT_EQ(paths.size(), 4u);
    std::sort(paths.begin() + 1, paths.begin() + 3);
    ASSERT_EQ(paths, (std::vector<std::string>{"/SDK/VN/VerifyAccount.html", "//GetAlliances.html",
                                               "/GetServerList.html", "/GetAccountCharaters.html"}));
    EXPECT_EQ(seen[0].fields, (std::vector<std::pair<std::string, json>>{{"uid", "u1"}, {"token", true}}));
    EXPECT_EQ(form->CurrentTable(), "GameUIServerSelector");
    EXPECT_TRUE(form->temp2->ActiveSelf());
    EXPECT_FALSE(form->temp1->ActiveSelf());
    EXPECT_TRUE(form->announcementBtn->ActiveSelf());
    EXPECT_TRUE(LoginForm::m_gotAnnouncement);
    EXPECT_EQ(form->m_announcementContent.size(), 1u);
    ASSERT_NE(GameUIServerSelector::Instance()->m_CurSelectServer, nullptr);
    EXPECT_EQ(GameUIServerSelector::Instance()->m_CurSelectServer->ID, 3u);

    const std::string dump = Script("dump\n");
    EXPECT_NE(dump.find("LoginForm"), std::string::npos) << dump;
    EXPECT_NE(dump.find("GameUIServerSelector"), std::string::npos) << dump;
    EXPECT_NE(dump.find("C9"), std::string::npos) << dump;
    EXPECT_NE(dump.find("[Input \"***\"]"), std::string::npos) << "the password input never shows its text";
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Info, "t1"), 0u);
    EXPECT_TRUE(prompts.empty());
}

TEST_F(LoginFormTest, AnnouncementsThatArriveUnderAWaitingBoxOpenOnceItHasGone) {
    Scenario(Server(3, {{"LogicID", 103}}), json::array({Character(3, 9, 100)}));
    OpenAndSignIn();
    auto* main = CodeShare::UIMainLayer::Instance();
    if (auto* shown = main->GetFormFromStack("AnnouncementFrom")) shown->SafeClose();
    Step();
    LoginForm::m_gotAnnouncement = false;

    CodeShare::Form* box = main->PushForm("WaitingBox", nullptr);
    ASSERT_NE(box, nullptr);
    form->AnnouncementTextContent({ServerAlliances{7, "Maintenance at noon"}});
    Step();
    EXPECT_FALSE(main->IsTopmostFormByName("AnnouncementFrom")) << "the box refuses every window";
    EXPECT_FALSE(LoginForm::m_gotAnnouncement) << "not shown yet";
    EXPECT_TRUE(form->announcementBtn->ActiveSelf());

    box->SafeClose();
    Step();
    Step();
    EXPECT_TRUE(main->IsTopmostFormByName("AnnouncementFrom"));
    EXPECT_TRUE(LoginForm::m_gotAnnouncement);
    form->AnnouncementTextContent({ServerAlliances{8, "Later news"}});
    Step();
    EXPECT_EQ(form->m_announcementContent.size(), 1u);
    EXPECT_EQ(form->m_announcementContent[0].id, 8u);
}

TEST_F(LoginFormTest, ARefusedSdkSignInKeepsTheFirstPage) {
    Scenario(Server(3));
    plaf::Settings::Set("SdkLoginReply", "u1,wrong");
    form = dynamic_cast<LoginForm*>(
        CodeShare::UIMainLayer::Instance()->PushForm("LoginForm", std::make_shared<CodeShare::FormParamter>(false)));
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(WaitReal([this] { return !errorCodes.empty(); }));
    ASSERT_TRUE(StepUntil([this] { return !WaitingBoxOpen(); }));
    StepSeconds(4);
    EXPECT_EQ(errorCodes, std::vector<int32_t>{5});
    EXPECT_EQ(Paths(), std::vector<std::string>{"/SDK/VN/VerifyAccount.html"}) << "an answer is not repeated";
    EXPECT_EQ(form->CurrentTable(), "nullInterface");
    EXPECT_FALSE(form->temp2->ActiveSelf());
}

TEST_F(LoginFormTest, EnterConnectsOnceAndTheGameServerGetsTheLoginThenTheCharacterList) {
    nettest::ScriptedPeer gs(R"({"record": "frames.jsonl", "connections": [[
        {"step": "expect", "opcode": 9, "checks": {"gs_id": 103, "acct": 42, "token": "T-42", "token_was_sent": false}},
        {"step": "send", "opcode": 10, "fields": [["u32", 0], ["i32", 0], ["string", ""], ["bytes", ""]]},
        {"step": "expect", "opcode": 18, "checks": {"payload_len": 0}},
        {"step": "wait_close"}
      ]]})");
    Scenario(GameServer(gs.Port()), json::array({Character(3, 9, 100)}));
    OpenAndSignIn();
    EXPECT_EQ(GameServerLoginIdentity().accountToken, "T-42");

    const std::string dump = Script("click LoginForm/temp2/btnEnter\nclick LoginForm/temp2/btnEnter\ndump\n");
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Info, "connect gameserver:127.0.0.1:" + std::to_string(gs.Port())), 1u)
        << "the second click within a second is ignored";
    EXPECT_EQ(BoxText(), "c16103");
    EXPECT_NE(dump.find("WaitingBox"), std::string::npos) << dump;
    EXPECT_EQ(Config().LastLoginGs(), 3u);
    EXPECT_EQ(Config().lastGsName, "S3");
    auto listRequested = [&] {
        for (const std::string& line : gs.ReadLines("frames.jsonl"))
            if (line.find("\"opcode\": 18") != std::string::npos) return true;
        return false;
    };
    // Real time for the peer's answer and the request (frames that keep the fake clock still).
    ASSERT_TRUE(WaitReal(listRequested)) << gs.Output();
    // The character list (19) is the handlers' part: the box stays until its time-out.
    EXPECT_EQ(BoxText(), "c16103");
    session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
    EXPECT_TRUE(gs.Finish()) << gs.Output();
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Info, "T-42"), 0u);
}

TEST_F(LoginFormTest, NoAnswerInTwentySecondsShutsTheConnectionDownAndPrompts) {
    nettest::ScriptedPeer gs(R"({"connections": [[
        {"step": "expect", "opcode": 9},
        {"step": "wait_close", "timeout": 20}
      ]]})");
    Scenario(GameServer(gs.Port()));
    OpenAndSignIn();
    form->OnClickEnterGame();
    // The connection in real time, the fake clock still: the 20 s count from the click.
    ASSERT_TRUE(WaitReal([&] { return session->IsRunning(); }));
    StepSeconds(19.5);
    EXPECT_EQ(BoxText(), "c16103");
    EXPECT_TRUE(prompts.empty());
    StepSeconds(1);
    // The time-out has passed on the fake clock; the shutdown it starts ends on the network
    // thread, so frames run (without moving the clock) until it has.
    EXPECT_TRUE(WaitReal([&] { return BoxText() == "(none)" && !session->IsRunning(); })) << BoxText();
    EXPECT_EQ(prompts, std::vector<std::string>{"c121"});
    EXPECT_TRUE(gs.Finish()) << gs.Output();
    // The player may press the enter button again.
    StepSeconds(1);
    form->OnClickEnterGame();
    EXPECT_EQ(BoxText(), "c16103");
}

TEST_F(LoginFormTest, AServerThatCannotBeEnteredConnectsNothing) {
    struct Case {
        const char* what;
        json last;  // null: the sign-in names no last server
        const char* message;
    };
    const Case cases[] = {
        {"no last server (ID 0)", nullptr, "c6262"},
        {"a character's server missing from the list", Server(3, {{"ExternalIP", ""}, {"ExternalPort", 0}}), "c122"},
        {"in maintenance", Server(3, {{"LogicOpenStatus", 1}}), "c120"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scenario(c.last);
        LoginServer::Instance().Reset();
        ASSERT_TRUE(Run(LoginServer::Instance().StartLogin("ann", kPassword, 2)));
        Step();
        form = dynamic_cast<LoginForm*>(CodeShare::UIMainLayer::Instance()->PushForm("LoginForm", nullptr));
        ASSERT_NE(form, nullptr);
        form->ClickTime = 0;
        form->OnClickEnterGame();
        Step();
        MessageBox* msg = TopMessageBox();
        ASSERT_NE(msg, nullptr);
        EXPECT_EQ(msg->Description->Text(), c.message);
        EXPECT_EQ(log.CountContaining(plaf::LogLevel::Info, "connect gameserver:"), 0u);
        EXPECT_EQ(session->GetStatus(), Session::Status::Idle);
        msg->OnClickClose();
        Step();
    }
}

TEST_F(LoginFormTest, RegistrationInTheWindow) {
    Scenario(Server(3));
    form = dynamic_cast<LoginForm*>(CodeShare::UIMainLayer::Instance()->PushForm("LoginForm", nullptr));
    ASSERT_NE(form, nullptr);
    Step();
    peer->ClearRequests();
    form->OnClickEnterRegister();
    EXPECT_TRUE(form->registerObj->ActiveSelf());
    EXPECT_FALSE(form->loginObj->ActiveSelf());

    struct Case {
        const char* name;
        const char* password;
        const char* confirm;
        std::vector<std::string> prompts;
    };
    const Case refused[] = {
        {"", "", "", {"c110"}},
        {"newbie", "", "", {"c111"}},
    };
    for (const Case& c : refused) {
        prompts.clear();
        form->registerUserNameInput->SetValue(c.name);
        form->registerPasswordInput->SetValue(c.password);
        form->confirmPasswordInput->SetValue(c.confirm);
        form->OnClickRegister();
        EXPECT_EQ(prompts, c.prompts) << c.name;
        EXPECT_FALSE(WaitingBoxOpen());
    }
    // A confirmation that differs marks the input and sends nothing.
    prompts.clear();
    form->registerPasswordInput->SetValue(kPassword);
    form->confirmPasswordInput->SetValue("other");
    form->OnClickRegister();
    EXPECT_TRUE(form->cuowubiaoshi->GetGameObject()->ActiveSelf());
    EXPECT_EQ(form->confirmPasswordInput->GetGameObject()->GetComponent<plaf::Label>()->color,
              (plaf::UiColor{1, 0, 0, 1}));
    EXPECT_TRUE(prompts.empty());
    EXPECT_FALSE(WaitingBoxOpen());

    form->confirmPasswordInput->SetValue(kPassword);
    form->OnClickRegister();
    EXPECT_EQ(BoxText(), "Creating Account...");
    ASSERT_TRUE(StepUntil([this] { return !WaitingBoxOpen() && !LoginRequestManager::Instance().IsRequestRunning(); }));
    Step();
    EXPECT_EQ(Paths(), std::vector<std::string>{"/RegisterAccount.html"});
    // RegisterSuccess: the sign-in controls come back filled with the new account.
    EXPECT_TRUE(form->loginObj->ActiveSelf());
    EXPECT_EQ(form->userNameInput->Value(), "newbie");
    EXPECT_EQ(form->passwordInput->Value(), kPassword);
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Info, kPassword), 0u);
}

TEST_F(LoginFormTest, TheVersionLabelShowsTheNameAndTheTwoVersions) {
    plaf::Application::SetVersion("1.2.3", 7);
    DownLoadManager* manager = AddDownLoadManager();
    manager->GlobalResInfo()._resVersion = 120;
    const std::pair<const char*, const char*> cases[] = {{"none", "c132 1.2.3 127"}, {"2.0 beta", "c132 2.0 beta 127"}};
    for (const auto& [custom, shown] : cases) {
        manager->GlobalResInfo()._customVersionStr = custom;
        form = dynamic_cast<LoginForm*>(CodeShare::UIMainLayer::Instance()->PushForm("LoginForm", nullptr));
        ASSERT_NE(form, nullptr);
        Step();
        EXPECT_EQ(form->versionNum->Text(), shown);
        form->Close();
        Step();
    }
}

TEST_F(LoginFormTest, ChangeUserNameHidesTheButtonOfTheMainWindowAndLogoutGoesBackToTheLoginScene) {
    int loginScenes = 0;
    SceneHooks::Get().EnterLoginSceneInternal = [&] { ++loginScenes; };
    std::vector<bool> cleared;
    AppWorldHooks::Get().HeroClear = [&](bool isReconnection) { cleared.push_back(isReconnection); };
    CodeShare::Form* main = CodeShare::UIMainLayer::Instance()->PushForm("MainWindow", nullptr);
    ASSERT_NE(main, nullptr);
    Step();
    plaf::SdkHost::Instance().Post("SDK_CallBack_ChangeUserName", "");
    Step();
    plaf::GameObject* button = PlafHelper::Find(main->GetGameObject(), "sdk_changeUser");
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->ActiveSelf());

    plaf::SdkHost::Instance().Post("SDK_CallBack_LogoutSuc", "");
    StepSeconds(0.2);
    EXPECT_EQ(cleared, std::vector<bool>{false});
    EXPECT_EQ(loginScenes, 1);
    SceneHooks::Get().EnterLoginSceneInternal = nullptr;
    AppWorldHooks::Get().HeroClear = nullptr;
}

} // namespace
} // namespace logintest
