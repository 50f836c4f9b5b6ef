// Shared fixture of the account service and server list tests: the update tests' fixture
// (fake clock, event bus, application root, UI root) plus the game text and global value
// tables, the account-service peer over HTTPS with a fresh test CA, the start-up object
// holding the web site, the sessions, and recorders for the prompts, the error codes, the
// hero's account fields and the events.
#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/AppStart.h"
#include "app/AppState.h"
#include "data/RegistryScope.h"
#include "frontend/FrontendHooks.h"
#include "frontend/FrontendModule.h"
#include "peers/AccountServicePeer.h"
#include "platform/Bundle.h"
#include "update/UpdateTestSupport.h"

class DBMgr;
class GameSession;
class XGameSession;

namespace logintest {

using nlohmann::json;

// A stand-in waiting box: only its kind matters (UIMainLayer::CloseWaitingForm closes it).
class StandInWaitingBox : public CodeShare::Form {
public:
    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_WAITINGBOX; }
};

// A server record of the scenario.
json Server(uint32_t id, json more = json::object());
// A character record of the scenario.
json Character(uint32_t serverId, uint32_t characterId, uint64_t lastLogin, json more = json::object());
// The scenario every test starts from: account "ann" with kPassword, SDK uid "u1",
// session, token, rule 0, last server 3.
json BaseScenario();
// An inactive "WaitingBox" template with the HUD's box and its text label.
plaf::GameObject* MakeWaitingBoxTemplate();
inline const std::string kPassword = "a&b=c+d e\xC3\xA9";  // "&", "=", "+", a blank and "é"

class LoginTest : public updtest::UpdateTest {
protected:
    LoginTest();
    ~LoginTest() override;

    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    // The client texts ("c<id>", 203 as "c203 {0}") and row 279 = `recommended`.
    void LoadTables(uint32_t recommended = 5);
    // Starts the task on the application root and runs frames until it has ended.
    bool Run(plaf::Task task, double maxFakeSeconds = 600);
    // The web site of a closed port.
    static std::string ClosedSite();

    void OpenWaitingBox();
    bool WaitingBoxOpen() const;
    // Events of that type raised so far, with their parameters.
    std::vector<std::vector<std::any>> Raised(MPETypes type) const;
    // Fetches the server list (and the characters) of the scenario into the list.
    void FetchServers();

    CodeShare::FormTemplate LoadTemplate(const std::string& name) override;

    static inline std::unique_ptr<peertest::TestCa> ca;
    RegistryScope registry;
    std::unique_ptr<peertest::AccountServicePeer> peer;
    std::unique_ptr<DBMgr> db;
    std::unique_ptr<GameSession> session;
    std::unique_ptr<XGameSession> legacy;
    AppStart* start = nullptr;
    plaf::GameObject* waitingTemplate = nullptr;
    std::vector<std::string> prompts;
    std::vector<int32_t> errorCodes;
    std::vector<std::pair<std::string, std::string>> heroAccounts;
    std::vector<uint32_t> heroSelects;
    std::vector<std::pair<MPETypes, std::vector<std::any>>> events;
};

} // namespace logintest
