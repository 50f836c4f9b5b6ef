#include "net/Framing.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

uint16_t ReadU16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

uint32_t ReadU32(const uint8_t* p) {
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
    PutU16(out, static_cast<uint16_t>(payloadSize + netframe::kHeaderSize));
    PutU16(out, opcode);
}

} // namespace

void netframe::AppendFrames(uint16_t opcode, const uint8_t* payload, size_t size, std::vector<uint8_t>& out) {
    if (size > kMaxPacketSize)
        throw NetProtocolError("packet of opcode " + std::to_string(opcode) + " too large to send: " +
                               std::to_string(size) + " bytes");
    if (size <= kMaxPayload) {
        PutFrame(out, opcode, size);
        out.insert(out.end(), payload, payload + size);
        return;
    }
    for (size_t at = 0; at < size;) {
        size_t chunk = std::min(kMaxFragmentChunk, size - at);
        PutFrame(out, kFragmentOpcode, kFragmentHeaderSize + chunk);
        PutU16(out, opcode);
        PutU32(out, static_cast<uint32_t>(size));
        out.insert(out.end(), payload + at, payload + at + chunk);
        at += chunk;
    }
}

void FrameCutter::Feed(const uint8_t* data, size_t size, const OnFrame& onFrame) {
    // First complete the frame held back from earlier input.
    while (!mPending.empty() && size > 0) {
        size_t want = netframe::kHeaderSize;
        if (mPending.size() >= netframe::kHeaderSize) want = ReadU16(mPending.data());
        if (mPending.size() < want) {
            size_t take = std::min(want - mPending.size(), size);
            mPending.insert(mPending.end(), data, data + take);
            data += take;
            size -= take;
        }
        if (mPending.size() == netframe::kHeaderSize && ReadU16(mPending.data()) < netframe::kHeaderSize)
            throw NetProtocolError("frame size " + std::to_string(ReadU16(mPending.data())) + " below the header");
        if (mPending.size() >= netframe::kHeaderSize && mPending.size() == ReadU16(mPending.data())) {
            // Moved out first, so a callback that feeds again sees a clean state.
            std::vector<uint8_t> frame;
            frame.swap(mPending);
            onFrame(ReadU16(frame.data() + 2), frame.data() + netframe::kHeaderSize,
                    frame.size() - netframe::kHeaderSize);
        }
    }
    // Then cut straight from the input.
    while (size >= netframe::kHeaderSize) {
        uint16_t frameSize = ReadU16(data);
        if (frameSize < netframe::kHeaderSize)
            throw NetProtocolError("frame size " + std::to_string(frameSize) + " below the header");
        if (frameSize > size) break;
        onFrame(ReadU16(data + 2), data + netframe::kHeaderSize, frameSize - netframe::kHeaderSize);
        data += frameSize;
        size -= frameSize;
    }
    if (size > 0) mPending.insert(mPending.end(), data, data + size);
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
    if (chunkSize == 0 || chunkSize > mTotal - have)
        throw NetProtocolError("fragment of " + std::to_string(chunkSize) + " bytes does not fit the " +
                               std::to_string(mTotal - have) + " bytes still missing");
    mJoin->Append(chunk, 0, static_cast<int>(chunkSize));
    if (static_cast<size_t>(mJoin->GetWritePosition()) < mTotal) return nullptr;
    return std::move(mJoin);
}
