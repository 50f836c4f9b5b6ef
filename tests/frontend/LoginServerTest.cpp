// The account service client against the loopback account service over HTTPS with a fresh
// test CA: what each request sends, the sign-in's values, the failure table, unreadable
// bodies, the server pages, the GM permission check and a stopped request.
#include <algorithm>
#include <functional>

#include "frontend/GlobalSession.h"
#include "frontend/LoginTestSupport.h"
#include "frontend/ServerItem.h"
#include "data/ServerDataCache.h"
#include "frontend/LoginServer.h"
#include "frontend/settings/GameSetting.h"

namespace logintest {
namespace {

using Request = peertest::AccountServiceRequest;
using Fields = std::vector<std::pair<std::string, json>>;

// This and LoginListConfig hand out process-wide singletons, so what one step stores is still
// there in the next step of the same test. LoginTest::TearDown resets both.
LoginServer& Login() { return LoginServer::Instance(); }
ServerListConfig& LoginListConfig() { return ServerDataCache::Instance()._serverListConfig; }

class LoginServerTest : public LoginTest {
protected:
    void SetUp() override {
        LoginTest::SetUp();
        LoadTables();
    }
    // Starts from a new BaseScenario on every call, so the change replaces what an earlier
    // WithScenario or Fault set instead of adding to it. A test that needs two changes at once has
    // to make both in one call.
    void WithScenario(const std::function<void(json&)>& change) {
        json s = BaseScenario();
        change(s);
        peer->SetScenario(s);
    }
    // The faults array is built anew with this one rule, so a second Fault ends the first, and a
    // server list given through WithScenario is gone as well.
    void Fault(const std::string& path, json rule) {
        rule["path"] = path;
        WithScenario([&](json& s) { s["faults"] = json::array({rule}); });
    }
    // True means that the task ended, not that the account was let in. The failure tests can
    // therefore assert it too and read the outcome from prompts, errorCodes and the log.
    bool SignIn() { return Run(Login().StartLogin("ann", kPassword, 2)); }
    // Sums three levels, so a check holds whichever of them the line is written at. Entries pile
    // up until log.Clear(), which is why some expected counts grow within a test.
    size_t Logged(const std::string& text) const {
        return log.CountContaining(plaf::LogLevel::Error, text) + log.CountContaining(plaf::LogLevel::Info, text) +
               log.CountContaining(plaf::LogLevel::Warning, text);
    }
};

// Runs the operations in the order of the expected list, with the sign-in first, since the server
// list and character requests send a session.
TEST_F(LoginServerTest, EveryOperationSendsItsMethodPathTypeAndFields) {
    ASSERT_TRUE(SignIn());
    ASSERT_TRUE(Run(Login().StartSdkLogin(2)));
    ASSERT_TRUE(Run(Login().StartCreateAccount("newbie", kPassword, 2)));
    ASSERT_TRUE(Run(Login().StartGetServerList(2)));
    ASSERT_TRUE(Run(Login().StartGetAccountCharaters(2)));
    ASSERT_TRUE(Run(Login().GetCenterServerAlliances(nullptr, nullptr)));
    // BaseScenario has no "gm_site", so the check ends after /GetConfig.html and adds one request,
    // not two.
    ASSERT_TRUE(Run(Login().StartCheckAllowGM(77)));

    const std::string form = "application/x-www-form-urlencoded";
    struct Expected {
        std::string method, path, contentType;
        Fields fields;
    };
    // The value true stands where the field is a credential: the peer's record is expected to hold
    // true there, not the text of the password, token or session. The two slashes before
    // GetAlliances.html are part of the path that is sent.
    const std::vector<Expected> expected = {
        {"POST", "/VerifyAccount.html", form, {{"account", "ann"}, {"password", true}}},
        {"POST", "/SDK/VN/VerifyAccount.html", form, {{"uid", "u1"}, {"token", true}}},
        {"POST", "/RegisterAccount.html", form, {{"account", "newbie"}, {"password", true}}},
        {"POST", "/GetServerList.html", form, {{"session", true}}},
        {"POST", "/GetAccountCharaters.html", form, {{"session", true}, {"gsid", "0"}}},
        {"POST", "//GetAlliances.html", form, {}},
        {"GET", "/GetConfig.html", "", {}},
    };
    std::vector<Request> seen = peer->Requests();
    ASSERT_EQ(seen.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].path);
        EXPECT_EQ(seen[i].method, expected[i].method);
        EXPECT_EQ(seen[i].path, expected[i].path);
        EXPECT_EQ(seen[i].contentType, expected[i].contentType);
        EXPECT_EQ(seen[i].fields, expected[i].fields);
    }
    // No credential reaches the log.
    for (const std::string& secret : {kPassword, std::string("sdk-token"), std::string("S-42"), std::string("T-42")})
        EXPECT_EQ(Logged(secret), 0u) << secret;
}

