// The receive path of the game-server connection as it runs: on the I/O side LZ4 frame
// decompression, frame cutting and the hand-over of each read's packets to the session's
// inbox under its lock; on the main thread the drain and the dispatch of every packet to a
// registered handler. Next to it, plain LZ4F_decompress of the same stream. The counter
// allocs_per_packet counts heap allocations in the timed loop.
#include <benchmark/benchmark.h>
#include <lz4frame.h>

#include <vector>

#include "CountingAllocator.h"
#include "net/Framing.h"
#include "net/GameSession.h"
#include "net/Lz4Stream.h"
#include "net/ReceivePipeline.h"

namespace {

constexpr int kPackets = 4096;
constexpr size_t kSocketRead = 16 * 1024;

// kPackets frames of `size` payload bytes, compressed with a flush every 32 packets.
struct Stream {
    std::vector<uint8_t> wire;
    size_t plainBytes = 0;
};

const Stream& StreamOf(size_t size) {
    static std::vector<std::pair<size_t, Stream>> cache;
    for (auto& [s, stream] : cache)
        if (s == size) return stream;
    Stream stream;
    Lz4CompressStream lz4;
    std::vector<uint8_t> payload(size);
    std::vector<uint8_t> burst;
    for (int i = 0; i < kPackets; ++i) {
        for (size_t j = 0; j < size; ++j) payload[j] = static_cast<uint8_t>((i * 31 + j * 7) & 0xFF);
        netframe::AppendFrames(static_cast<uint16_t>(100 + i % 500), payload.data(), size, burst);
        if (i % 32 == 31) {
            stream.plainBytes += burst.size();
            lz4.Compress(burst.data(), burst.size(), stream.wire);
            lz4.Flush(stream.wire);
            burst.clear();
        }
    }
    cache.emplace_back(size, std::move(stream));
    return cache.back().second;
}

void BM_ReceivePath(benchmark::State& state) {
    const Stream& stream = StreamOf(static_cast<size_t>(state.range(0)));
    GameSession session;
    int64_t handled = 0;
    for (int op = 100; op < 600; ++op)
        session.Handlers().Register(static_cast<GAME_OPCODE>(op), [&handled](NetPacketPtr& pck) {
            handled += pck->ReadableSize();
            return SessionHandleStatus::SessionHandleSuccess;
        });
    // The session's side of a connection, without the socket.
    KConnection::Callbacks connection = session.BeginConnection();
    connection.onConnected();
    session.Update();
    PacketBatch batch;  // the I/O thread's
    int64_t allocations = 0;
    for (auto _ : state) {
        ReceivePipeline rx;  // one LZ4 frame per connection, as the plain decompression below
        int64_t before = benchalloc::Count();
        for (size_t at = 0; at < stream.wire.size(); at += kSocketRead) {
            size_t n = std::min(kSocketRead, stream.wire.size() - at);
            rx.Feed(stream.wire.data() + at, n, batch);
            if (!batch.Empty()) connection.onPackets(batch);
        }
        session.Update();  // the frame's drain: the whole burst
        allocations += benchalloc::Count() - before;
    }
    if (handled != static_cast<int64_t>(state.iterations()) * kPackets * state.range(0))
        state.SkipWithError("not every packet reached its handler");
    state.SetItemsProcessed(state.iterations() * kPackets);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * stream.plainBytes));
    state.counters["allocs_per_packet"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations() * kPackets));
}

void BM_PlainLz4fDecompress(benchmark::State& state) {
    const Stream& stream = StreamOf(static_cast<size_t>(state.range(0)));
    std::vector<uint8_t> out(64 * 1024);
    for (auto _ : state) {
        LZ4F_dctx* ctx = nullptr;
        LZ4F_createDecompressionContext(&ctx, LZ4F_VERSION);
        for (size_t at = 0; at < stream.wire.size(); at += kSocketRead) {
            const uint8_t* src = stream.wire.data() + at;
            size_t left = std::min(kSocketRead, stream.wire.size() - at);
            for (;;) {
                size_t in = left, produced = out.size();
                LZ4F_decompress(ctx, out.data(), &produced, src, &in, nullptr);
                src += in;
                left -= in;
                benchmark::DoNotOptimize(out.data());
                if (left == 0 && produced < out.size()) break;
            }
        }
        LZ4F_freeDecompressionContext(ctx);
    }
    state.SetItemsProcessed(state.iterations() * kPackets);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * stream.plainBytes));
}

} // namespace

BENCHMARK(BM_ReceivePath)->Arg(64)->Arg(1024);
BENCHMARK(BM_PlainLz4fDecompress)->Arg(64)->Arg(1024);
