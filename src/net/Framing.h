// Frames of the game-server stream (after decompression): u16 size including the 4-byte
// header, u16 opcode, payload; little-endian. A payload larger than one frame travels as
// consecutive fragment frames (opcode 65535): u16 real opcode, u32 total payload length,
// then the next chunk.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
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

// Appends `payload` as frames to `out`: one frame, or fragments when it exceeds kMaxPayload.
// Throws NetProtocolError for a payload over kMaxPacketSize.
void AppendFrames(uint16_t opcode, const uint8_t* payload, size_t size, std::vector<uint8_t>& out);

} // namespace netframe

// Cuts whole frames out of the decompressed byte stream, however the bytes arrive.
class FrameCutter {
public:
    using OnFrame = std::function<void(uint16_t opcode, const uint8_t* payload, size_t size)>;

    // Calls `onFrame` for every frame completed by these bytes. A frame size below 4 throws
    // NetProtocolError; nothing is delivered after that.
    void Feed(const uint8_t* data, size_t size, const OnFrame& onFrame);
    // Bytes of an incomplete frame held for the next Feed.
    size_t Pending() const { return mPending.size(); }

private:
    std::vector<uint8_t> mPending;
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