// The expected values are those of BaseScenario: account 42, its session and token, rule 0 and
// last server 3 with LogicID 103. They have to end up in LoginServer, in the server list
// configuration and in AppState.
TEST_F(LoginServerTest, SignInStoresTheValuesAndTheRecommendedServer) {
    OpenWaitingBox();
    ASSERT_TRUE(SignIn());
    EXPECT_FALSE(WaitingBoxOpen());
    EXPECT_EQ(Login().AccountId, 42u);
    EXPECT_EQ(Login().AccountSession, "S-42");
    EXPECT_EQ(Login().AccountToken, "T-42");
    EXPECT_EQ(Login().AccountRule, 0);
    // The hook gets the password as typed, with its "&", "=" and "+", not in its form encoding.
    EXPECT_EQ(heroAccounts, (std::vector<std::pair<std::string, std::string>>{{"ann", kPassword}}));
    ASSERT_NE(LoginListConfig().defaultRecommandServer, nullptr);
    EXPECT_EQ(LoginListConfig().defaultRecommandServer->ID, 3u);
    EXPECT_EQ(LoginListConfig().defaultRecommandServer->LogicId, 103u);
    EXPECT_EQ(AppState::GsID, 3);
    EXPECT_EQ(AppState::GsLogicId, 103u);
    Step();
    auto raised = Raised(MPETypes::RECOMMEND_SERVER_LIST);
    ASSERT_EQ(raised.size(), 1u);
    ASSERT_EQ(raised[0].size(), 1u);
    EXPECT_TRUE(std::any_cast<bool>(raised[0][0]));
    EXPECT_EQ(Logged("登陆成功, 42"), 1u);

    // The platform identity: the SDK's uid and token become the hero's fields.
    ASSERT_TRUE(Run(Login().StartSdkLogin(2)));
    EXPECT_EQ(heroAccounts.back(), (std::pair<std::string, std::string>{"u1", "sdk-token"}));
}

TEST_F(LoginServerTest, RuleIsTheDigitRightAfterTheRuleKey) {
    struct Case {
        const char* body;
        int32_t rule;
    };
    // The rule follows the text of the body, not the parsed number: 12 gives 1, as one digit is
    // read, and a blank after the colon gives 0, as the next character is no digit.
    const std::vector<Case> cases = {
        {R"({"error":0,"AccountID":1,"Rule":1})", 1},
        {R"({"error":0,"AccountID":1,"Rule": 1})", 0},
        {R"({"error":0,"AccountID":1,"Rule":12})", 1},
        {R"({"error":0,"AccountID":1})", 0},
        {R"({"Rule":1,"error":0})", 1},  // the key right after the brace still counts
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        // A value no case expects, so that a sign-in which leaves the rule untouched cannot pass
        // as 0.
        Login().AccountRule = 9;
        Fault("/VerifyAccount.html", {{"body", c.body}});
        ASSERT_TRUE(SignIn());
        EXPECT_EQ(Login().AccountRule, c.rule);
    }
    // Without "LastLoginGsInfo" the recommended server is an entry with id 0.
    WithScenario([](json& s) { s.erase("last_server"); });
    ASSERT_TRUE(SignIn());
    ASSERT_NE(LoginListConfig().defaultRecommandServer, nullptr);
    EXPECT_EQ(LoginListConfig().defaultRecommandServer->ID, 0u);
}

