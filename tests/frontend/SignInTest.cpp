// Sign-in against the account-service peer: the account requests behind the repeating
// waiting box (a reply closes the box, a held request is sent again in a new box with the
// same text, the server list is followed by the characters once its box closed for its
// reply), and the SDK bridge over the SDK host stand-in.
#include <string>
#include <vector>

#include "frontend/LoginRequestManager.h"
#include "frontend/LoginTestSupport.h"
#include "hud/HudModule.h"
#include "hud/WaitingBox.h"
#include "app/AppWorldHooks.h"
#include "frontend/PlafPlugin.h"
#include "frontend/PlafPluginHelper.h"
#include "update/GlobalRes.h"
#include "platform/FrameDriver.h"
#include "platform/PlatformIdentity.h"
#include "platform/SdkHost.h"
#include "platform/Settings.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "frontend/LoginServer.h"

namespace {

using logintest::json;

// Fixture for the requests sent behind the waiting box. Scenario tells the peer how to answer, a
// Start call opens the box and sends the request, Settle runs frames until both are over, and
// Paths tells what the peer received.
class LoginRequestManagerTest : public logintest::LoginTest {
protected:
    void SetUp() override {
        HudModule::Install();  // before the fixture's prompt recorder takes the prompt slot
        LoginTest::SetUp();
        LoadTables();
        box = logintest::MakeWaitingBoxTemplate();
    }
    // The manager is a singleton and outlives the test, so it is reset first, while the fixture
    // its requests work with still stands. The HUD module, installed first, goes last.
    void TearDown() override {
        LoginRequestManager::Instance().Reset();
        LoginTest::TearDown();
        HudModule::Uninstall();
    }
    // The waiting box is handed over as a ready game object; other forms come from the base
    // fixture.
    CodeShare::FormTemplate LoadTemplate(const std::string& name) override {
        if (name == "WaitingBox") return CodeShare::FormTemplate{nullptr, box};
        return LoginTest::LoadTemplate(name);
    }

    // Replaces the peer's whole scenario, not just the parts given: left-out servers or characters
    // become empty lists.
    void Scenario(json faults, json servers = json::array(), json characters = json::array()) {
        json s = logintest::BaseScenario();
        s["faults"] = std::move(faults);
        s["servers"] = std::move(servers);
        s["characters"] = std::move(characters);
        peer->SetScenario(s);
        LoginServer::Instance().AccountSession = "S-42";  // as a sign-in leaves it
    }
    // A fault that holds back one request on the path. With a count of 1 the repeat of the same
    // request is answered normally.
    static json Hold(const std::string& path) { return {{"path", path}, {"count", 1}, {"delay", 1}}; }

    // Null when no box is open, and also when the form on top is something other than a
    // WaitingBox.
    WaitingBox* Box() const {
        auto* main = CodeShare::UIMainLayer::Instance();
        if (!WaitingBoxOpen()) return nullptr;
        return dynamic_cast<WaitingBox*>(main->TopForm());
    }
    // Gives "(none)" without a box, so a failed comparison shows that instead of reading through a
    // null pointer.
    std::string BoxText() const { return Box() ? Box()->tipsLabel->Text() : "(none)"; }
    // Lists requests in the order the peer saw them. A held one is included, so a repeat shows as
    // the same path twice.
    std::vector<std::string> Paths() const {
        std::vector<std::string> out;
        for (const auto& r : peer->Requests()) out.push_back(r.path);
        return out;
    }
    // Runs frames until no box is open and no request runs, then one more for the events.
    bool Settle(double maxFakeSeconds = 60) {
        bool done = StepUntil([this] { return !WaitingBoxOpen() && !Requests().IsRequestRunning(); }, maxFakeSeconds);
        Step();
        return done;
    }
    bool CharactersArrived() {
        return StepUntil([] { return !LoginServer::Instance().m_accountCharaters.empty(); });
    }
    static LoginRequestManager& Requests() { return LoginRequestManager::Instance(); }

