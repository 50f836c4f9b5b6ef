// Test support: the loopback update site (tests/peers/update_site.py) as a child process, and
// a throw-away certificate authority made with the `openssl` command for its HTTPS mode.
//
//   peertest::TestCa ca;                                   // CA + "localhost" server cert
//   peertest::UpdateSitePeer site(folder, {.https = true, .certFile = ca.ServerCert(),
//                                          .keyFile = ca.ServerKey()});
//   plaf::Settings::Set("HttpCaFile", ca.CaFile());
//   auto r = plaf::WebRequest::Get(site.Url("/resversion.html"));
//   site.SetFaults({{.path = "/worlddb.bin", .count = 3, .status = 503}});
//   EXPECT_EQ(site.Requests("/worlddb.bin").size(), 4u);
//   EXPECT_FALSE(site.SawConcurrentTransfers());
#pragma once

#include <sys/wait.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "peers/PeerProcess.h"
#include "platform/JsonParse.h"

namespace peertest {

namespace detail {

inline void WriteFileAtomically(const std::string& path, const std::string& text) {
    std::string tmp = path + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out.flush()) throw std::runtime_error("could not write " + tmp);
    }
    std::filesystem::rename(tmp, path);
}

} // namespace detail

// One request as the peer logged it, in arrival order.
struct UpdateSiteRequest {
    std::string method{};  // "GET", "HEAD", "POST" or "PUT"
    std::string path{};    // as sent, e.g. "/version.txt"
    std::string range{};   // the Range header, or "-"
    double time = 0;     // the peer's monotonic clock, seconds
    int status = 0;      // the status it answered
    bool overlap = false;  // another GET was still being sent when this one came
    // POST and PUT: the Content-Type ("-" without one), the body's length and, for a
    // multipart form, its part names in order.
    std::string contentType{};
    int64_t bodyLength = 0;
    std::vector<std::string> parts{};
};

// A fault rule; the first rule matching a request applies (see update_site.py).
struct UpdateSiteFault {
    std::string path = "*";            // a URL path, or "*" for any
    std::vector<std::string> methods{};  // empty: every method
    std::optional<int> count{};          // only the first `count` matching requests
    std::optional<int> status{};         // answer this status instead of the file
    bool ignoreRange = false;          // answer 200 with the whole file to a range
    bool noLength = false;             // no Content-Length; the body ends at the close
    std::optional<int64_t> stallAfter{};       // hold the connection after this many body bytes
    std::optional<double> stallSeconds{};      // ... for this long, then send the rest (absent: forever)
    std::optional<int64_t> bytesPerSecond{};   // a slow body
    std::optional<int64_t> cutAfter{};         // close the connection after this many body bytes

    nlohmann::json ToJson() const {
        nlohmann::json j{{"path", path}};
        if (!methods.empty()) j["methods"] = methods;
        if (count) j["count"] = *count;
        if (status) j["status"] = *status;
        if (ignoreRange) j["ignore_range"] = true;
        if (noLength) j["no_length"] = true;
        if (stallAfter) j["stall_after"] = *stallAfter;
        if (stallSeconds) j["stall_seconds"] = *stallSeconds;
        if (bytesPerSecond) j["bytes_per_second"] = *bytesPerSecond;
        if (cutAfter) j["cut_after"] = *cutAfter;
        return j;
    }
};

struct UpdateSitePeerOptions {
    bool https = false;    // needs certFile and keyFile (see TestCa)
    std::string certFile{};  // PEM server certificate (chain)
    std::string keyFile{};   // PEM private key
    bool keepAlive = false;  // default: every answer closes its connection
};

// Serves `root` over loopback until destroyed.
class UpdateSitePeer {
public:
    using Options = UpdateSitePeerOptions;
    using Request = UpdateSiteRequest;
    using Fault = UpdateSiteFault;

    explicit UpdateSitePeer(std::string root, Options opts = {}) : mRoot(std::move(root)), mOptions(std::move(opts)) {
        mDir = detail::MakeTempDir("updsite");
        mLog = mDir + "/requests.jsonl";
        mFaults = mDir + "/faults.json";
        ClearFaults();
        std::vector<std::string> args{"/usr/bin/python3", std::string(CLIENT_SOURCE_DIR) + "/tests/peers/update_site.py",
                                      mRoot, "--log", mLog, "--faults", mFaults};
        if (mOptions.https) {
            if (mOptions.certFile.empty() || mOptions.keyFile.empty())
                throw std::runtime_error("UpdateSitePeer: https needs certFile and keyFile");
            args.insert(args.end(), {"--cert", mOptions.certFile, "--key", mOptions.keyFile});
        }
        if (mOptions.keepAlive) args.push_back("--keep-alive");
        try {
            mChild.Start(args, "update-site peer");
        } catch (...) {
            Stop();
            throw;
        }
    }

    ~UpdateSitePeer() { Stop(); }

    UpdateSitePeer(const UpdateSitePeer&) = delete;
    UpdateSitePeer& operator=(const UpdateSitePeer&) = delete;

    uint16_t Port() const { return mChild.Port(); }
    const std::string& Root() const { return mRoot; }
    // "http://127.0.0.1:PORT", or "https://localhost:PORT" (the name the test certificate holds).
    std::string BaseUrl() const {
        return mOptions.https ? "https://localhost:" + std::to_string(Port())
                              : "http://127.0.0.1:" + std::to_string(Port());
    }
    // BaseUrl() + path ("/a.bin").
    std::string Url(const std::string& path) const { return BaseUrl() + path; }

