// A message of the game-server protocol: a NetBuffer holding the payload, plus its opcode.
// Packets come from pools and go back to them when their owning pointer lets go.
#pragma once

#include <cstdint>
#include <memory>

#include "buffer/NetBuffer.h"
#include "net/GameOpcode.h"

class NetPacket;

// Returns a packet to its pool instead of deleting it.
struct NetPacketReturn {
    void operator()(NetPacket* packet) const noexcept;
};
using NetPacketPtr = std::unique_ptr<NetPacket, NetPacketReturn>;

class NetPacket : public NetBuffer {
public:
    explicit NetPacket(int capacity = kSendCapacity) : NetBuffer(capacity) {}

    uint16_t Opcode = 0;

    // An empty packet for a request, positioned for writing the body: the calling thread's
    // cached send packet when there is one, else a new one of 256 bytes.
    static NetPacketPtr New(GAME_OPCODE opcode);
    // An empty packet able to hold `size` payload bytes, from the size-class pools (receive side).
    static NetPacketPtr NewReceived(uint16_t opcode, int size);

    static constexpr int kSendCapacity = 256;
};

// Counters of the packet pools (diagnostics and tests).
class NetPacketPool {
public:
    // Packets handed out and not yet returned.
    static int64_t LiveCount();
    // Packets resting in the size-class pools.
    static int PooledCount();
    // Drops every pooled packet (tests).
    static void Trim();
};