    plaf::GameObject* box = nullptr;
};

TEST_F(LoginRequestManagerTest, ASignInReplyClosesItsBox) {
    Requests().StartLogin("ann", logintest::kPassword);
    // Read without a frame in between: StartLogin opens the box itself.
    EXPECT_EQ(BoxText(), "Waiting Login...");
    EXPECT_TRUE(Requests().IsRequestRunning());
    ASSERT_TRUE(Settle());
    EXPECT_EQ(LoginServer::Instance().AccountId, 42u);
    EXPECT_EQ(Raised(MPETypes::RECOMMEND_SERVER_LIST).size(), 1u);
    EXPECT_EQ(Paths(), std::vector<std::string>{"/VerifyAccount.html"});
    EXPECT_TRUE(prompts.empty());
}

TEST_F(LoginRequestManagerTest, AHeldSignInIsSentAgainInANewBoxAndOnlyTheSecondCounts) {
    Scenario(json::array({Hold("/SDK/VN/VerifyAccount.html")}));
    Requests().StartSdkLogin();
    // The request gives up at 2 s, the box repeats at 3 s with the same text.
    StepSeconds(3.2);
    EXPECT_EQ(BoxText(), "Waiting Login...");
    ASSERT_TRUE(Settle());
    EXPECT_EQ(LoginServer::Instance().AccountId, 42u);
    // One event for two requests: the attempt that was given up must not announce a server list as
    // well.
    EXPECT_EQ(Raised(MPETypes::RECOMMEND_SERVER_LIST).size(), 1u);
    EXPECT_EQ(Paths(), (std::vector<std::string>{"/SDK/VN/VerifyAccount.html", "/SDK/VN/VerifyAccount.html"}));
    EXPECT_TRUE(prompts.empty()) << "a repeat shows nothing";
}

TEST_F(LoginRequestManagerTest, AnErrorCodeClosesTheBoxAndNothingRepeats) {
    Scenario(json::array({{{"path", "/VerifyAccount.html"}, {"error", 7}}}));
    Requests().StartLogin("ann", logintest::kPassword);
    ASSERT_TRUE(Settle());
    // The box repeats at 3 s, so 4 s without a second path shows that the error has ended the
    // operation.
    StepSeconds(4);
    EXPECT_EQ(errorCodes, std::vector<int32_t>{7});
    EXPECT_EQ(Paths(), std::vector<std::string>{"/VerifyAccount.html"});
    EXPECT_TRUE(Raised(MPETypes::RECOMMEND_SERVER_LIST).empty());
}

TEST_F(LoginRequestManagerTest, TheCharactersFollowTheServerList) {
    Scenario(json::array(), json::array({logintest::Server(3)}), json::array({logintest::Character(3, 9, 100)}));
    Requests().StartGetServerList();
    EXPECT_EQ(BoxText(), "Getting the server list...");
    // The second text appears once the first box has closed for its reply. A closed box is thus
    // not the end of this operation, only of its first half.
    ASSERT_TRUE(StepUntil([this] { return BoxText() == "Getting the account charaters..."; }));
    // Waits for the stored characters themselves, since Settle tells only that box and request are
    // over, not that anything arrived.
    ASSERT_TRUE(CharactersArrived());
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Paths(), (std::vector<std::string>{"/GetServerList.html", "/GetAccountCharaters.html"}));
    EXPECT_EQ(LoginServer::Instance().m_accountCharaters.size(), 1u);
}

TEST_F(LoginRequestManagerTest, AHeldServerListIsSentAgainBeforeTheCharacters) {
    Scenario(json::array({Hold("/GetServerList.html")}), json::array({logintest::Server(3)}),
             json::array({logintest::Character(3, 9, 100)}));
    Requests().StartGetServerList();
    StepSeconds(3.2);
    // At 3.2 s the first box has just been replaced by its repeat. Closing because time ran out
    // must not be taken for closing with a reply, or the characters would be asked for without a
    // server list.
    EXPECT_EQ(BoxText(), "Getting the server list...") << "the repeat does not move on to the characters";
    ASSERT_TRUE(CharactersArrived());
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Paths(), (std::vector<std::string>{"/GetServerList.html", "/GetServerList.html",
                                                 "/GetAccountCharaters.html"}));
    EXPECT_EQ(LoginServer::Instance().m_accountCharaters.size(), 1u);
}

