// Test support: the loopback account service (tests/peers/account_service.py) as a child
// process over HTTPS with a certificate of the tests' CA (UpdateSitePeer.h's TestCa).
//
//   peertest::TestCa ca;
//   peertest::AccountServicePeer service(scenario, ca.ServerCert(), ca.ServerKey());
//   plaf::Settings::Set("HttpCaFile", ca.CaFile());
//   AppStart::Instance()->WebSite = service.Site();        // "127.0.0.1:PORT"
//   service.SetScenario(changed);                          // read again for each request
//   EXPECT_EQ(service.Requests()[0].path, "/VerifyAccount.html");
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "peers/PeerProcess.h"
#include "peers/UpdateSitePeer.h"

namespace peertest {

// One request as the peer logged it; secret fields hold true or false (matched or not).
struct AccountServiceRequest {
    std::string method;
    std::string path;  // as sent, query included
    std::string contentType;
    std::vector<std::pair<std::string, nlohmann::json>> fields;  // in the order sent
};

class AccountServicePeer {
public:
    AccountServicePeer(const nlohmann::json& scenario, const std::string& certFile, const std::string& keyFile) {
        mDir = detail::MakeTempDir("accountsvc");
        mScenario = mDir + "/scenario.json";
        mLog = mDir + "/requests.jsonl";
        SetScenario(scenario);
        std::vector<std::string> args{"/usr/bin/python3",
                                      std::string(CLIENT_SOURCE_DIR) + "/tests/peers/account_service.py",
                                      mScenario,
                                      "--log",
                                      mLog,
                                      "--cert",
                                      certFile,
                                      "--key",
                                      keyFile};
        int fds[2];
        if (pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
        try {
            mPid = detail::Spawn(args, fds[1], false);
        } catch (...) {
            close(fds[0]);
            close(fds[1]);
            std::filesystem::remove_all(mDir);
            throw;
        }
        close(fds[1]);
        mOut = fds[0];
        std::string line = detail::ReadFirstLine(mOut, 20000);
        if (line.rfind("PORT ", 0) != 0) {
            Stop();
            throw std::runtime_error("account-service peer did not print its port: '" + line + "'");
        }
        mPort = static_cast<uint16_t>(std::stoi(line.substr(5)));
    }
    ~AccountServicePeer() { Stop(); }
    AccountServicePeer(const AccountServicePeer&) = delete;
    AccountServicePeer& operator=(const AccountServicePeer&) = delete;

    uint16_t Port() const { return mPort; }
    // The web site as the client's setting holds it: "127.0.0.1:PORT".
    std::string Site() const { return "127.0.0.1:" + std::to_string(mPort); }

    void SetScenario(const nlohmann::json& scenario) { detail::WriteFileAtomically(mScenario, scenario.dump()); }

    std::vector<AccountServiceRequest> Requests() const {
        std::vector<AccountServiceRequest> out;
        std::ifstream in(mLog);
        for (std::string line; std::getline(in, line);) {
            auto j = nlohmann::json::parse(line, nullptr, false);
            if (j.is_discarded()) continue;
            AccountServiceRequest r;
            r.method = j.value("method", "");
            r.path = j.value("path", "");
            r.contentType = j.value("content_type", "");
            for (const auto& field : j.value("fields", nlohmann::json::array()))
                r.fields.emplace_back(field.at(0).get<std::string>(), field.at(1));
            out.push_back(std::move(r));
        }
        return out;
    }
    void ClearRequests() { std::ofstream(mLog, std::ios::trunc); }

private:
    void Stop() {
        if (mPid > 0) {
            kill(mPid, SIGKILL);
            int status = 0;
            waitpid(mPid, &status, 0);
            mPid = -1;
        }
        if (mOut >= 0) close(mOut);
        mOut = -1;
        std::error_code ec;
        if (!mDir.empty()) std::filesystem::remove_all(mDir, ec);
    }

    std::string mDir, mScenario, mLog;
    pid_t mPid = -1;
    int mOut = -1;
    uint16_t mPort = 0;
};

} // namespace peertest
