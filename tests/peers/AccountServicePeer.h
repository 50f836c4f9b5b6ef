// Test support: the loopback account service (tests/peers/account_service.py) as a child
// process over HTTPS with a certificate of the tests' CA (UpdateSitePeer.h's TestCa), and its
// plain-HTTP port of the complaint page.
//
//   peertest::TestCa ca;
//   peertest::AccountServicePeer service(scenario, ca.ServerCert(), ca.ServerKey());
//   plaf::Settings::Set("HttpCaFile", ca.CaFile());
//   AppStart::Instance()->WebSite = service.Site();        // "127.0.0.1:PORT"
//   service.SetScenario(changed);                          // read again for each request
//   EXPECT_EQ(service.Requests()[0].path, "/VerifyAccount.html");
//   AppStart::Instance()->CSWebSite = service.HttpSite();  // the plain-HTTP port
#pragma once

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "peers/PeerProcess.h"
#include "peers/UpdateSitePeer.h"
#include "platform/JsonParse.h"

namespace peertest {

// One request as the peer logged it; secret fields hold true or false (matched or not).
struct AccountServiceRequest {
    std::string method;
    std::string path;  // as sent, query included
    std::string contentType;
    std::vector<std::pair<std::string, nlohmann::json>> fields;  // in the order sent
    std::string scheme;                                          // "https" or "http"
    std::vector<std::pair<std::string, std::string>> query;     // decoded, in the order sent
    // The device statistics page only: the raw body, whether Basic credentials came and
    // matched (null without any), and the Connection and Expect headers.
    std::string body;
    nlohmann::json auth;
    std::string connection, expect;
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
        try {
            mChild.Start(args, "account-service peer");
            mHttpPort = mChild.ReadPortLine("HTTP_PORT", "account-service peer");
        } catch (...) {
            Stop();
            throw;
        }
    }
    ~AccountServicePeer() { Stop(); }
    AccountServicePeer(const AccountServicePeer&) = delete;
    AccountServicePeer& operator=(const AccountServicePeer&) = delete;

    uint16_t Port() const { return mChild.Port(); }
    // The web site as the client's setting holds it: "127.0.0.1:PORT".
    std::string Site() const { return "127.0.0.1:" + std::to_string(Port()); }
    // The plain-HTTP port's site, "127.0.0.1:PORT".
    std::string HttpSite() const { return "127.0.0.1:" + std::to_string(mHttpPort); }

    void SetScenario(const nlohmann::json& scenario) { detail::WriteFileAtomically(mScenario, scenario.dump()); }

    std::vector<AccountServiceRequest> Requests() const {
        std::vector<AccountServiceRequest> out;
        std::ifstream in(mLog);
        for (std::string line; std::getline(in, line);) {
            auto j = plaf::ParseJson(line);
            if (j.is_discarded()) continue;
            AccountServiceRequest r;
            r.method = j.value("method", "");
            r.path = j.value("path", "");
            r.contentType = j.value("content_type", "");
            r.scheme = j.value("scheme", "");
            r.body = j.value("body", "");
            r.auth = j.value("auth", nlohmann::json());
            r.connection = j.value("connection", "");
            r.expect = j.value("expect", "");
            for (const auto& pair : j.value("query", nlohmann::json::array()))
                r.query.emplace_back(pair.at(0).get<std::string>(), pair.at(1).get<std::string>());
            for (const auto& field : j.value("fields", nlohmann::json::array()))
                r.fields.emplace_back(field.at(0).get<std::string>(), field.at(1));
            out.push_back(std::move(r));
        }
        return out;
    }
    void ClearRequests() { std::ofstream(mLog, std::ios::trunc); }

private:
    void Stop() {
        mChild.Stop();
        std::error_code ec;
        if (!mDir.empty()) std::filesystem::remove_all(mDir, ec);
    }

    std::string mDir, mScenario, mLog;
    uint16_t mHttpPort = 0;
    detail::PeerChild mChild;
};

} // namespace peertest