TEST_F(LoginRequestManagerTest, ANewOperationStopsTheRunningRequest) {
    Scenario(json::array({Hold("/VerifyAccount.html")}));
    Requests().StartLogin("ann", logintest::kPassword);
    // Started before a single frame has passed, so the sign-in is still under way. The new box
    // text shows that the later operation has taken over.
    Requests().StartCreateAccount("newbie", logintest::kPassword);
    EXPECT_EQ(BoxText(), "Creating Account...");
    ASSERT_TRUE(Settle());
    // Longer than both the held answer and the 3 s repeat, so a late reply or a second sign-in
    // would have shown by now.
    StepSeconds(4);
    EXPECT_TRUE(Raised(MPETypes::RECOMMEND_SERVER_LIST).empty()) << "the stopped sign-in's answer is dropped";
}

// Adds the SDK bridge to the request fixture, since an SDK sign-in ends in the same account
// request and waiting box.
class PlafPluginTest : public LoginRequestManagerTest {
protected:
    // AppGame must exist before the plugin can be put on its game object, so the base runs first.
    // The SDK host is a singleton and is reset so that its call list starts empty.
    void SetUp() override {
        LoginRequestManagerTest::SetUp();
        plaf::SdkHost::Instance().Reset();
        plugin = PlafPlugin::CreatePlugin(*AppGame::Instance()->GetGameObject());
        AppGame::Instance()->m_PlafPlugin = plugin;
    }
    // The hooks may hold lambdas that refer to a finished test's locals, and the login reply is a
    // global setting. All of them are put back so the next test does not inherit them.
    void TearDown() override {
        AppWorldHooks::Get().HeroGuid = nullptr;
        AppWorldHooks::Get().HeroClear = nullptr;
        plaf::Settings::Set("SdkLoginReply", "");
        LoginRequestManagerTest::TearDown();
        plaf::SdkHost::Instance().Reset();
    }
    std::vector<std::string> Methods() const {
        std::vector<std::string> out;
        for (const auto& call : plaf::SdkHost::Instance().Calls()) out.push_back(call.method);
        return out;
    }

    PlafPlugin* plugin = nullptr;
};

TEST_F(PlafPluginTest, TheSdkLoginReplyLeadsToTheSdkSignIn) {
    // The host answers a login with this text, which is split at the comma into the uid "u1" and
    // the token "sdk-token".
    plaf::Settings::Set("SdkLoginReply", "u1,sdk-token");
    plugin->ShowSdkLogin();
    EXPECT_EQ(Methods(), std::vector<std::string>{"Login"});
    EXPECT_FALSE(WaitingBoxOpen()) << "the callback comes in the next frame";
    Step();
    EXPECT_EQ(BoxText(), "Waiting Login...");
    ASSERT_TRUE(Settle());
    EXPECT_EQ(plugin->GetAccountInfo().uid, "u1");
    EXPECT_EQ(plugin->GetAccountInfo().token, "sdk-token");
    auto seen = peer->Requests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].path, "/SDK/VN/VerifyAccount.html");
    // The peer records true for the token, meaning that one was sent, and not its text. The text
    // itself is checked through GetAccountInfo above.
    EXPECT_EQ(seen[0].fields, (std::vector<std::pair<std::string, json>>{{"uid", "u1"}, {"token", true}}));
    EXPECT_EQ(LoginServer::Instance().AccountId, 42u);
    // The token must not appear in the info log.
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Info, "sdk-token"), 0u);
}

TEST_F(PlafPluginTest, ALoginTextWithoutACommaSignsNothingIn) {
    // Called directly, without the host's queue, so the result can be read at once. With no comma
    // there is no token: a warning is logged, and neither the account info nor the box changes.
    plugin->SDK_CallBack_LoginSuc("u1");
    EXPECT_FALSE(WaitingBoxOpen());
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Warning, "SDK login"), 1u);
    EXPECT_TRUE(plugin->GetAccountInfo().uid.empty());
    // A further comma ends the token.
    plugin->SDK_CallBack_LoginSuc("u2,t2,extra");
    EXPECT_EQ(plugin->GetAccountInfo().uid, "u2");
    EXPECT_EQ(plugin->GetAccountInfo().token, "t2");
}

TEST_F(PlafPluginTest, APurchaseResultOtherThanOneIsPrompted) {
    // The three results are queued and delivered by one Step in the order they were posted. "1"
    // passes silently; any other text, a number or not, is shown as it came.
    for (const char* text : {"1", "0", "failed"}) plaf::SdkHost::Instance().Post("SDK_CallBack_PurchaseResult", text);
    Step();
    EXPECT_EQ(prompts, (std::vector<std::string>{"0", "failed"}));
}

