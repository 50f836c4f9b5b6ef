// The client of the HTTPS account service: sign-in (account or platform identity),
// registration, the server list, the account's characters, the announcements and the GM
// permission check. Each operation returns a task for the caller to start (on the
// application root, the announcements on the window that shows them); stopping the task
// aborts its transfer and nothing more happens for it. Requests never follow a redirect,
// and the password, the SDK token, the session and the token are never logged.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "frontend/LoginRecords.h"
#include "platform/Task.h"

namespace plaf {
class WebRequest;
}

class LoginServer {
public:
    static LoginServer& Instance();

    int32_t AccountRule = 0;
    uint32_t AccountId = 0;
    std::string AccountSession;  // a credential
    std::string AccountToken;    // a credential
    std::vector<GameCharacterInfo> m_accountCharaters;
    std::shared_ptr<plaf::WebRequest> m_curWebRequest;  // declared, never used

    plaf::Task StartLogin(std::string account, std::string password, int timeOut);
    plaf::Task StartSdkLogin(int timeOut);
    plaf::Task StartCreateAccount(std::string account, std::string password, int timeOut);
    plaf::Task StartGetServerList(int timeOut);
    plaf::Task StartGetAccountCharaters(int timeOut);
    plaf::Task GetCenterServerAlliances(std::function<void(const std::vector<ServerAlliances>&)> onReqSuccess,
                                        std::function<void()> onReqFailed);
    plaf::Task StartCheckAllowGM(uint32_t playerId);
    // A stand-by resource configuration: after 1 second, a version record with versions -1
    // handed to GlobalSession::OnSelectResConfig.
    plaf::Task StartReqRes();

    // Back to the construction values (tests).
    void Reset();

private:
    LoginServer() = default;
};