TEST_F(LoginServerTest, RegistrationRemembersTheAccount) {
    OpenWaitingBox();
    ASSERT_TRUE(Run(Login().StartCreateAccount("newbie", kPassword, 2)));
    EXPECT_FALSE(WaitingBoxOpen());
    EXPECT_EQ(prompts, std::vector<std::string>{"c6264"});
    EXPECT_EQ(GameSetting::Instance().m_userName_save, std::optional<std::string>("newbie"));
    EXPECT_EQ(GameSetting::Instance().m_password_save, std::optional<std::string>(kPassword));
    Step();
    EXPECT_EQ(Raised(MPETypes::RegisterSuccess).size(), 1u);
    EXPECT_EQ(Logged("注册账号成功, 1043."), 1u);
    // The name is taken now: the error code, nothing remembered again.
    GameSetting::Instance().m_userName_save.reset();
    // The saved name was emptied just above, so it stays empty only if the refused try stores
    // nothing. The list {6} also shows that the first registration raised no error code.
    ASSERT_TRUE(Run(Login().StartCreateAccount("newbie", kPassword, 2)));
    EXPECT_EQ(errorCodes, std::vector<int32_t>{6});
    EXPECT_FALSE(GameSetting::Instance().m_userName_save.has_value());
}

// The steps build on each other: the box left open by the HTTP 500 is the one that error code 7
// must close. The log is not cleared, so the StartLogin time-out count goes from 1 to 2.
TEST_F(LoginServerTest, SignInFailures) {
    // HTTP 500: the prompt, the waiting box stays for the flow's repeat.
    OpenWaitingBox();
    Fault("/VerifyAccount.html", {{"status", 500}});
    ASSERT_TRUE(SignIn());
    EXPECT_EQ(prompts, std::vector<std::string>{"c121"});
    EXPECT_TRUE(WaitingBoxOpen());

    // An error code: shown through the session, the box asked to close.
    prompts.clear();
    Fault("/VerifyAccount.html", {{"error", 7}});
    ASSERT_TRUE(SignIn());
    EXPECT_EQ(errorCodes, std::vector<int32_t>{7});
    EXPECT_FALSE(WaitingBoxOpen());
    EXPECT_EQ(Login().AccountId, 0u);

    // Network failures: the time-out line only.
    Fault("/VerifyAccount.html", {{"delay", 3}});
    // The reply is delayed by 3, more than the 2 that SignIn hands to StartLogin.
    ASSERT_TRUE(SignIn());
    EXPECT_EQ(Logged("StartLogin time out"), 1u);
    start->WebSite = ClosedSite();
    ASSERT_TRUE(SignIn());
    EXPECT_EQ(Logged("StartLogin time out"), 2u);
    ASSERT_TRUE(Run(Login().StartSdkLogin(2)));
    EXPECT_EQ(Logged("StartSdkLogin time out"), 1u);
    EXPECT_TRUE(prompts.empty());
    EXPECT_EQ(errorCodes.size(), 1u);
    EXPECT_TRUE(heroAccounts.empty());
}

TEST_F(LoginServerTest, CertificateForAnotherHostIsANetworkFailure) {
    peertest::AccountServicePeer other(BaseScenario(), ca->OtherHostCert(), ca->OtherHostKey());
    start->WebSite = other.Site();
    ASSERT_TRUE(SignIn());
    EXPECT_EQ(Logged("StartLogin time out"), 1u);
    EXPECT_TRUE(prompts.empty());
    EXPECT_TRUE(other.Requests().empty());  // the transfer ended at the handshake
    EXPECT_EQ(Login().AccountId, 0u);
}

