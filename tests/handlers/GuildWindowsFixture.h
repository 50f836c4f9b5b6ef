// The guild windows' scene: the social handler scene with the guild module, the hero in guild
// 7 ("Five Guild"), the guild texts and global values, the chat port's link arranging, and the
// scripted game server on 127.0.0.1 that records every request, with the helpers that read
// those requests and the window dump.
#pragma once

#include <any>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/MPETypes.h"
#include "handlers/GameSessionHandler.h"
#include "handlers/SocialHandlersFixture.h"
#include "net/PeerHarness.h"

class Gang;

namespace guildwindowstest {

inline constexpr uint32_t kOwnGuild = 7;

// One received request of the peer's record.
struct Sent {
    int opcode = 0;
    nlohmann::json fields;
};

// The scripted game server with a script of the test's own, and the client connected to it.
struct GuildPeer {
    explicit GuildPeer(const std::string& script);
    nettest::ScriptedPeer peer;
    nettest::Client client;
    GameSessionHandler handler;
};

class GuildWindowsTest : public socialtest::SocialHandlersTest {
protected:
    void SetUp() override;
    void TearDown() override;
    std::map<uint32_t, std::string> Texts() const override;
    void AddTables(std::vector<std::string>& layouts, std::vector<fixtures::TableValues>& tables,
                   nlohmann::json& texts) override;

    static Gang& gang();
    // Connects to a peer that records every request and plays `steps` after the login.
    void Connect(nlohmann::json steps = nlohmann::json::array());
    // The requests received so far (pings and the login left out).
    std::vector<Sent> Requests() const;
    std::vector<Sent> Of(int opcode) const;
    // Pumps until `count` requests of `opcode` have arrived.
    bool WaitFor(int opcode, size_t count = 1);
    std::vector<int> Opcodes() const;
    void Deliver(MPETypes type, std::vector<std::any> params = {});
    static std::string Shown(const std::string& window, const std::string& script = "dump\n");

    std::unique_ptr<GuildPeer> session;
};

} // namespace guildwindowstest
