// The receive path of one connection: the LZ4 stream is decompressed straight into the
// packet batch of each read, cut into frames there, and fragments are joined into whole
// packets.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "net/Framing.h"
#include "net/Lz4Stream.h"
#include "net/PacketBatch.h"

class ReceivePipeline {
public:
    using OnPacket = std::function<void(NetPacketPtr)>;

    // Largest decompressed output of one Feed; more is a protocol error.
    static constexpr size_t kMaxBurst = 16u * 1024u * 1024u;

    ReceivePipeline();

    // Takes bytes as they came off the socket and appends every whole packet to `out`.
    // Throws NetProtocolError for a bad frame, a bad fragment, a corrupt LZ4 stream or an
    // oversized burst; the pipeline is unusable afterwards.
    void Feed(const uint8_t* data, size_t size, PacketBatch& out);
    // The same, calling `onPacket` for every whole packet.
    void Feed(const uint8_t* data, size_t size, const OnPacket& onPacket);

    // Decompressed bytes so far.
    uint64_t DecompressedBytes() const { return mDecompressed; }
    // True while the start of a frame waits for the rest of it.
    bool InsideFrame() const { return !mCarry.empty(); }

private:
    Lz4DecompressStream mLz4;
    FragmentJoiner mJoiner;
    std::vector<uint8_t> mCarry;  // the start of a frame that the next read completes
    PacketBatch mBatch;           // of the callback form
    uint64_t mDecompressed = 0;
};
