// The hosting tests' scene: the social handler scene with the prompt box, the hero idle in a
// safe map of the tests' world (map 5, type 1) on a stepped server clock, a hosting table on an
// object of its own, the hosting item and its texts, and a client connected to the scripted
// game server on 127.0.0.1; for the windows, the hosting module, the store and the item
// storage, the levels table, the gift-pack window and the hosting texts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/rows/MapRows.h"
#include "handlers/GameSessionHandler.h"
#include "handlers/SocialHandlersFixture.h"
#include "net/PeerHarness.h"
#include "platform/Clock.h"

class HostingTable;
class ItemStorage;
class NetBuffer;
namespace plaf {
class GameObject;
}

namespace hostingtabletest {

inline constexpr uint16_t kSafeMap = 5;
inline constexpr uint32_t kHostItem = 7301;
inline constexpr int64_t kStart = 1798545600;  // 2026-12-29 12:00

// An offline summary: offline, unused, valid seconds, experience, then per row from the
// last: used, left, experience.
std::shared_ptr<NetBuffer> Summary(std::vector<uint64_t> values);

class HostingTableTest : public socialtest::SocialHandlersTest {
protected:
    void SetUp() override;
    void TearDown() override;
    void AddTables(std::vector<std::string>& layouts, std::vector<fixtures::TableValues>& tables,
                   nlohmann::json& texts) override;
    std::map<uint32_t, std::string> Texts() const override;

    // Moves the server clock on by `ms`.
    void Tick(int64_t ms);
    // The window's time labels: one per value of the hosting info.
    void TimeLabels(size_t count);
    // Runs the decision every 0.25 s of the server clock for that long, with the client's
    // session pumped; a request it sends is answered before the clock moves on. Counts the
    // frames in which it opened a panel.
    int Run(nettest::Client& client, double seconds);
    void Connect(nettest::Client& client, nettest::ScriptedPeer& peer);
    void Finish(nettest::Client& client, nettest::ScriptedPeer& peer);

    plaf::FakeClockScope clock;
    GameSessionHandler handler;
    MapInfo map;
    int64_t now = 0;
    plaf::GameObject* object = nullptr;
    HostingTable* table = nullptr;
};

class HostingWindowsTest : public HostingTableTest {
protected:
    void SetUp() override;
    void TearDown() override;
    void AddTables(std::vector<std::string>& layouts, std::vector<fixtures::TableValues>& tables,
                   nlohmann::json& texts) override;
    std::map<uint32_t, std::string> Texts() const override;
    static void SetHero(int32_t level, int64_t exp, int64_t need);
    // Presses a box button, past the buttons' half-second click block of the press before.
    static bool Answer(const std::string& button);

    std::shared_ptr<ItemStorage> storage;
};

} // namespace hostingtabletest
