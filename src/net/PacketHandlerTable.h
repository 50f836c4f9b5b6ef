// The two opcode tables of the dispatcher: message handlers, and handlers of the requests
// the server sends (which carry a u64 sn trailer). Each opcode has at most one handler.
#pragma once

#include <array>
#include <functional>

#include "net/GameOpcode.h"
#include "net/NetPacket.h"
#include "net/RPCUtils.h"
#include "net/SessionHandleStatus.h"

class PacketHandlerTable {
public:
    // A handler may take the packet over (move it out) and return SessionHandleCapture.
    using HandleFunc = std::function<SessionHandleStatus(NetPacketPtr& pck)>;
    using RPCHandleFunc = std::function<SessionHandleStatus(NetPacketPtr& pck, const RPCReqMetaInfo& info)>;

    static constexpr size_t kSize = static_cast<size_t>(GAME_OPCODE::CSMSG_COUNT);

    void Register(GAME_OPCODE opcode, HandleFunc handler);
    void RegisterRpc(GAME_OPCODE opcode, RPCHandleFunc handler);
    bool IsRegistered(uint16_t opcode) const;
    // Empties both tables.
    void Clear();

    // Opcodes 881 and above: unhandled. Then the message table; then the request table, after
    // cutting the sn trailer (a packet too short for it throws EndOfStreamError); else unhandled.
    SessionHandleStatus HandlePacket(NetPacketPtr& pck) const;

private:
    std::array<HandleFunc, kSize> mHandlers;
    std::array<RPCHandleFunc, kSize> mRpcHandlers;
};
