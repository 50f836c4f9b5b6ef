#include "net/ReceivePipeline.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {
// Room for the output of one decompression call: the first call of a read gets kFirstRoom,
// and each call that fills its room doubles it for the next, up to kMaxRoom. Fewer, larger
// calls spare the decompressor most of its 64 KiB history copies on a large burst.
constexpr size_t kFirstRoom = 64 * 1024;
constexpr size_t kMaxRoom = 1024 * 1024;
} // namespace

ReceivePipeline::ReceivePipeline() = default;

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
    // The frame the last read left unfinished goes first; the stream goes on after it.
    size_t cut = out.StreamSize();
    if (!mCarry.empty()) {
        std::memcpy(out.StreamSpace(mCarry.size()), mCarry.data(), mCarry.size());
        out.StreamAppended(mCarry.size());
        mCarry.clear();
    }
    auto onFrame = [&](uint16_t opcode, const uint8_t* payload, size_t payloadSize) {
        if (opcode != netframe::kFragmentOpcode && !mJoiner.InProgress())
            out.AddInStream(opcode, static_cast<size_t>(payload - out.Stream()), payloadSize);
        else if (NetPacketPtr pck = mJoiner.Add(opcode, payload, payloadSize))
            out.Add(std::move(pck));
    };
    size_t burst = 0;
    size_t room = kFirstRoom;
    // Keep calling while input remains or the last call filled its room (more may be held).
    // The decompressor keeps its own history, so the block may move and leave this thread.
    for (;;) {
        uint8_t* to = out.StreamSpace(room);
        size_t consumed = size;
        size_t produced;
        try {
            produced = mLz4.Decompress(data, consumed, to, room);
        } catch (const Lz4Error& e) {
            throw NetProtocolError(e.what());
        }
        data += consumed;
        size -= consumed;
        burst += produced;
        mDecompressed += produced;
        if (burst > kMaxBurst)
            throw NetProtocolError("decompressed burst over " + std::to_string(kMaxBurst) + " bytes");
        out.StreamAppended(produced);
        cut += netframe::CutFrames(out.Stream() + cut, out.StreamSize() - cut, onFrame);
        if (size == 0 && produced < room) break;
        if (consumed == 0 && produced == 0) break;  // nothing moves: wait for more input
        if (produced == room) room = std::min(room * 2, kMaxRoom);
    }
    mCarry.assign(out.Stream() + cut, out.Stream() + out.StreamSize());
    out.TruncateStream(cut);
}
