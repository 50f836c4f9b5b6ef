// Frames of the game-server stream (after decompression): u16 size including the 4-byte
// header, u16 opcode, payload; little-endian. A payload larger than one frame travels as
// consecutive fragment frames (opcode 65535): u16 real opcode, u32 total payload length,
// then the next chunk.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "net/NetPacket.h"

// Received data that breaks the protocol; the connection closes with the protocol-error cause.
class NetProtocolError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace netframe {

constexpr size_t kHeaderSize = 4;
constexpr size_t kMaxFrameSize = 65535;
constexpr size_t kMaxPayload = kMaxFrameSize - kHeaderSize;          // 65531
constexpr uint16_t kFragmentOpcode = 65535;
constexpr size_t kFragmentHeaderSize = 6;                            // u16 real opcode, u32 total
constexpr size_t kMaxFragmentChunk = kMaxPayload - kFragmentHeaderSize;  // 65525
constexpr uint32_t kMaxPacketSize = 4u * 1024u * 1024u;               // largest joined payload

inline uint16_t ReadU16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

[[noreturn]] void ThrowBadFrameSize(uint16_t size);

// Calls onFrame(opcode, payload, size) for every whole frame at the start of `data` and
// returns the bytes they take; the rest is the start of a frame still to come. A frame size
// below 4 throws NetProtocolError.
template <class OnFrame> size_t CutFrames(const uint8_t* data, size_t size, OnFrame&& onFrame) {
    size_t at = 0;
    while (size - at >= kHeaderSize) {
        uint16_t frameSize = ReadU16(data + at);
        if (frameSize < kHeaderSize) ThrowBadFrameSize(frameSize);
        if (frameSize > size - at) break;
        onFrame(ReadU16(data + at + 2), data + at + kHeaderSize, frameSize - kHeaderSize);
        at += frameSize;
    }
    return at;
}

// Appends `payload` as frames to `out`: one frame, or fragments when it exceeds kMaxPayload.
// Throws NetProtocolError for a payload over kMaxPacketSize.
void AppendFrames(uint16_t opcode, const uint8_t* payload, size_t size, std::vector<uint8_t>& out);

} // namespace netframe

// Cuts whole frames out of the decompressed byte stream, however the bytes arrive.
class FrameCutter {
public:
    // Calls onFrame(opcode, payload, size) for every frame completed by these bytes. A frame
    // size below 4 throws NetProtocolError; nothing is delivered after that.
    template <class OnFrame> void Feed(const uint8_t* data, size_t size, OnFrame&& onFrame) {
        using netframe::kHeaderSize;
        // First complete the frame held back from earlier input.
        while (!mPending.empty() && size > 0) {
            if (!FillPending(data, size)) continue;
            // The frame was moved to mFrame first, so a callback that feeds again sees a clean
            // state; the two buffers keep their capacity.
            onFrame(netframe::ReadU16(mFrame.data() + 2), mFrame.data() + kHeaderSize, mFrame.size() - kHeaderSize);
            mFrame.clear();
            if (mPending.empty()) mPending.swap(mFrame);
        }
        // Then cut straight from the input.
        size_t cut = netframe::CutFrames(data, size, onFrame);
        if (cut < size) mPending.insert(mPending.end(), data + cut, data + size);
    }
    // Bytes of an incomplete frame held for the next Feed.
    size_t Pending() const { return mPending.size(); }

private:
    // Moves input into the held-back frame; true when it is complete (then in mFrame).
    bool FillPending(const uint8_t*& data, size_t& size);

    std::vector<uint8_t> mPending;
    std::vector<uint8_t> mFrame;  // the completed frame being delivered
};

// Turns frames into packets: a plain frame at once, fragments once the last one has come.
class FragmentJoiner {
public:
    // Returns the packet this frame completes, or null while a join goes on. Throws
    // NetProtocolError for a bad fragment (short header, a total over 4 MiB, a fragment that
    // disagrees with the first or overruns the total, a plain frame in the middle of a join).
    NetPacketPtr Add(uint16_t opcode, const uint8_t* payload, size_t size);
    bool InProgress() const { return mJoin != nullptr; }

private:
    NetPacketPtr mJoin;
    uint32_t mTotal = 0;
};