// A network failure keeps the failure table's time-out line and adds the request's own
// error, so that a refused certificate or a closed port does not read as a time-out.
TEST_F(LoginServerTest, ANetworkFailureLogsTheRequestsOwnErrorBesideTheTimeOutLine) {
    peertest::AccountServicePeer other(BaseScenario(), ca->OtherHostCert(), ca->OtherHostKey());
    struct Case {
        const char* operation;
        // A function rather than a ready Task, so that the operation is called after the loop has
        // set WebSite to the row's site.
        std::function<plaf::Task()> start;
        std::string site;
        const char* cause;  // in the request's error
    };
    const std::vector<Case> cases = {
        {"StartLogin", [] { return Login().StartLogin("ann", kPassword, 2); }, other.Site(), "certificate"},
        {"StartSdkLogin", [] { return Login().StartSdkLogin(2); }, other.Site(), "certificate"},
        {"StartCreateAccount", [] { return Login().StartCreateAccount("newbie", kPassword, 2); }, other.Site(),
         "certificate"},
        {"StartGetServerList", [] { return Login().StartGetServerList(2); }, other.Site(), "certificate"},
        {"StartGetAccountCharaters", [] { return Login().StartGetAccountCharaters(2); }, other.Site(), "certificate"},
        {"StartLogin", [] { return Login().StartLogin("ann", kPassword, 2); }, ClosedSite(), "connect"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.operation) + " at " + c.site);
        log.Clear();
        start->WebSite = c.site;
        ASSERT_TRUE(Run(c.start()));
        EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error, std::string(c.operation) + " time out"), 1u);
        const std::string cause = std::string(c.operation) + ": the request failed: ";
        std::vector<std::string> causes;
        // rfind with position 0 tests for a prefix: the entry must begin with the operation's
        // name, whereas CountContaining above accepts the text anywhere in the line.
        for (const plaf::LogEntry& entry : log.Entries())
            if (entry.level == plaf::LogLevel::Error && entry.text.rfind(cause, 0) == 0) causes.push_back(entry.text);
        ASSERT_EQ(causes.size(), 1u);
        EXPECT_NE(causes[0].find(c.cause), std::string::npos) << causes[0];
        EXPECT_TRUE(prompts.empty());
    }
    EXPECT_TRUE(other.Requests().empty());
}

// The first sign-in gives the client values to keep. The bad replies after it must leave them
// alone, even where a field is readable on its own, such as "Session":"X" beside the negative
// AccountID.
TEST_F(LoginServerTest, UnreadableBodiesChangeNothing) {
    ASSERT_TRUE(SignIn());
    // In turn: no JSON, an array instead of an object, a negative id, a nested port above 65535
    // and an id given as text. The bad nested record refuses the account fields too, so nothing
    // may be stored before the whole reply is read.
    const std::vector<std::string> bodies = {
        "this is not JSON",
        "[1, 2]",
        R"({"error":0,"AccountID":-1,"Session":"X"})",
        R"({"error":0,"AccountID":5,"Session":"X","LastLoginGsInfo":{"ID":9,"ExternalPort":70000}})",
        R"({"error":0,"AccountID":"5"})",
    };
    for (const std::string& body : bodies) {
        SCOPED_TRACE(body);
        log.Clear();
        OpenWaitingBox();
        Fault("/VerifyAccount.html", {{"body", body}});
        ASSERT_TRUE(Run(Login().StartLogin("ann", "other", 2)));
        EXPECT_FALSE(WaitingBoxOpen());
        EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error, "StartLogin: the reply cannot be read"), 1u);
        EXPECT_EQ(Login().AccountId, 42u);
        EXPECT_EQ(Login().AccountSession, "S-42");
        EXPECT_EQ(LoginListConfig().defaultRecommandServer->ID, 3u);
        EXPECT_EQ(heroAccounts.size(), 1u);
    }
    // A server list with a port above 65535 leaves the pages as they were.
    WithScenario([](json& s) { s["servers"] = json::array({Server(1), Server(2)}); });
    ASSERT_TRUE(Run(Login().StartGetServerList(2)));
    WithScenario([](json& s) { s["servers"] = json::array({Server(1, {{"ExternalPort", 70000}})}); });
    ASSERT_TRUE(Run(Login().StartGetServerList(2)));
    EXPECT_EQ(LoginListConfig()._allServer.size(), 2u);
    EXPECT_TRUE(prompts.empty());
}

