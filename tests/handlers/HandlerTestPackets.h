// A received message body written field by field, for calling a handler family directly.
#pragma once

#include <cstdint>
#include <vector>

#include "net/GameOpcode.h"
#include "net/NetPacket.h"

namespace handlertest {

class Message {
public:
    explicit Message(GAME_OPCODE opcode) : mPacket(NetPacket::NewReceived(static_cast<uint16_t>(opcode), 512)) {}
    template <class... T> Message& W(const T&... values) {
        (mPacket->Write(values), ...);
        return *this;
    }
    // Bytes as they stand (no count), e.g. a record from a test writer.
    Message& Raw(const std::vector<uint8_t>& bytes) {
        mPacket->Append(bytes);
        return *this;
    }
    NetPacketPtr& Packet() { return mPacket; }
    int Left() const { return mPacket->ReadableSize(); }

private:
    NetPacketPtr mPacket;
};

} // namespace handlertest
