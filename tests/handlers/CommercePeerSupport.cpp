/*
 * Turns a list of cases into one script for the scripted peer, then walks the same list on the
 * client, so that both sides move in step. The whole script is fixed before the client connects,
 * and a character list request from the client releases each case's messages. Delivered events are
 * collected until the case's marker arrives; those ahead of it become the events that the case's
 * check and the two lookup methods read. A failed connect or a missing marker ends the run with
 * the peer's output.
 */
#include "handlers/CommercePeerSupport.h"

#include <algorithm>

namespace commercetest {

namespace {
constexpr uint16_t kMarkerOpcode = 841;  // SMSG_SPIDERHATACH_STOP: OnSpiderHatachEnd (85) [u32]
constexpr uint32_t kMarkerBase = 900000;
} // namespace

void CommercePeerTest::Play(const std::vector<PeerCase>& cases) {
    nlohmann::json steps = nlohmann::json::array({{{"step", "expect"}, {"opcode", 9}}});
    for (size_t i = 0; i < cases.size(); ++i) {
        // These come ahead of opcode 18 because the client runs the case's `before` ahead of its
        // character list request.
        for (nlohmann::json expect : cases[i].expectsBefore) {
            expect["step"] = "expect";
            steps.push_back(expect);
        }
        steps.push_back({{"step", "expect"}, {"opcode", 18}});
        for (const auto& [opcode, fields] : cases[i].fieldSends)
            steps.push_back({{"step", "send"}, {"opcode", opcode}, {"fields", fields}});
        for (const auto& [opcode, body] : cases[i].sends)
            steps.push_back({{"step", "send"}, {"opcode", opcode}, {"payload_hex", body.Hex()}});
        for (nlohmann::json expect : cases[i].expects) {
            expect["step"] = "expect";
            steps.push_back(expect);
        }
        steps.push_back({{"step", "send"}, {"opcode", kMarkerOpcode},
                         {"fields", nlohmann::json::array({{"u32", kMarkerBase + i}})}});
    }
    steps.push_back({{"step", "wait_close"}});
    nettest::ScriptedPeer peer(nlohmann::json{{"ignore", ignored}, {"steps", steps}}.dump());
    nettest::Client client;
    GameSessionHandler handler;
    handler.InitPacketHandlerTable();
    std::vector<MPEventArgs> seen;
    client.bus->AddEventHandlerOfObj(this, [&seen](const MPEventArgs& e) { seen.push_back(e); });
    client.session->ConnectServer("127.0.0.1", peer.Port());
    ASSERT_TRUE(client.PumpUntil([&] { return client.connects > 0; })) << peer.Output();
    for (size_t i = 0; i < cases.size(); ++i) {
        const PeerCase& c = cases[i];
        SCOPED_TRACE(c.name);
        if (c.before) c.before();
        // Cleared after `before`, so events delivered during that call don't count for the case.
        seen.clear();
        client.session->SendGetCharacterList();
        // The number must match too: the case at index 2 ends at 900002, not at an earlier marker.
        const auto isMarker = [i](const MPEventArgs& e) {
            return e.Type == MPETypes::OnSpiderHatachEnd && e.Param<uint32_t>(0) == kMarkerBase + i;
        };
        const bool done = client.PumpUntil([&] { return std::any_of(seen.begin(), seen.end(), isMarker); });
        ASSERT_TRUE(done) << c.name << "\n" << peer.Output();
        events.assign(seen.begin(), std::find_if(seen.begin(), seen.end(), isMarker));
        if (c.check) c.check();
    }
    client.session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
    EXPECT_TRUE(peer.Finish()) << peer.Output();
}

size_t CommercePeerTest::CountOf(MPETypes type) const {
    return static_cast<size_t>(
        std::count_if(events.begin(), events.end(), [type](const MPEventArgs& e) { return e.Type == type; }));
}

// The pointer goes into `events`, so it is stale once the next case refills them.
const MPEventArgs* CommercePeerTest::LastOf(MPETypes type) const {
    for (auto it = events.rbegin(); it != events.rend(); ++it)
        if (it->Type == type) return &*it;
    return nullptr;
}

} // namespace commercetest
