/*
 * Fills, queries and empties the two handler tables, and serves the packets for which HandlePacket
 * finds no message handler.
 */
#include "net/PacketHandlerTable.h"

void PacketHandlerTable::Register(GAME_OPCODE opcode, HandleFunc handler) {
    size_t i = static_cast<size_t>(opcode);
    // A later handler replaces the earlier one, and an opcode of kSize or more is dropped
    // silently.
    if (i < kSize) mHandlers[i] = std::move(handler);
}

void PacketHandlerTable::RegisterRpc(GAME_OPCODE opcode, RPCHandleFunc handler) {
    size_t i = static_cast<size_t>(opcode);
    if (i < kSize) mRpcHandlers[i] = std::move(handler);
}

bool PacketHandlerTable::IsRegistered(uint16_t opcode) const {
    return opcode < kSize && (mHandlers[opcode] || mRpcHandlers[opcode]);
}

void PacketHandlerTable::Clear() {
    for (auto& h : mHandlers) h = nullptr;
    for (auto& h : mRpcHandlers) h = nullptr;
}

SessionHandleStatus PacketHandlerTable::HandleOther(NetPacketPtr& pck) const {
    uint16_t opcode = pck->Opcode;
    // HandlePacket also passes on opcodes beyond the tables, so the bound is tested again before
    // indexing.
    if (opcode >= kSize) return SessionHandleStatus::SessionHandleUnhandle;
    if (const RPCHandleFunc& h = mRpcHandlers[opcode]) {
        RPCReqMetaInfo info = RPCUtils::ReadRPCReqMetaInfo(*pck);
        return h(pck, info);
    }
    return SessionHandleStatus::SessionHandleUnhandle;
}
