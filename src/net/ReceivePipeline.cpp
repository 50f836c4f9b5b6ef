#include "net/ReceivePipeline.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string>
#include <utility>

namespace {
// The room a decompression call gets at least: the largest LZ4 block of the server's frames
// (64 KiB), so that the decoder writes every block straight into the stream block.
constexpr size_t kMinRoom = 64 * 1024;
// The blocks kept for reuse, those that batches still hold among them: enough for the reads of
// several frames of a heavy stream, so that a steady stream allocates none.
constexpr size_t kMaxSpare = 16;
static_assert(ReceivePipeline::kMinBlockSize >= kMinRoom + netframe::kMaxFrameSize + 64 * 1024,
              "a block holds an unfinished frame, the decoder's room and its history");
} // namespace

ReceivePipeline::ReceivePipeline() = default;
ReceivePipeline::~ReceivePipeline() = default;

void ReceivePipeline::Feed(const uint8_t* data, size_t size, const OnPacket& onPacket) {
    // The packets cut before a protocol error are still delivered, ahead of the error.
    auto deliver = [&] {
        for (size_t i = 0; i < mBatch.Size(); ++i) {
            NetPacketPtr pck;
            mBatch.Fill(i, pck);
            onPacket(std::move(pck));
        }
        mBatch.Recycle();
    };
    try {
        Feed(data, size, mBatch);
    } catch (const NetProtocolError&) {
        deliver();
        throw;
    }
    deliver();
}

void ReceivePipeline::Feed(const uint8_t* data, size_t size, PacketBatch& out) {
    bool joining = mJoiner.InProgress();
    auto onFrame = [&](uint16_t opcode, const uint8_t* payload, size_t payloadSize) {
        if (opcode != netframe::kFragmentOpcode && !joining) [[likely]] {
            out.AddInBlock(opcode, payload, payloadSize);
            return;
        }
        if (NetPacketPtr pck = mJoiner.Add(opcode, payload, payloadSize)) out.Add(std::move(pck));
        joining = mJoiner.InProgress();
    };
    size_t burst = 0;
    // Keep calling while input remains or the last call filled its room (more may be held).
    for (;;) {
        if (!mBlock || mBlock.Capacity() - mUsed < kMinRoom) NextBlock(burst);
        const size_t room = mBlock.Capacity() - mUsed;
        size_t consumed = size;
        size_t produced;
        try {
            // The output stays where it is: batches only read it, and a block is written
            // again only once no batch holds it and the history has moved on.
            produced = mLz4.DecompressInPlace(data, consumed, mBlock.Data() + mUsed, room);
        } catch (const Lz4Error& e) {
            throw NetProtocolError(e.what());
        }
        data += consumed;
        size -= consumed;
        burst += produced;
        mDecompressed += produced;
        if (burst > kMaxBurst)
            throw NetProtocolError("decompressed burst over " + std::to_string(kMaxBurst) + " bytes");
        mUsed += produced;
        out.UseBlock(mBlock);
        mCut += netframe::CutFrames(mBlock.Data() + mCut, mUsed - mCut, onFrame);
        if (size == 0 && produced < room) break;
        if (consumed == 0 && produced == 0) break;  // nothing moves: wait for more input
    }
    mLargestFeed = std::max(mLargestFeed, burst);
}

void ReceivePipeline::NextBlock(size_t burst) {
    const size_t largest = std::max(mLargestFeed, burst);
    StreamBlockRef next = TakeBlock(std::clamp(std::bit_ceil(8 * largest), kMinBlockSize, kMaxBlockSize));
    const size_t carry = mUsed - mCut;
    if (carry > 0) std::memcpy(next.Data(), mBlock.Data() + mCut, carry);
    // The block before the previous one is out of the history now: the current one holds more
    // than 64 KiB of output since it began (at least its size less the room and a frame).
    if (mPrevious && mSpare.size() < kMaxSpare) mSpare.push_back(std::move(mPrevious));
    mPrevious = std::move(mBlock);
    mBlock = std::move(next);
    mUsed = carry;
    mCut = 0;
    mLargestFeed = 0;
}

StreamBlockRef ReceivePipeline::TakeBlock(size_t size) {
    for (auto it = mSpare.begin(); it != mSpare.end();) {
        if (!it->Unique()) {
            ++it;
        } else if (it->Capacity() >= size) {
            StreamBlockRef block = std::move(*it);
            mSpare.erase(it);
            return block;
        } else {
            it = mSpare.erase(it);  // too small for this stream now
        }
    }
    return StreamBlockRef::New(size);
}
