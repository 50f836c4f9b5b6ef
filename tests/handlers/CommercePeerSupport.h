// The market, hosting and operating handler tests against the scripted game server on
// 127.0.0.1: the hero and other players on the social fixture's scene, and a client whose
// handler table is the real one. Each case is the messages that the peer sends when the
// client asks for them (a character list request), the client requests the peer then
// expects, in order and nothing else but the fixture's ignored opcodes, and a marker
// message (841 with the case number); the case's events are those delivered before the
// marker's.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "handlers/InstancePeerSupport.h"
#include "handlers/SocialHandlersFixture.h"

namespace commercetest {

using instancetest::Body;

struct PeerCase {
    std::string name;
    std::vector<std::pair<uint16_t, Body>> sends;
    // The client requests expected after the sends ("expect" steps without their "step").
    std::vector<nlohmann::json> expects = {};
    std::function<void()> before = nullptr;
    std::function<void()> check = nullptr;
    // Messages written by the peer's field writers, sent before `sends`: {opcode, fields}.
    std::vector<std::pair<uint16_t, nlohmann::json>> fieldSends = {};
    // The requests that `before` sends, expected ahead of the case's character list request.
    std::vector<nlohmann::json> expectsBefore = {};
};

class CommercePeerTest : public socialtest::SocialHandlersTest {
protected:
    // Plays the cases in order against one peer: each case's `before`, its messages, then its
    // `check` with `events` holding what the case posted.
    void Play(const std::vector<PeerCase>& cases);
    // Opcodes the peer skips while it waits (the pings by default).
    std::vector<uint16_t> ignored = {1};
    // The delivered events of that type in the current case.
    size_t CountOf(MPETypes type) const;
    const MPEventArgs* LastOf(MPETypes type) const;
    static CodeShare::Form* Window(const char* name) { return Main().GetFormFromStack(std::string(name)); }

    std::vector<MPEventArgs> events;
};

} // namespace commercetest