    // Every request logged so far, in arrival order (each is logged before it is answered).
    std::vector<Request> Requests() const {
        std::vector<Request> out;
        std::ifstream in(mLog);
        for (std::string line; std::getline(in, line);) {
            auto j = plaf::ParseJson(line);
            if (j.is_discarded()) continue;  // a line still being written
            Request r;
            r.method = j.value("method", "");
            r.path = j.value("path", "");
            r.range = j.value("range", "-");
            r.time = j.value("t", 0.0);
            r.status = j.value("status", 0);
            r.overlap = j.value("overlap", false);
            r.contentType = j.value("content_type", "");
            r.bodyLength = j.value("length", int64_t{0});
            if (j.contains("parts") && j["parts"].is_array())
                for (const auto& part : j["parts"]) r.parts.push_back(part.is_string() ? part.get<std::string>() : "");
            out.push_back(std::move(r));
        }
        return out;
    }
    // The requests of one path (any method; a query string is not compared, as in the faults).
    std::vector<Request> Requests(const std::string& path) const {
        std::vector<Request> out;
        for (auto& r : Requests())
            if (r.path.substr(0, r.path.find('?')) == path) out.push_back(r);
        return out;
    }
    // Forgets the log so far.
    void ClearRequests() { std::ofstream(mLog, std::ios::trunc); }

    // Replaces the fault rules; the peer reads them for each new request.
    void SetFaults(const std::vector<Fault>& rules) {
        nlohmann::json list = nlohmann::json::array();
        for (const auto& r : rules) list.push_back(r.ToJson());
        SetFaults(nlohmann::json{{"rules", list}});
    }
    // The raw form: {"rules": [{"path": ..., "status": ..., ...}]}.
    void SetFaults(const nlohmann::json& faults) { detail::WriteFileAtomically(mFaults, faults.dump()); }
    void ClearFaults() { SetFaults(std::vector<Fault>{}); }

    // True when two GETs were ever being answered at the same time.
    bool SawConcurrentTransfers() const {
        for (const auto& r : Requests())
            if (r.overlap) return true;
        return false;
    }

private:
    void Stop() {
        mChild.Stop();
        std::error_code ec;
        if (!mDir.empty()) std::filesystem::remove_all(mDir, ec);
    }

    std::string mRoot;
    Options mOptions;
    std::string mDir, mLog, mFaults;
    detail::PeerChild mChild;
};

// A test certificate authority in a temporary folder, made with the `openssl` command:
// a CA, a server certificate for "localhost" and 127.0.0.1 signed by it, one signed by it
// for another host name only (for the host-name check), and a second, unrelated CA with a
// server certificate of its own (for the unknown-CA case).
class TestCa {
public:
    TestCa() {
        mDir = detail::MakeTempDir("testca");
        try {
            MakeCa("ca", "Update Site Test CA");
            MakeServer("server", "ca");
            MakeServer("otherhost-server", "ca", "DNS:other-host.invalid");
            MakeCa("other-ca", "Unrelated Test CA");
            MakeServer("other-server", "other-ca");
        } catch (...) {
            std::error_code ec;
            std::filesystem::remove_all(mDir, ec);
            throw;
        }
    }
    ~TestCa() {
        std::error_code ec;
        std::filesystem::remove_all(mDir, ec);
    }
    TestCa(const TestCa&) = delete;
    TestCa& operator=(const TestCa&) = delete;

    const std::string& Dir() const { return mDir; }
    std::string CaFile() const { return mDir + "/ca.pem"; }              // trust this (setting "HttpCaFile")
    std::string ServerCert() const { return mDir + "/server.pem"; }
    std::string ServerKey() const { return mDir + "/server.key"; }
    std::string OtherHostCert() const { return mDir + "/otherhost-server.pem"; }  // trusted CA, wrong name
    std::string OtherHostKey() const { return mDir + "/otherhost-server.key"; }
    std::string OtherCaFile() const { return mDir + "/other-ca.pem"; }
    std::string OtherServerCert() const { return mDir + "/other-server.pem"; }  // signed by the other CA
    std::string OtherServerKey() const { return mDir + "/other-server.key"; }

private:
    void Run(std::vector<std::string> args) const {
        args.insert(args.begin(), "openssl");
        pid_t pid = detail::Spawn(args, -1, true, mDir);
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            throw std::runtime_error("TestCa: openssl " + args[1] + " failed");
    }

    void MakeCa(const std::string& name, const std::string& cn) const {
        Run({"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
             "-keyout", name + ".key", "-out", name + ".pem", "-days", "3", "-subj", "/CN=" + cn,
             "-addext", "basicConstraints=critical,CA:TRUE", "-addext", "keyUsage=critical,keyCertSign,cRLSign"});
    }

    void MakeServer(const std::string& name, const std::string& ca,
                    const std::string& names = "DNS:localhost,IP:127.0.0.1") const {
        std::ofstream(mDir + "/" + name + ".ext")
            << "subjectAltName=" << names << "\nbasicConstraints=CA:FALSE\n"
               "keyUsage=critical,digitalSignature\nextendedKeyUsage=serverAuth\n";
        Run({"req", "-new", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
             "-keyout", name + ".key", "-out", name + ".csr", "-subj", "/CN=localhost"});
        std::random_device rd;
        Run({"x509", "-req", "-in", name + ".csr", "-CA", ca + ".pem", "-CAkey", ca + ".key",
             "-set_serial", std::to_string(1000 + rd() % 1000000), "-days", "3", "-extfile", name + ".ext",
             "-out", name + ".pem"});
    }

    std::string mDir;
};

} // namespace peertest
