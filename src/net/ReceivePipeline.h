// The receive path of one connection: the LZ4 stream is decompressed, cut into frames and
// fragments are joined into whole packets.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "net/Framing.h"
#include "net/Lz4Stream.h"

class ReceivePipeline {
public:
    using OnPacket = std::function<void(NetPacketPtr)>;

    // Largest decompressed output of one Feed; more is a protocol error.
    static constexpr size_t kMaxBurst = 16u * 1024u * 1024u;

    ReceivePipeline();

    // Takes bytes as they came off the socket and calls `onPacket` for every whole packet.
    // Throws NetProtocolError for a bad frame, a bad fragment, a corrupt LZ4 stream or an
    // oversized burst; the pipeline is unusable afterwards.
    void Feed(const uint8_t* data, size_t size, const OnPacket& onPacket);

    // Decompressed bytes so far.
    uint64_t DecompressedBytes() const { return mDecompressed; }

private:
    Lz4DecompressStream mLz4;
    FrameCutter mCutter;
    FragmentJoiner mJoiner;
    std::vector<uint8_t> mScratch;
    uint64_t mDecompressed = 0;
};
