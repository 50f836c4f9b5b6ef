// Fixture of the hot-fix step tests: a fake clock, a stepped frame driver, a fresh data
// folder and site folder per test, the hot-fix object from the built-in template with its
// start-up slots, a signing key whose public half is the "PatchPublicKey" setting, and the
// update-site peer over HTTPS with a test CA trusted through "HttpCaFile".
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/MPEventManager.h"
#include "hotfix/HotFixTestSupport.h"
#include "hotfix/Pachu_Manager.h"
#include "peers/UpdateSitePeer.h"
#include "platform/Clock.h"
#include "platform/FrameDriver.h"
#include "platform/Log.h"

namespace hftest {

// Its helpers are public: the case tables of the tests arrange a run through them.
class HotFixFlowTest : public ::testing::Test {
public:
    static constexpr const char* kPatchName = "hotfix_patch.so";
    static constexpr const char* kSiteDir = "/qir_hotfix/PACHU_Hotfix_Patch/Android/";

    static void SetUpTestSuite();
    static void TearDownTestSuite();

    HotFixFlowTest();
    ~HotFixFlowTest() override;

    // --- the site ---
    // Starts the peer over HTTPS with the trusted server certificate, or with one from a CA
    // the client does not know; the update site setting points at it.
    void StartSite(bool trustedCertificate = true);
    // The site's hot-fix folder on disk, and a URL path in it.
    std::string SiteFolder() const { return siteRoot + kSiteDir; }
    static std::string SitePath(const std::string& name) { return kSiteDir + name; }
    // Puts `patch` and its signature (default: signed by `key`) on the site and announces it
    // in "pachu_version.html" as version 1 with its MD5 and `sizeField` (default: its size).
    void Publish(const Bytes& patch, std::optional<int64_t> sizeField = {}, std::optional<Bytes> signature = {});
    void PublishVersionText(const std::string& text);
    // Requests the peer saw for a file of the hot-fix folder.
    size_t SiteRequests(const std::string& name) const { return peer->Requests(SitePath(name)).size(); }

    // --- the device ---
    std::string StoredPath() const;
    // Stores `patch` as an earlier run would have (signature default: signed by `key`).
    void Store(const Bytes& patch, std::optional<Bytes> signature = {});

    // --- the run ---
    // The start-up component's order: show the object, load the stored patch, start the step.
    void RunStartUp();
    // Frames until `done` holds (real time passes for the transfers); false after 20 s.
    bool StepUntil(const std::function<bool()>& done);
    bool Finished() const { return finished > 0; }
    bool HintShown() const;
    std::string HintText() const;
    void ClickOk();
    // The texts of "Hot Fix Status : ..." lines, in order.
    std::vector<std::string> Statuses() const;
    size_t InitRuns(const std::string& tag) const { return log.CountContaining(plaf::LogLevel::Info, InitLine(tag)); }
    size_t Logged(plaf::LogLevel level, const std::string& part) const { return log.CountContaining(level, part); }

    static inline peertest::TestCa* ca = nullptr;
    plaf::FakeClockScope clock;
    plaf::LogCapture log;
    SigningKey key;
    std::string dir, dataDir, siteRoot;
    std::unique_ptr<MPEventManager> bus;
    std::unique_ptr<plaf::FrameDriver> driver;
    std::unique_ptr<peertest::UpdateSitePeer> peer;
    Pachu_Manager* manager = nullptr;
    int finished = 0;
};

} // namespace hftest