TEST_F(LoginServerTest, ServerListAndCharacterFailures) {
    struct Case {
        const char* label;
        json fault;
        std::vector<std::string> prompts;
        std::vector<int32_t> errors;
    };
    // An HTTP failure shows two prompts, the status and then the client text; a service error
    // shows the text and passes its code to the session; a network failure shows neither. The
    // vectors are compared whole, so the order of the prompts counts.
    const std::vector<Case> cases = {
        {"HTTP failure", {{"status", 503}}, {"HTTP 503", "c123"}, {}},
        {"error code", {{"error", 9}}, {"c123"}, {9}},
        {"network failure", {{"delay", 3}}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        prompts.clear();
        errorCodes.clear();
        Fault("/GetServerList.html", c.fault);
        ASSERT_TRUE(Run(Login().StartGetServerList(2)));
        EXPECT_EQ(prompts, c.prompts);
        EXPECT_EQ(errorCodes, c.errors);
    }
    EXPECT_EQ(Logged("StartGetServerList time out"), 1u);

    // A dummy entry, without which an empty list afterwards would prove nothing.
    Login().m_accountCharaters.push_back({});
    prompts.clear();
    Fault("/GetAccountCharaters.html", {{"status", 500}});
    ASSERT_TRUE(Run(Login().StartGetAccountCharaters(2)));
    EXPECT_EQ(prompts, (std::vector<std::string>{"HTTP 500", "c124"}));
    EXPECT_TRUE(Login().m_accountCharaters.empty());  // emptied when the request started

    prompts.clear();
    Fault("/RegisterAccount.html", {{"status", 502}});
    ASSERT_TRUE(Run(Login().StartCreateAccount("x", "y", 2)));
    EXPECT_EQ(prompts, std::vector<std::string>{"HTTP 502"});
}

// 26 records go in and 25 servers come out, because id 7 is there twice. Sorted from the highest
// id and cut at ten, they make pages of 10, 10 and 5.
TEST_F(LoginServerTest, ServerPagesHoldTenServersEachFromTheHighestId) {
    json servers = json::array();
    for (uint32_t id = 25; id >= 1; --id) servers.push_back(Server(id));  // any order
    servers.push_back(Server(7, {{"LogicName", "second seven"}}));
    WithScenario([&](json& s) { s["servers"] = servers; });
    ASSERT_TRUE(SignIn());
    OpenWaitingBox();
    ASSERT_TRUE(Run(Login().StartGetServerList(2)));
    EXPECT_FALSE(WaitingBoxOpen());
    auto ids = [](const CodeShare::UIItemDataList& page) {
        std::vector<uint32_t> out;
        for (const auto& item : page) out.push_back(std::dynamic_pointer_cast<ServerItem>(item)->ID);
        return out;
    };
    ASSERT_EQ(LoginListConfig()._serverList.size(), 3u);
    EXPECT_EQ(ids(LoginListConfig()._serverList[0]), (std::vector<uint32_t>{25, 24, 23, 22, 21, 20, 19, 18, 17, 16}));
    EXPECT_EQ(ids(LoginListConfig()._serverList[1]), (std::vector<uint32_t>{15, 14, 13, 12, 11, 10, 9, 8, 7, 6}));
    EXPECT_EQ(ids(LoginListConfig()._serverList[2]), (std::vector<uint32_t>{5, 4, 3, 2, 1}));
    EXPECT_EQ(LoginListConfig().TotalServerNum(), 25u);
    // pageSize is the number of pages, here 3, not the ten servers a full page holds.
    EXPECT_EQ(LoginListConfig().pageSize, 3);
    // Of the two records of id 7 the first met in the walk (the later one) is kept.
    EXPECT_EQ(std::dynamic_pointer_cast<ServerItem>(LoginListConfig()._allServer[7])->LogicName, "second seven");
    EXPECT_EQ(LoginListConfig().defaultRecommandServer->ID, 3u);  // kept

    // An empty list is a valid reply and clears the pages, unlike the unreadable one in
    // UnreadableBodiesChangeNothing, which keeps them.
    WithScenario([](json& s) { s["servers"] = json::array(); });
    ASSERT_TRUE(Run(Login().StartGetServerList(2)));
    EXPECT_TRUE(LoginListConfig()._serverList.empty());
    EXPECT_TRUE(LoginListConfig()._allServer.empty());
    EXPECT_EQ(LoginListConfig().TotalServerNum(), 0u);
}

// One good request, one HTTP failure and one service error. onFailed runs for both failures, hence
// 2, while the prompt comes from the HTTP failure alone and the code from the service error alone.
TEST_F(LoginServerTest, AnnouncementsReachTheirCallbacks) {
    std::vector<ServerAlliances> got;
    int failed = 0;
    auto onSuccess = [&](const std::vector<ServerAlliances>& list) { got = list; };
    auto onFailed = [&] { ++failed; };
    ASSERT_TRUE(Run(Login().GetCenterServerAlliances(onSuccess, onFailed)));
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].content, "hello");
    Fault("//GetAlliances.html", {{"status", 404}});
    ASSERT_TRUE(Run(Login().GetCenterServerAlliances(onSuccess, onFailed)));
    Fault("//GetAlliances.html", {{"error", 4}});
    ASSERT_TRUE(Run(Login().GetCenterServerAlliances(onSuccess, onFailed)));
    EXPECT_EQ(failed, 2);
    EXPECT_EQ(prompts, std::vector<std::string>{"HTTP 404"});
    EXPECT_EQ(errorCodes, std::vector<int32_t>{4});
}

