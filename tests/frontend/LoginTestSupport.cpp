/*
 * Builds the JSON scenarios that the loopback account service answers from, and sets up and takes
 * down the client around that service. SetUp starts a new peer for each test, points the client at
 * it and replaces the prompt, error code and hero account outlets with recorders that fill the
 * fixture's vectors. Tests then run a task to its end with Run and compare those vectors. Much of
 * the client state lives in singletons, so TearDown has to reset them for the next test.
 */
#include "frontend/LoginTestSupport.h"

#include "hud/WaitingBox.h"
#include "data/DBMgr.h"
#include "data/MoreRowChecks.h"
#include "data/ServerDataCache.h"
#include "data/ports/PromptPort.h"
#include "frontend/GameUIServerSelector.h"
#include "frontend/LoginServer.h"
#include "frontend/settings/GameSetting.h"
#include "net/GameSession.h"
#include "net/XGameSession.h"

namespace logintest {

json Server(uint32_t id, json more) {
    json s{{"ID", id}, {"ExternalIP", "10.0.0." + std::to_string(id)}, {"ExternalPort", 7000 + id},
           {"LogicName", "S" + std::to_string(id)}, {"LogicOpenStatus", 0}, {"IsOnline", true}};
    // update overwrites keys that exist and adds the others: Server(3, {{"LogicID", 103}}) keeps
    // port 7003 and name "S3" and gains a LogicID, while an ExternalPort in `more` replaces the
    // computed one.
    s.update(more);
    return s;
}

json Character(uint32_t serverId, uint32_t characterId, uint64_t lastLogin, json more) {
    json c{{"ServerID", serverId}, {"CharacterID", characterId}, {"CharacterName", "C" + std::to_string(characterId)},
           {"CharacterGender", 1}, {"CharacterCareer", 2}, {"CharacterLevel", 30}, {"LastLoginTime", lastLogin}};
    c.update(more);
    return c;
}

json BaseScenario() {
    // A brace list of pairs that start with a string becomes a JSON object, so "accounts" maps
    // names to passwords. Lists are spelled json::array to stay arrays.
    return {{"accounts", {{"ann", kPassword}}},
            {"sdk", {{"u1", "sdk-token"}}},
            {"register_password", kPassword},
            {"account_id", 42},
            {"session", "S-42"},
            {"token", "T-42"},
            {"rule", 0},
            {"last_server", Server(3, {{"LogicID", 103}})},
            {"servers", json::array()},
            {"characters", json::array()},
            {"announcements", json::array({{{"id", 1}, {"content", "hello"}}})}};
}

plaf::GameObject* MakeWaitingBoxTemplate() {
    plaf::GameObject* box = plaf::GameObject::Create("WaitingBox");
    box->SetActive(false);
    box->AddComponent<plaf::Panel>();
    auto* waiting = box->AddComponent<WaitingBox>();
    waiting->tipsLabel = plaf::Ref<plaf::Label>(plaf::GameObject::Create("tips", box)->AddComponent<plaf::Label>());
    return box;
}

// Out of line, so that the tests need the session and table types only where they use them.
LoginTest::LoginTest() = default;
// The header only forward-declares the classes held by three of the unique_ptr members, and
// deleting them needs the full types included above.
LoginTest::~LoginTest() = default;

// Made once per test suite and shared by its tests; the peer and its scenario are new for each
// test.
void LoginTest::SetUpTestSuite() { ca = std::make_unique<peertest::TestCa>(); }
void LoginTest::TearDownTestSuite() { ca.reset(); }

void LoginTest::SetUp() {
    FrontendModule::Install();
    peer = std::make_unique<peertest::AccountServicePeer>(BaseScenario(), ca->ServerCert(), ca->ServerKey());
    plaf::Settings::Set("HttpCaFile", ca->CaFile());
    session = std::make_unique<GameSession>();
    session->errorCodePrompt = [this](int32_t code, NetBuffer*) { errorCodes.push_back(code); };
    legacy = std::make_unique<XGameSession>();
    start = plaf::GameObject::Create("StartUp")->AddComponent<AppStart>();
    ASSERT_TRUE(StepUntil([this] { return start->IsConfigLoaded(); }));  // config.ini's values first
    start->WebSite = peer->Site();
    // The suffix makes the flag visible: a test that expects plain "c121" also checks that
    // discardSame was true.
    PromptPort::Get().PopPromptBubblingBox = [this](const std::string& text, bool discardSame) {
        prompts.push_back(discardSame ? text : text + " (kept)");
    };
    auto& hooks = FrontendHooks::Get();
    hooks.SetHeroAccount = [this](const std::string& name, const std::string& password) {
        heroAccounts.emplace_back(name, password);
    };
    hooks.SetHeroSelectGUID = [this](uint32_t id) { heroSelects.push_back(id); };
    // The same uid and token as in BaseScenario's "sdk" entry, so the SDK sign-in is accepted by
    // default.
    hooks.SdkAccountInfo = [] { return FrontendHooks::SdkAccount{"u1", "sdk-token"}; };
    bus->AddEventHandlerOfObj(this, [this](const MPEventArgs& args) { events.emplace_back(args.Type, args.m_Params); });
    plaf::ComponentFactory::Instance().Register<StandInWaitingBox>("StandInWaitingBox");
    waitingTemplate = plaf::GameObject::Create("WaitingBox");
    waitingTemplate->SetActive(false);
    waitingTemplate->AddComponent<plaf::Panel>();
    waitingTemplate->AddComponent<StandInWaitingBox>();
}

// The event handler and the prompt recorder capture this fixture, so they must be gone before it
// is destroyed.
void LoginTest::TearDown() {
    bus->RemoveAllMPEventHandlerOfObj(this);
    LoginServer::Instance().Reset();
    ServerDataCache::Instance()._serverListConfig = ServerListConfig{};
    AppState::Reset();
    GameSetting::ResetInstance();
    GameUIServerSelector::ResetInstanceForTests();
    PromptPort::Get().Clear();
    FrontendModule::Uninstall();
    peer.reset();
}

void LoginTest::LoadTables(uint32_t recommended) {
    json texts = json::array();
    auto text = [](uint32_t id, const std::string& t) {
        // The key holds 1 in its upper 32 bits and the text id in the lower ones: id 121 gives
        // 4294967296 + 121 = 4294967417. The ull suffix is needed, as shifting a 32-bit int by 32
        // is undefined. All three languages get the same text.
        return json{{"stringID", (1ull << 32) | id}, {"stringEN", t}, {"stringCN", t}, {"stringVN", t}};
    };
    for (uint32_t id : {110u, 111u, 114u, 115u, 116u, 120u, 121u, 122u, 123u, 124u, 802u, 811u, 6262u, 6263u, 6264u, 16103u, 18301u})
        texts.push_back(text(id, "c" + std::to_string(id)));
    texts.push_back(text(203, "c203 {0}"));
    texts.push_back(text(132, "c132 {0} {1}"));
    db = std::make_unique<DBMgr>();
    morerows::LoadGenerated(*db, {"system_tables.layout"},
                            {{"string_text_list", texts},
                             {"GlobalValue", json::array({{{"Id", 279}, {"value", recommended}}})}});
}

// Returns false if the task is still running after maxFakeSeconds; it says nothing about whether
// the request succeeded.
bool LoginTest::Run(plaf::Task task, double maxFakeSeconds) {
    plaf::TaskId id = app->StartTask(std::move(task));
    return StepUntil([&] { return !app->IsTaskRunning(id); }, maxFakeSeconds);
}

std::string LoginTest::ClosedSite() {
    return "127.0.0.1:" + std::to_string(peertest::ClosedPort());
}

// A failed ASSERT leaves this helper only, and the calling test goes on.
void LoginTest::OpenWaitingBox() {
    ASSERT_NE(CodeShare::UIMainLayer::Instance()->PushForm("WaitingBox", nullptr), nullptr);
    Step();
    ASSERT_TRUE(WaitingBoxOpen());
}

bool LoginTest::WaitingBoxOpen() const {
    auto* main = CodeShare::UIMainLayer::Instance();
    // A box covered by another window, or closed but still on the stack, does not count as open.
    return main && main->IsTopmostFormByName("WaitingBox") && !main->TopForm()->IsClosed();
}

std::vector<std::vector<std::any>> LoginTest::Raised(MPETypes type) const {
    std::vector<std::vector<std::any>> out;
    // Covers the whole test in order of arrival, since nothing here empties events.
    for (const auto& [t, params] : events)
        if (t == type) out.push_back(params);
    return out;
}

void LoginTest::FetchServers() {
    ASSERT_TRUE(Run(LoginServer::Instance().StartGetServerList(2)));
    ASSERT_TRUE(Run(LoginServer::Instance().StartGetAccountCharaters(2)));
}

CodeShare::FormTemplate LoginTest::LoadTemplate(const std::string& name) {
    if (name == "WaitingBox") return CodeShare::FormTemplate{nullptr, waitingTemplate};
    return UpdateTest::LoadTemplate(name);
}

} // namespace logintest
