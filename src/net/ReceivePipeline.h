// The receive path of one connection: the LZ4 stream is decompressed into stream blocks, each
// filled on from where the last read ended, and frames are cut where they landed; the packet
// batches point into the blocks and keep them alive, so the decoder keeps no copy of its
// history and no frame is copied on the way to the main thread. Fragments are joined into
// whole packets.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "net/Framing.h"
#include "net/Lz4Stream.h"
#include "net/PacketBatch.h"
#include "net/StreamBlock.h"

class ReceivePipeline {
public:
    using OnPacket = std::function<void(NetPacketPtr)>;

    // Largest decompressed output of one Feed; more is a protocol error.
    static constexpr size_t kMaxBurst = 16u * 1024u * 1024u;
    // The sizes of the stream blocks: a light stream fills small ones, a heavy one moves on to
    // larger ones (8 times its largest read's output, rounded up to a power of two), so that
    // it changes blocks less often.
    static constexpr size_t kMinBlockSize = 256u * 1024u;
    static constexpr size_t kMaxBlockSize = 1024u * 1024u;

    ReceivePipeline();
    ~ReceivePipeline();
    ReceivePipeline(const ReceivePipeline&) = delete;
    ReceivePipeline& operator=(const ReceivePipeline&) = delete;

    // Takes bytes as they came off the socket and appends every whole packet to `out`.
    // Throws NetProtocolError for a bad frame, a bad fragment, a corrupt LZ4 stream or an
    // oversized burst; the pipeline is unusable afterwards.
    void Feed(const uint8_t* data, size_t size, PacketBatch& out);
    // The same, calling `onPacket` for every whole packet.
    void Feed(const uint8_t* data, size_t size, const OnPacket& onPacket);

    // Decompressed bytes so far.
    uint64_t DecompressedBytes() const { return mDecompressed; }
    // True while the start of a frame waits for the rest of it.
    bool InsideFrame() const { return mCut < mUsed; }

private:
    // Goes on in another block, the unfinished frame moved to its start; `burst` is what the
    // current Feed has decompressed so far.
    void NextBlock(size_t burst);
    // A spare block of at least `size` bytes that no batch holds any more, or a new one.
    StreamBlockRef TakeBlock(size_t size);

    Lz4DecompressStream mLz4;
    FragmentJoiner mJoiner;
    StreamBlockRef mBlock;     // where the stream goes on
    StreamBlockRef mPrevious;  // the block before: the decoder's history may still reach into it
    std::vector<StreamBlockRef> mSpare;
    size_t mUsed = 0;  // bytes of mBlock written
    size_t mCut = 0;   // bytes of mBlock cut into frames; the rest is the start of a frame
    size_t mLargestFeed = 0;  // the most output of one Feed since mBlock began
    PacketBatch mBatch;  // of the callback form
    uint64_t mDecompressed = 0;
};
