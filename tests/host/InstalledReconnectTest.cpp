// Reconnecting in the installed client: a drop in the world and the reconnect that carries
// the login reply's token, refused tries 2 s apart and the reconnect dialog, and the GM check
// for the character chosen.
#include <chrono>
#include <vector>

#include "control/GameState.h"
#include "host/InstalledClient.h"
#include "net/PeerHarness.h"
#include "net/ReconnectManager.h"
#include "peers/AccountServicePeer.h"
#include "ui/WindowDump.h"

namespace hosttest {
namespace {

using nlohmann::json;

// The world road's first connection without its walk: login, character list, character
// login and map entry; then the server resets the connection.
json DroppedInTheWorld() { return InstalledClient::InTheWorldThen(json::array({{{"step", "close"}, {"rst", true}}})); }

class InstalledReconnectTest : public InstalledClient {
protected:
    std::vector<json> Logins() const {
        std::vector<json> logins;
        for (const json& r : GameRecords())
            if (r.value("opcode", -1) == 9) logins.push_back(r);
        return logins;
    }
};

TEST_F(InstalledReconnectTest, ADropInTheWorldReconnectsWithTheLoginReplysToken) {
    json script = DroppedInTheWorld();
    script["connections"].push_back("reconnect");  // checks the token and its flag, then enters again
    ASSERT_NO_FATAL_FAILURE(Start(script));
    ASSERT_NO_FATAL_FAILURE(EnterWorld());

    ASSERT_TRUE(PumpUntil([&] { return HasReceived(2, 33); })) << LogText();
    std::vector<json> logins = Logins();
    ASSERT_EQ(logins.size(), 2u);
    EXPECT_FALSE(logins[0]["decoded"]["token_was_sent"]) << "the first login carries the account token";
    EXPECT_EQ(logins[1]["decoded"]["token_hex"], "5eed7031c0de") << "message 10's token";
    EXPECT_TRUE(logins[1]["decoded"]["token_was_sent"]);
    EXPECT_FALSE(HasReceived(2, 18)) << "the chosen character again, without the list";
    EXPECT_TRUE(HasReceived(2, 20));
    EXPECT_TRUE(PumpUntil([] { return GameState::Instance().IsInWorld; })) << LogText();
}

TEST_F(InstalledReconnectTest, ThreeRefusedTriesTwoSecondsApartOpenTheReconnectDialog) {
    ASSERT_NO_FATAL_FAILURE(Start(DroppedInTheWorld()));
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_TRUE(game->Finish()) << game->Output();  // the peer has closed its port

    // The time of the drop, then of each try.
    using Clock = std::chrono::steady_clock;
    std::vector<Clock::time_point> times;
    ASSERT_TRUE(PumpUntil([] { return !GameState::Instance().IsInWorld; })) << LogText();
    times.push_back(Clock::now());
    ReconnectManager* reconnect = ReconnectManager::Instance();
    ASSERT_NE(reconnect, nullptr) << "the installed modules' manager";
    ASSERT_TRUE(PumpUntil(
        [&] {
            if (reconnect->TriesMade() > static_cast<int>(times.size()) - 1) times.push_back(Clock::now());
            return IsOpen("MessageBox");
        },
        20))
        << LogText();
    ASSERT_EQ(times.size(), 4u);
    for (size_t i = 1; i < times.size(); ++i) {
        double gap = std::chrono::duration<double>(times[i] - times[i - 1]).count();
        EXPECT_GE(gap, 1.9) << "try " << i;
        EXPECT_LE(gap, 3.0) << "try " << i;
    }
    EXPECT_EQ(reconnect->TriesMade(), ReconnectManager::kMaxTries);
    const std::string dump = CodeShare::WindowDump::Dump();
    EXPECT_NE(dump.find("\"Cannot connect to the network.\""), std::string::npos) << dump;
    EXPECT_NE(dump.find("\"Try again\""), std::string::npos) << dump;
    EXPECT_NE(dump.find("\"Back\""), std::string::npos) << dump;
}

TEST_F(InstalledReconnectTest, TheGmCheckAsksForTheChosenCharacter) {
    ASSERT_NO_FATAL_FAILURE(Start(WorldRoad()));
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    auto checks = [&] {
        std::vector<peertest::AccountServiceRequest> found;
        for (const auto& r : account->Requests())
            if (r.path.rfind("/CheckAllowGM.html", 0) == 0) found.push_back(r);
        return found;
    };
    ASSERT_TRUE(PumpUntil([&] { return !checks().empty(); })) << LogText();
    std::vector<peertest::AccountServiceRequest> found = checks();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].query, (std::vector<std::pair<std::string, std::string>>{{"playerId", "9"}}));
}

} // namespace
} // namespace hosttest