// The check has two steps: /GetConfig.html names the GM site, then that site is asked about the
// player. Permission is a reply of exactly one byte 01; it turns isDebug on and stores the site in
// GMWebSite.
TEST_F(LoginServerTest, GmCheck) {
    struct Case {
        const char* label;
        json gmSite;  // null: the member is missing; a text "PEER" stands for the peer itself
        std::string answerHex;
        bool debugBefore;
        bool debugAfter;
        std::string gmWebSite;  // AppStart::GMWebSite afterwards ("PEER": the peer)
    };
    // In the four plain "PEER" rows debugBefore is the opposite of debugAfter, so the answer must
    // really have set the switch. In the other rows the second step is not reached and the switch
    // keeps its value.
    const std::vector<Case> cases = {
        {"one byte 01", "PEER", "01", false, true, "PEER"},
        {"one byte 00", "PEER", "00", true, false, ""},
        {"two bytes 01 01", "PEER", "0101", true, false, ""},
        {"the text 1", "PEER", "31", true, false, ""},
        {"empty site", "", "01", true, true, ""},
        {"missing site", nullptr, "01", false, false, ""},
        {"a path", "PEER/x", "01", true, true, ""},
        {"a user part", "user@PEER", "01", true, true, ""},
        {"a query", "PEER?a=1", "01", false, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        log.Clear();
        peer->ClearRequests();
        start->isDebug = c.debugBefore;
        start->GMWebSite.clear();
        WithScenario([&](json& s) {
            s["gm_answer_hex"] = c.answerHex;
            // A null gmSite leaves "gm_site" out of the scenario altogether, which is a different
            // case from the empty text.
            if (c.gmSite.is_string()) {
                std::string site = c.gmSite.get<std::string>();
                // The four letters become the peer's real site and the rest stays, so "PEER/x" is
                // configured as that site followed by "/x".
                if (size_t at = site.find("PEER"); at != std::string::npos) site.replace(at, 4, peer->Site());
                s["gm_site"] = site;
            }
        });
        ASSERT_TRUE(Run(Login().StartCheckAllowGM(77)));
        EXPECT_EQ(start->isDebug, c.debugAfter);
        EXPECT_EQ(start->GMWebSite, c.gmWebSite == "PEER" ? peer->Site() : c.gmWebSite);
        const bool plain = c.gmSite.is_string() && c.gmSite.get<std::string>() == "PEER";
        auto seen = peer->Requests();
        // A second request is expected for the plain site alone; a site with a path, user part or
        // query is not contacted.
        ASSERT_EQ(seen.size(), plain ? 2u : 1u);
        if (plain) {
            EXPECT_EQ(seen[1].path, "/CheckAllowGM.html?playerId=77");
        } else {
            EXPECT_EQ(Logged("CheckAllowGM, nothing to do."), 1u);
        }
        // An empty or missing site gets no warning; one that is given but not plain gets exactly
        // one.
        const bool refused = c.gmSite.is_string() && !plain && !c.gmSite.get<std::string>().empty();
        EXPECT_EQ(log.CountContaining(plaf::LogLevel::Warning, "not a plain host name"), refused ? 1u : 0u);
    }
    // A GetConfig reply that is not an object; a failed second step leaves the switch off.
    start->isDebug = true;
    Fault("/GetConfig.html", {{"body", "[]"}});
    ASSERT_TRUE(Run(Login().StartCheckAllowGM(1)));
    EXPECT_TRUE(start->isDebug);
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error, "not a JSON object"), 1u);
    // Both changes go into one call, as Fault would start over without the site. isDebug is still
    // true from the step before, so the false below is this check's work.
    WithScenario([&](json& s) {
        s["gm_site"] = peer->Site();
        s["faults"] = json::array({{{"path", "/CheckAllowGM.html"}, {"status", 500}}});
    });
    ASSERT_TRUE(Run(Login().StartCheckAllowGM(1)));
    EXPECT_FALSE(start->isDebug);
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Warning, "CheckAllowGM failed: HTTP 500"), 1u);
    EXPECT_TRUE(prompts.empty());
}

