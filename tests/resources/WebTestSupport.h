// Base of the web tests of the resources: the resource fixture plus the loopback update
// site serving `siteDir`, the web request helper on the root, and frames run until the
// peer's answers have arrived.
#pragma once

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "ResourceTestSupport.h"
#include "peers/UpdateSitePeer.h"
#include "platform/Settings.h"
#include "resources/web/PlafWebRequestHelper.h"

namespace restest {

class WebTest : public ResourceTest {
protected:
    void SetUp() override {
        ResourceTest::SetUp();
        plaf::Settings::Clear();
        siteDir = dir + "/site";
        std::filesystem::create_directories(siteDir);
        peer = std::make_unique<peertest::UpdateSitePeer>(siteDir);
        helper = root->AddComponent<PlafWebRequestHelper>();
    }
    void TearDown() override {
        peer.reset();
        plaf::Settings::Clear();
        ResourceTest::TearDown();
    }

    // Runs frames until `done` holds (a hang guard of 20 s of real time, never a timing assertion).
    bool RunUntil(const std::function<bool()>& done) {
        auto guard = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > guard) return false;
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    void WriteSite(const std::string& name, const std::string& bytes) const {
        std::filesystem::create_directories(std::filesystem::path(siteDir + "/" + name).parent_path());
        std::ofstream(siteDir + "/" + name, std::ios::binary) << bytes;
    }
    size_t Gets(const std::string& path) const {
        size_t n = 0;
        for (const auto& r : peer->Requests(path)) n += r.method == "GET";
        return n;
    }

    std::string siteDir;
    std::unique_ptr<peertest::UpdateSitePeer> peer;
    PlafWebRequestHelper* helper = nullptr;
};

} // namespace restest
