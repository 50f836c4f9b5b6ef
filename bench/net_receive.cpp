// The receive path of the game-server connection in a steady stream, next to plain
// LZ4F_decompress of the same bytes.
//
// The stream is one long connection: LZ4 frames of kRounds rounds one after the other (the
// same bytes again and again), each round kPackets frames of N payload bytes (N = the
// argument) in bursts of 32 frames, every burst flushed as the server does. One iteration is
// one round: the round's bytes in socket reads of at most 16 KiB, and then
// - BM_ReceivePath: for each read the I/O side's work (decompression into the read's packet
//   batch, frame cutting, the hand-over of the batch to the session's inbox under its lock),
//   then the main thread's frame step (Session::Update: one take from the inbox, the fill and
//   the dispatch of every packet to a registered handler), all on one thread;
// - BM_PlainLz4fDecompress: LZ4F_decompress of each read into a 64 KiB buffer, nothing else.
// Both keep their decompression context across rounds as a connection does. A first pass over
// the stream, outside the timing, warms the allocator, the packet pools, the stream blocks and
// the recycled batches, so that the timed rounds are the steady per-packet work.
//
// Counters: per_packet = the time of one packet (the mean round's time / kPackets);
// median_ns_per_packet = the same of the run's median round, in nanoseconds, which a burst of
// the machine's other work (an interrupt, another program given the processor) does not move;
// allocs_per_packet = heap allocations in the timed rounds per packet (0 in a steady stream).
// BM_ReceivePathRatio, run after the others, gives ratio_<N> = the median over the repetitions
// of BM_ReceivePath/N's median round over the same of BM_PlainLz4fDecompress/N in the same run,
// and spread_<N> = (slowest / fastest repetition - 1) of BM_ReceivePath/N's median round, in
// percent.
#include <benchmark/benchmark.h>
#include <lz4frame.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "CountingAllocator.h"
#include "net/Framing.h"
#include "net/GameSession.h"
#include "net/ReceivePipeline.h"

namespace {

constexpr int kPackets = 4096;  // per round
constexpr int kBurst = 32;
constexpr int kRounds = 16;
constexpr size_t kSocketRead = 16 * 1024;

// The wire bytes of one connection and where each round ends in them.
struct Stream {
    std::vector<uint8_t> wire;
    std::vector<size_t> roundEnd;
    size_t plainBytesPerRound = 0;