TEST_F(LoginServerTest, NoRedirectIsFollowed) {
    // A redirect is an HTTP failure of its own: the password is never sent elsewhere.
    Fault("/VerifyAccount.html", {{"status", 307}});
    // A client that follows a 307 sends the same POST again, body included. Here the sign-in ends
    // with the prompt also used for HTTP 500, after a single request.
    ASSERT_TRUE(SignIn());
    EXPECT_EQ(prompts, std::vector<std::string>{"c121"});
    EXPECT_EQ(peer->Requests().size(), 1u);
}

TEST_F(LoginServerTest, AStoppedRequestEndsWithNothingMore) {
    WithScenario([](json& s) {
        s["servers"] = json::array({Server(1)});
        s["faults"] = json::array({{{"path", "/GetServerList.html"}, {"delay", 0.5}}});
    });
    plaf::TaskId id = app->StartTask(Login().StartGetServerList(2));
    // The peer works in real time, so this waits for real until the request has arrived; the stop
    // then hits a request under way.
    ASSERT_TRUE(WaitReal([&] { return peer->Requests().size() == 1; }));
    app->StopTask(id);
    // 800 ms outlast the reply's delay of 0.5 s, so the late answer has time to come in. The
    // frames after it would let the client act on it if the task were still alive.
    std::this_thread::sleep_for(std::chrono::milliseconds(800));
    StepSeconds(1);
    EXPECT_TRUE(LoginListConfig()._allServer.empty());
    EXPECT_EQ(Logged("获取服务器列表成功!"), 0u);
    EXPECT_TRUE(prompts.empty());
}

TEST_F(LoginServerTest, StandByResourceConfigurationAfterOneSecond) {
    plaf::Application::SetVersion("1.0.0", 1);
    int resUpdates = 0;
    bus->AddEventHandlerOfObj(&resUpdates, [&](const MPEventArgs& args) {
        if (args.Type == MPETypes::RES_UPDATE) ++resUpdates;
    });
    plaf::TaskId id = app->StartTask(Login().StartReqRes());
    // 0.9 falls short of the second, and 0.9 + 0.3 = 1.2 is past it.
    StepSeconds(0.9);
    EXPECT_TRUE(app->IsTaskRunning(id));
    StepSeconds(0.3);
    EXPECT_FALSE(app->IsTaskRunning(id));
    Step();
    EXPECT_EQ(resUpdates, 1);
    // The handler refers to a local variable, so it has to be off the bus before the test returns.
    bus->RemoveAllMPEventHandlerOfObj(&resUpdates);
}

} // namespace
} // namespace logintest
