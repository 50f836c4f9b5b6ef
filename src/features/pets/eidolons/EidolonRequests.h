// How the eidolon pages send their requests: the packet written from the declared message
// and sent as a request with reply. A failed request (no session, time-out, lost connection)
// and an action refused with a non-zero result run nothing.
#pragma once

#include <cstdint>
#include <functional>

#include "net/NetPacket.h"

class NetBuffer;

namespace EidolonRequests {

using Reply = std::function<void(NetBuffer& reply)>;

// Runs `onReply` with the reply body of a request that did not fail.
void Invoke(NetPacketPtr packet, const char* name, Reply onReply);

template <class Request> void Send(const Request& request, Reply onReply) {
    NetPacketPtr packet = NetPacket::New(Request::kOpcode);
    request.Write(*packet);
    Invoke(std::move(packet), Request::kName, std::move(onReply));
}

// A reply step that runs `onSuccess` when the reply's i32 result is 0.
Reply OnSuccess(std::function<void()> onSuccess);

template <class Request> void Act(const Request& request, std::function<void()> onSuccess) {
    Send(request, OnSuccess(std::move(onSuccess)));
}

// 455 and 456: the reply read into the game state, then `then`.
void ReloadActor(std::function<void()> then);
void ReloadEnliveners(std::function<void()> then);

} // namespace EidolonRequests
