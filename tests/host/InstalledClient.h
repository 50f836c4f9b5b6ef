// Test fixture: the client as the program runs it, in this test's process. The run's
// long-lived objects (host/ClientObjects.h) and every module of host/ClientModules.h,
// installed in the program's order with no slot filled by the test, then the start-up
// object, driven in real time against the loopback peers on 127.0.0.1: the update site
// (a site generated for the road, or the main job's: StartOnMainJobSite), the account
// service (HTTPS with a test CA) and the scripted game server.
//
//   class MyTest : public hosttest::InstalledClient {};
//   TEST_F(MyTest, Something) {
//       nlohmann::json script = WorldRoad();             // tests/peers/world_road.json
//       script["switch"] = "in_world";                   // or connections of its own
//       ASSERT_NO_FATAL_FAILURE(Start(script, {{"MapInfo", ...}}));  // more table rows
//       ASSERT_NO_FATAL_FAILURE(EnterWorld());           // the login and character windows
//       EXPECT_TRUE(PumpUntil([&] { return HasReceived(1, 40); }));
//   }
//
// Start runs the start-up road to the login window (the update's prompts answered with
// their go-on button); EnterWorld clicks the server page's character and the enter buttons
// of the login and character windows, then waits until the hero is in the world. The game
// server's script is the test's; the road's character is 9 ("Ann") on server 3, the world is
// map 5 on scene 50 (tests/peers/world_road.json's "enter_map" list fits it).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "data/Fixtures.h"
#include "platform/Log.h"
#include "ui/UiScript.h"

namespace nettest {
class ScriptedPeer;
}
namespace peertest {
class AccountServicePeer;
class TestCa;
class UpdateSitePeer;
} // namespace peertest
namespace plaf {
class FrameDriver;
}
struct ClientObjects;

namespace hosttest {

class InstalledClient : public ::testing::Test {
public:
    static constexpr uint32_t kCharacter = 9;
    // The client's target frame rate.
    static constexpr int kFrameRate = 30;

    // tests/peers/world_road.json, recording what it receives and answering pings.
    static nlohmann::json WorldRoad();
    // The world road's first connection without its walk (login, character list, character
    // login and map entry), then `steps`; its only connection.
    static nlohmann::json InTheWorldThen(const nlohmann::json& steps = nlohmann::json::array());
    // Changes every step of kind `step` anywhere in `script` (its connections and lists).
    static void ChangeSteps(nlohmann::json& script, const std::string& step, const std::function<void(nlohmann::json&)>& change);
    // The script's step that waits for the test's own go-ahead n (nettest::AwaitGoAhead), for
    // steps that must wait until the test has seen what the steps before did.
    static nlohmann::json AwaitGoAhead(uint32_t n, double timeout = 60);

protected:
    InstalledClient();
    ~InstalledClient() override;

    // Makes the site, starts the peers (the game server with `gameScript`) and the client,
    // and runs frames until the login window is open. `tables`: rows beside the road's own.
    void Start(const nlohmann::json& gameScript, const std::vector<fixtures::TableValues>& tables = {});
    // As Start, on the main job's site instead: the update site, package and tables that
    // scripts/run_site.sh sets up (sourced with SITE_SETUP_ONLY=1, as the soak does) into this
    // test's folder, so that the road's windows, activity prototypes and form rows are there.
    // It needs this build's main job targets (scripts/main_job.targets) built.
    void StartOnMainJobSite(const nlohmann::json& gameScript);
    // From the login window into the world with the road's character.
    void EnterWorld();
    // EnterWorld's clicks up to the character window's enter button, without the wait.
    void EnterWithCharacter();

    // One frame of the client, then a short real-time pause.
    void Frame();
    // The client's frame driver (a frame without the pause: Driver().RunFrame()).
    plaf::FrameDriver& Driver() { return *mDriver; }
    // Frames until `done` holds or `seconds` of real time pass; returns `done()`.
    bool PumpUntil(const std::function<bool()>& done, double seconds = 30);
    // A UI script's clock on the client's frames (Frame) that counts each frame as 1/kFrameRate s
    // from now on, whatever it takes in real time: a script's waits, and a test's bound on its
    // `now`, are then numbers of the client's frames, the same on a slow machine (a sanitizer
    // build on a busy one) as on a fast one.
    CodeShare::UiScript::Clock FrameClock();
    // Clicks the object of a UI script path ("Window/child/..."); false when it is not there.
    bool Click(const std::string& path);
    // The main window stack's open window of that name, or none.
    bool IsOpen(const std::string& window) const;

    // A script step for a request of the game server's that the client answers at once: a
    // light-skill query (185) under the RPC sequence number `sn`.
    static nlohmann::json Probe(uint64_t sn);
    // Whether the client's RPC answer (28) to the request of sequence number `sn` came.
    bool Answered(uint64_t sn) const;
    // The test's own go-ahead n sent to the game server on the client's session.
    void SendGoAhead(uint32_t n) const;

    // The frames the game server received, one JSON record each (the peer's "record").
    std::vector<nlohmann::json> GameRecords() const;
    // Whether connection `conn` of the game server received `opcode`.
    bool HasReceived(int conn, int opcode) const;
    // The client's log so far, one line each (for failure messages).
    std::string LogText() const;

    plaf::LogCapture log;
    std::unique_ptr<nettest::ScriptedPeer> game;
    std::unique_ptr<peertest::AccountServicePeer> account;

private:
    void MakeSite(const std::vector<fixtures::TableValues>& tables);
    void MakeMainJobSite();
    // Starts the peers and the client on the site made in mSiteDir, up to the login window.
    void StartOnSite(const nlohmann::json& gameScript);
    void StartClient();
    void StopClient();

    std::string mDir;
    std::string mSiteDir;  // where the site and the package were made: mDir or below it
    std::unique_ptr<peertest::TestCa> mCa;
    std::unique_ptr<peertest::UpdateSitePeer> mSite;
    std::unique_ptr<ClientObjects> mObjects;
    std::unique_ptr<plaf::FrameDriver> mDriver;
    bool mInstalled = false;
};

} // namespace hosttest
