// Base of the update tests that run against the loopback update site serving siteDir: the
// start-up texts, a download manager whose site folder is the peer's, and the requests the
// peer saw for a file of that folder.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "peers/UpdateSitePeer.h"
#include "update/UpdateTestSupport.h"

namespace updtest {

class UpdateSiteTest : public UpdateTest {
protected:
    void SetUp() override {
        LoadInitTexts();
        dm = AddDownLoadManager();
        peer = std::make_unique<peertest::UpdateSitePeer>(siteDir);
        DownLoadManager::SERVER_RES_URL = peer->BaseUrl() + "/qir_hotfix/Android/";
    }
    void TearDown() override { peer.reset(); }

    static std::string SitePath(const std::string& name) { return "/qir_hotfix/Android/" + name; }
    // The `method` requests the peer saw for the site file `name`, in order.
    std::vector<peertest::UpdateSiteRequest> Of(const std::string& name, const std::string& method) const {
        std::vector<peertest::UpdateSiteRequest> out;
        for (const auto& r : peer->Requests(SitePath(name)))
            if (r.method == method) out.push_back(r);
        return out;
    }
    size_t Gets(const std::string& name) const { return Of(name, "GET").size(); }

    DownLoadManager* dm = nullptr;
    std::unique_ptr<peertest::UpdateSitePeer> peer;
};

} // namespace updtest
