#include "net/ReceivePipeline.h"

#include <string>

namespace {
constexpr size_t kScratchSize = 64 * 1024;
}

ReceivePipeline::ReceivePipeline() : mScratch(kScratchSize) {}

void ReceivePipeline::Feed(const uint8_t* data, size_t size, const OnPacket& onPacket) {
    auto onFrame = [&](uint16_t opcode, const uint8_t* payload, size_t payloadSize) {
        if (NetPacketPtr pck = mJoiner.Add(opcode, payload, payloadSize)) onPacket(std::move(pck));
    };
    size_t burst = 0;
    // Keep calling while input remains or the last call filled the scratch buffer (more may be held).
    for (;;) {
        size_t consumed = size;
        size_t produced;
        try {
            produced = mLz4.Decompress(data, consumed, mScratch.data(), mScratch.size());
        } catch (const Lz4Error& e) {
            throw NetProtocolError(e.what());
        }
        data += consumed;
        size -= consumed;
        burst += produced;
        mDecompressed += produced;
        if (burst > kMaxBurst)
            throw NetProtocolError("decompressed burst over " + std::to_string(kMaxBurst) + " bytes");
        if (produced > 0) mCutter.Feed(mScratch.data(), produced, onFrame);
        if (size == 0 && produced < mScratch.size()) break;
        if (consumed == 0 && produced == 0) break;  // nothing moves: wait for more input
    }
}
