/*
 * Turns packets into length-prefixed frames and back, with numbers sent lowest byte first. A
 * packet too big for one frame is split into fragment frames that each repeat its opcode and total
 * size. On receipt, FrameCutter collects a frame that arrives in pieces, and FragmentJoiner makes
 * packets of frame payloads, holding an unfinished packet between calls. Input that breaks the
 * format throws NetProtocolError.
 */
#include "net/Framing.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

using netframe::ReadU16;

uint32_t ReadU32(const uint8_t* p) {
    // Each byte is widened before its shift; as a plain int, a top byte of 0x80 or more would run
    // into the sign bit.
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}

void PutU16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void PutFrame(std::vector<uint8_t>& out, uint16_t opcode, size_t payloadSize) {
    // The size field counts the header too, and the sum must fit in 16 bits, or the cast would cut
    // it.
    PutU16(out, static_cast<uint16_t>(payloadSize + netframe::kHeaderSize));
    PutU16(out, opcode);
}

} // namespace

void netframe::AppendFrames(uint16_t opcode, const uint8_t* payload, size_t size, std::vector<uint8_t>& out) {
    // Refused before anything is appended, so `out` stays unchanged.
    if (size > kMaxPacketSize)
        throw NetProtocolError("packet of opcode " + std::to_string(opcode) + " too large to send: " +
                               std::to_string(size) + " bytes");
    if (size <= kMaxPayload) {
        PutFrame(out, opcode, size);
        out.insert(out.end(), payload, payload + size);
        return;
    }
    for (size_t at = 0; at < size;) {
        // The last chunk is whatever remains, never zero bytes, which the joiner would reject.
        size_t chunk = std::min(kMaxFragmentChunk, size - at);
        PutFrame(out, kFragmentOpcode, kFragmentHeaderSize + chunk);
        PutU16(out, opcode);
        PutU32(out, static_cast<uint32_t>(size));
        out.insert(out.end(), payload + at, payload + at + chunk);
        at += chunk;
    }
}

void netframe::ThrowBadFrameSize(uint16_t size) {
    throw NetProtocolError("frame size " + std::to_string(size) + " below the header");
}

// Completes a frame in two stages, header then body, and moves data and size past what it took. A
// 10-byte frame arriving whole needs two calls: the first takes the header and returns false, the
// second takes the rest and returns true.
bool FrameCutter::FillPending(const uint8_t*& data, size_t& size) {
    size_t want = netframe::kHeaderSize;
    if (mPending.size() >= netframe::kHeaderSize) want = ReadU16(mPending.data());
    if (mPending.size() < want) {
        size_t take = std::min(want - mPending.size(), size);
        mPending.insert(mPending.end(), data, data + take);
        data += take;
        size -= take;
    }
    // A size below the header could never equal the bytes already held, so the frame would never
    // complete.
    if (mPending.size() == netframe::kHeaderSize && ReadU16(mPending.data()) < netframe::kHeaderSize)
        netframe::ThrowBadFrameSize(ReadU16(mPending.data()));
    if (mPending.size() < netframe::kHeaderSize || mPending.size() != ReadU16(mPending.data())) return false;
    mFrame.swap(mPending);
    return true;
}

NetPacketPtr FragmentJoiner::Add(uint16_t opcode, const uint8_t* payload, size_t size) {
    if (opcode != netframe::kFragmentOpcode) {
        if (mJoin)
            throw NetProtocolError("frame of opcode " + std::to_string(opcode) + " inside the fragments of opcode " +
                                   std::to_string(mJoin->Opcode));
        NetPacketPtr pck = NetPacket::NewReceived(opcode, static_cast<int>(size));
        pck->Append(payload, 0, static_cast<int>(size));
        return pck;
    }
    if (size < netframe::kFragmentHeaderSize) throw NetProtocolError("fragment without its header");
    uint16_t realOpcode = ReadU16(payload);
    uint32_t total = ReadU32(payload + 2);
    const uint8_t* chunk = payload + netframe::kFragmentHeaderSize;
    size_t chunkSize = size - netframe::kFragmentHeaderSize;
    if (!mJoin) {
        if (realOpcode == netframe::kFragmentOpcode) throw NetProtocolError("fragment of a fragment");
        // The total comes from the wire, so it is limited before a buffer of that size is
        // requested.
        if (total > netframe::kMaxPacketSize)
            throw NetProtocolError("fragmented packet of opcode " + std::to_string(realOpcode) + " too large: " +
                                   std::to_string(total) + " bytes");
        mJoin = NetPacket::NewReceived(realOpcode, static_cast<int>(total));
        mTotal = total;
    } else if (realOpcode != mJoin->Opcode || total != mTotal) {
        throw NetProtocolError("fragment of opcode " + std::to_string(realOpcode) + " (total " +
                               std::to_string(total) + ") disagrees with the first (opcode " +
                               std::to_string(mJoin->Opcode) + ", total " + std::to_string(mTotal) + ")");
    }
    size_t have = static_cast<size_t>(mJoin->GetWritePosition());
    // Earlier chunks all fitted, so the subtraction cannot wrap. With a total of 100 and 60
    // received, 40 bytes finish the packet and 41 throw. A total of 0 is refused here whatever the
    // chunk.
    if (chunkSize == 0 || chunkSize > mTotal - have)
        throw NetProtocolError("fragment of " + std::to_string(chunkSize) + " bytes does not fit the " +
                               std::to_string(mTotal - have) + " bytes still missing");
    mJoin->Append(chunk, 0, static_cast<int>(chunkSize));
    if (static_cast<size_t>(mJoin->GetWritePosition()) < mTotal) return nullptr;
    // Moving the packet out must leave mJoin empty, as that is how the next fragment is known to
    // start a new packet.
    return std::move(mJoin);
}