    // The socket reads of round `round`: at most kSocketRead bytes each, none across rounds.
    template <class OnRead> void ForEachRead(int round, OnRead&& onRead) const {
        const size_t end = roundEnd[static_cast<size_t>(round)];
        for (size_t at = round == 0 ? 0 : roundEnd[static_cast<size_t>(round) - 1]; at < end; at += kSocketRead)
            onRead(wire.data() + at, std::min(kSocketRead, end - at));
    }
};

const Stream& StreamOf(size_t size) {
    static std::map<size_t, Stream> cache;
    auto [it, made] = cache.try_emplace(size);
    Stream& stream = it->second;
    if (!made) return stream;
    LZ4F_preferences_t prefs;
    std::memset(&prefs, 0, sizeof(prefs));
    prefs.frameInfo.blockSizeID = LZ4F_max64KB;
    prefs.frameInfo.blockMode = LZ4F_blockLinked;
    LZ4F_cctx* lz4 = nullptr;
    LZ4F_createCompressionContext(&lz4, LZ4F_VERSION);
    std::vector<uint8_t>& wire = stream.wire;
    auto put = [&](auto&& op, size_t bound) {
        const size_t at = wire.size();
        wire.resize(at + bound);
        wire.resize(at + op(wire.data() + at, bound));
    };
    put([&](uint8_t* to, size_t room) { return LZ4F_compressBegin(lz4, to, room, &prefs); }, LZ4F_HEADER_SIZE_MAX);
    std::vector<uint8_t> payload(size);
    std::vector<uint8_t> burst;
    for (int i = 0; i < kRounds * kPackets; ++i) {
        for (size_t j = 0; j < size; ++j) payload[j] = static_cast<uint8_t>((i * 31 + j * 7) & 0xFF);
        netframe::AppendFrames(static_cast<uint16_t>(100 + i % 500), payload.data(), size, burst);
        if (i % kBurst == kBurst - 1) {
            if (i < kPackets) stream.plainBytesPerRound += burst.size();
            put([&](uint8_t* to, size_t room) { return LZ4F_compressUpdate(lz4, to, room, burst.data(), burst.size(), nullptr); },
                LZ4F_compressBound(burst.size(), &prefs));
            put([&](uint8_t* to, size_t room) { return LZ4F_flush(lz4, to, room, nullptr); }, LZ4F_compressBound(0, &prefs));
            burst.clear();
        }
        if (i % kPackets == kPackets - 1) stream.roundEnd.push_back(wire.size());
    }
    // The frame ends with the last round, so the stream can start over with the same bytes: the
    // decoder takes the next frame as it took the first.
    put([&](uint8_t* to, size_t room) { return LZ4F_compressEnd(lz4, to, room, nullptr); }, LZ4F_compressBound(0, &prefs));
    stream.roundEnd.back() = wire.size();
    LZ4F_freeCompressionContext(lz4);
    return stream;
}

// Each run's iterations and the seconds of its median round, by benchmark and argument, for
// BM_ReceivePathRatio. The runs with the most iterations are the repetitions; the others are
// the library's first estimates of the iteration count.
std::map<std::pair<std::string, int64_t>, std::vector<std::pair<int64_t, double>>>& Runs() {
    static std::map<std::pair<std::string, int64_t>, std::vector<std::pair<int64_t, double>>> runs;
    return runs;
}

double Median(const std::vector<double>& sorted) {
    const size_t n = sorted.size();
    return n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
}

// The timed rounds, `round(r)` for each iteration, after an untimed first pass over the stream.
template <class Round> void RunRounds(benchmark::State& state, const char* name, const Stream& stream, Round&& round) {
    for (int r = 0; r < kRounds; ++r) round(r);
    std::vector<double> rounds;  // each timed round's seconds
    rounds.reserve(static_cast<size_t>(state.max_iterations));
    int64_t allocations = 0;
    int r = 0;
    for (auto _ : state) {
        const int64_t before = benchalloc::Count();
        const auto start = std::chrono::steady_clock::now();
        round(r);
        const auto end = std::chrono::steady_clock::now();
        allocations += benchalloc::Count() - before;
        rounds.push_back(std::chrono::duration<double>(end - start).count());
        r = (r + 1) % kRounds;
    }
    const auto iterations = static_cast<int64_t>(state.iterations());
    std::sort(rounds.begin(), rounds.end());
    const double median = Median(rounds);
    Runs()[{name, state.range(0)}].emplace_back(iterations, median);
    state.counters["median_ns_per_packet"] = median * 1e9 / kPackets;
    const auto packets = static_cast<double>(iterations) * kPackets;
    state.SetItemsProcessed(iterations * kPackets);
    state.SetBytesProcessed(iterations * static_cast<int64_t>(stream.plainBytesPerRound));
    state.counters["per_packet"] = benchmark::Counter(packets, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_packet"] = static_cast<double>(allocations) / packets;
}

// The median rounds' seconds of the repetitions of `name` at `size` (the runs with the most
// iterations), sorted.
std::vector<double> Repetitions(const std::string& name, int64_t size) {
    std::vector<double> out;
    auto it = Runs().find({name, size});
    if (it == Runs().end()) return out;
    int64_t most = 0;
    for (const auto& [iterations, seconds] : it->second) most = std::max(most, iterations);
    for (const auto& [iterations, seconds] : it->second)
        if (iterations == most) out.push_back(seconds);
    std::sort(out.begin(), out.end());
    return out;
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
    // The session's side of a connection, without the socket; the I/O side as
    // KConnection's receive loop runs it.
    KConnection::Callbacks connection = session.BeginConnection();
    connection.onConnected();
    session.Update();
    ReceivePipeline rx;
    PacketBatch batch;
    auto round = [&](int r) {
        stream.ForEachRead(r, [&](const uint8_t* data, size_t size) {
            rx.Feed(data, size, batch);
            if (!batch.Empty()) connection.onPackets(batch);
            batch.Recycle();
        });
        session.Update();  // the frame's drain: the whole round
    };
    RunRounds(state, "path", stream, round);
    const int64_t expected = (static_cast<int64_t>(state.iterations()) + kRounds) * kPackets * state.range(0);
    if (handled != expected) state.SkipWithError("not every packet reached its handler");
}

void BM_PlainLz4fDecompress(benchmark::State& state) {
    const Stream& stream = StreamOf(static_cast<size_t>(state.range(0)));
    std::vector<uint8_t> out(64 * 1024);
    LZ4F_dctx* ctx = nullptr;
    LZ4F_createDecompressionContext(&ctx, LZ4F_VERSION);
    auto round = [&](int r) {
        stream.ForEachRead(r, [&](const uint8_t* src, size_t left) {
            for (;;) {
                size_t in = left, produced = out.size();
                LZ4F_decompress(ctx, out.data(), &produced, src, &in, nullptr);
                src += in;
                left -= in;
                benchmark::DoNotOptimize(out.data());
                if (left == 0 && produced < out.size()) break;
            }
        });
    };
    RunRounds(state, "plain", stream, round);
    LZ4F_freeDecompressionContext(ctx);
}

// The ratios of the runs above (registered last, so it runs after them).
void BM_ReceivePathRatio(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Runs().size());
    for (int64_t size : {64, 1024}) {
        const std::vector<double> path = Repetitions("path", size), plain = Repetitions("plain", size);
        if (path.empty() || plain.empty()) continue;
        const std::string n = std::to_string(size);
        state.counters["ratio_" + n] = Median(path) / Median(plain);
        state.counters["spread_" + n] = (path.back() / path.front() - 1) * 100;
    }
    if (state.counters.empty()) state.SkipWithError("BM_ReceivePath and BM_PlainLz4fDecompress must run first");
}

} // namespace

BENCHMARK(BM_ReceivePath)->Arg(64)->Arg(1024);
BENCHMARK(BM_PlainLz4fDecompress)->Arg(64)->Arg(1024);
BENCHMARK(BM_ReceivePathRatio)->Iterations(1);