TEST_F(PlafPluginTest, APurchaseHandsTheHeroAndTheServerToTheSdk) {
    // The SDK receives 77, the second part of the guid, as the hero's id.
    AppWorldHooks::Get().HeroGuid = [] { return ObjGUID::MakeGuid(0x10002u, 77u); };
    AppState::GsID = 3;
    plugin->Purchase("order-1", "pay-9");
    using Arg = plaf::SdkHost::Arg;
    ASSERT_EQ(plaf::SdkHost::Instance().Calls().size(), 1u);
    // The order changes on the way: Purchase takes the order first and the pay id second, while
    // the SDK call has "pay-9" before "order-1", followed by the hero and the server id.
    EXPECT_EQ(plaf::SdkHost::Instance().Calls()[0],
              (plaf::SdkHost::Call{"Purchase", {Arg("pay-9"), Arg("order-1"), Arg(77), Arg(3)}}));
}

TEST_F(PlafPluginTest, TheVersionNameIsTheCustomTextUnlessNone) {
    plaf::Application::SetVersion("1.2.3", 7);
    DownLoadManager* manager = AddDownLoadManager();
    manager->GlobalResInfo()._resVersion = 120;
    // The word "none" means that there is no custom text, so the application's own version is
    // shown.
    manager->GlobalResInfo()._customVersionStr = "none";
    EXPECT_EQ(plugin->GetApplicationVersionName(), "1.2.3");
    manager->GlobalResInfo()._customVersionStr = "2.0 beta";
    EXPECT_EQ(plugin->GetApplicationVersionName(), "2.0 beta");
    // The code shown is the resource version plus the application's code: 120 + 7 = 127.
    EXPECT_EQ(plugin->GetShowApplicationVersionCode(), 127);
}

TEST_F(PlafPluginTest, LogoutClearsTheHeroAndChangeUserNameWithoutMainWindowDoesNothing) {
    std::vector<bool> cleared;
    // Collects the argument of each call, so the expected list checks both that the hero was
    // cleared once and that it was not for a reconnection.
    AppWorldHooks::Get().HeroClear = [&](bool isReconnection) { cleared.push_back(isReconnection); };
    // Starts as true, so the false below must come from the logout.
    AppGame::Instance()->m_isChangeRole = true;
    plaf::SdkHost::Instance().Post("SDK_CallBack_LogoutSuc", "");
    plaf::SdkHost::Instance().Post("SDK_CallBack_ChangeUserName", "");
    Step();
    EXPECT_EQ(cleared, std::vector<bool>{false});
    EXPECT_FALSE(AppGame::Instance()->m_isChangeRole);
    EXPECT_EQ(PlafPlugin::Instance(), plugin);
}

TEST_F(PlafPluginTest, QuitGameAsksTheFrameDriverToQuit) {
    // Checked first, since a request left from earlier would make the last expectation pass
    // without the plugin doing anything. Quitting only sets this flag, so the test process goes
    // on.
    ASSERT_FALSE(plaf::FrameDriver::Instance()->QuitRequested());
    plugin->QuitGame();
    EXPECT_EQ(Methods(), std::vector<std::string>{"QuitGame"});
    EXPECT_TRUE(plaf::FrameDriver::Instance()->QuitRequested());
}

TEST(PlafPluginHelperTest, FormatsAndParsesTheSeparatedForm) {
    plaf::LogCapture log;
    auto& helper = PlafPluginHelper::Instance();
    // The second argument decides which values are written and in what order: b is empty and a is
    // "1", joined by "&_&", which gives "&_&1".
    EXPECT_EQ(helper.FormatParams({{"a", "1"}, {"b", ""}}, {"b", "a"}), "&_&1");
    // One unknown key empties the whole result. The value of a, already found, is not returned on
    // its own.
    EXPECT_EQ(helper.FormatParams({{"a", "1"}}, {"a", "zz"}), "");
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error, "PlafPlugin format params key not found : zz"), 1u);
    // Two separators in a row keep an empty part between them, so positions stay right and an
    // empty value such as b above can be read back.
    EXPECT_EQ(helper.ParseParams("x&_&&_&y"), (std::vector<std::string>{"x", "", "y"}));
}

} // namespace
