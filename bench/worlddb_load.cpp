// Loading a full worlddb.bin (every table of the client's list, rows of varied sizes, over
// 200 MB inflated) through the real loader on 1 and on 8 workers, next to a one-thread raw
// inflate of the same blocks. The file is written once by the fixture generator
// (tests/fixtures/gen_worlddb.py full --rows) into the build folder.
//
// Counters of BM_Load: inflate_ratio = load time / one-thread raw inflate time of the same
// blocks. BM_LoadMemory (counting every allocation, so not timed for speed):
// peak_ratio = the heap peak during the load above the heap before it / the inflated bytes,
// tables_ratio = the heap the loaded tables keep / the inflated bytes, allocations_M = the
// allocations of one load, in millions.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/GameTools.h"
#include "data/DBLoader.h"
#include "data/DBMgr.h"
#include "data/DBTableIndexReader.h"
#include "data/DataManager.h"
#include "data/GenericBinaryHelper.h"
#include "data/TableBlock.h"

// ---- heap accounting: every allocation carries its size in front of it

namespace {

constexpr size_t kHeader = alignof(std::max_align_t);
std::atomic<bool> gCounting{false};
std::atomic<int64_t> gLive{0};
std::atomic<int64_t> gPeak{0};
std::atomic<int64_t> gAllocations{0};

void* Allocate(size_t size) {
    void* block = std::malloc(size + kHeader);
    if (!block) throw std::bad_alloc();
    *static_cast<size_t*>(block) = size;
    if (gCounting.load(std::memory_order_relaxed)) {
        gAllocations.fetch_add(1, std::memory_order_relaxed);
        int64_t live = gLive.fetch_add(static_cast<int64_t>(size), std::memory_order_relaxed) + static_cast<int64_t>(size);
        int64_t peak = gPeak.load(std::memory_order_relaxed);
        while (live > peak && !gPeak.compare_exchange_weak(peak, live, std::memory_order_relaxed)) {
        }
    }
    return static_cast<char*>(block) + kHeader;
}

void Release(void* p) {
    if (!p) return;
    void* block = static_cast<char*>(p) - kHeader;
    if (gCounting.load(std::memory_order_relaxed))
        gLive.fetch_sub(static_cast<int64_t>(*static_cast<size_t*>(block)), std::memory_order_relaxed);
    std::free(block);
}

} // namespace

void* operator new(size_t size) { return Allocate(size); }
void* operator new[](size_t size) { return Allocate(size); }
void operator delete(void* p) noexcept { Release(p); }
void operator delete[](void* p) noexcept { Release(p); }
void operator delete(void* p, size_t) noexcept { Release(p); }
void operator delete[](void* p, size_t) noexcept { Release(p); }

namespace {

// ---- the file

constexpr int kRowsPerTable = 6500;  // about 200 MB inflated

struct Block {
    std::span<const uint8_t> deflated;
    size_t inflatedSize = 0;
};

struct BenchFile {
    std::shared_ptr<const std::vector<uint8_t>> bytes;
    std::vector<Block> blocks;
    size_t inflatedBytes = 0;
    double rawInflateSeconds = 0;  // one thread, best of three
};

std::vector<uint8_t> ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void Generate(const std::string& out) {
    std::string src = CLIENT_SOURCE_DIR;
    std::string cmd = "/usr/bin/python3 " + src + "/tests/fixtures/gen_worlddb.py";
    std::vector<std::string> layouts;
    for (const auto& e : std::filesystem::directory_iterator(src + "/tests/fixtures/layouts"))
        if (e.path().extension() == ".layout") layouts.push_back(e.path().string());
    std::sort(layouts.begin(), layouts.end());
    for (const std::string& layout : layouts) cmd += " --layout " + layout;
    cmd += " full --fields " + src + "/tests/data/dbmgr_fields.txt --rows " + std::to_string(kRowsPerTable) +
           " --out " + out + ".part";
    // Its report line goes to standard error: standard output is the benchmark's own (JSON with
    // --benchmark_format=json).
    cmd += " 1>&2";
    if (std::system(cmd.c_str()) != 0) throw std::runtime_error("the generator failed: " + cmd);
    std::filesystem::rename(out + ".part", out);
}

// Inflates `block` into `out` (sized to hold it); the inflated size.
size_t InflateInto(std::span<const uint8_t> block, std::vector<uint8_t>& out) {
    z_stream zs{};
    if (inflateInit2(&zs, -15) != Z_OK) throw std::runtime_error("inflateInit2");
    zs.next_in = const_cast<Bytef*>(block.data());
    zs.avail_in = static_cast<uInt>(block.size());
    zs.next_out = out.data();
    zs.avail_out = static_cast<uInt>(out.size());
    int rc = inflate(&zs, Z_FINISH);
    size_t size = out.size() - zs.avail_out;
    inflateEnd(&zs);
    if (rc != Z_STREAM_END) throw std::runtime_error("a block does not inflate");
    return size;
}

const BenchFile& File() {
    static const BenchFile file = [] {
        BenchFile f;
        std::string path = std::string(CLIENT_BINARY_DIR) + "/bench/worlddb_bench_" + std::to_string(kRowsPerTable) + ".bin";
        if (!std::filesystem::exists(path)) Generate(path);
        f.bytes = std::make_shared<const std::vector<uint8_t>>(ReadAll(path));
        DBTableIndexReader reader(*f.bytes);
        DBTableIndexMap index = reader.ReadAllDBTableIndex();
        size_t largest = 0;
        for (const auto& [name, entry] : index) {
            Block b;
            b.deflated = std::span<const uint8_t>(*f.bytes).subspan(reader.Position() + entry.dataOffset, entry.dataLength);
            b.inflatedSize = TableBlock::InflateRaw(b.deflated, SIZE_MAX - 1).size();
            largest = std::max(largest, b.inflatedSize);
            f.inflatedBytes += b.inflatedSize;
            f.blocks.push_back(b);
        }
        std::vector<uint8_t> out(largest);
        f.rawInflateSeconds = 1e9;
        for (int i = 0; i < 3; ++i) {
            auto t0 = std::chrono::steady_clock::now();
            for (const Block& b : f.blocks) InflateInto(b.deflated, out);
            f.rawInflateSeconds = std::min(f.rawInflateSeconds,
                                           std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        }
        GenericBinaryHelper::DoInit();
        DataManager::CreateInstance();
        return f;
    }();
    return file;
}

// One load of the file into a fresh DBMgr through DBLoader::Run; false when it failed.
bool LoadOnce(const BenchFile& file, int workers, std::unique_ptr<DBMgr>& db) {
    DataManager& data = DataManager::Instance();
    DBLoadPlan plan;
    plan.tables = db->Tables();
    DBLoader::Run(plan, file.bytes, workers);
    GameTools::ClearAsyncTasks();
    return data.IsLoadFinished() && !data.IsLoadFailed();
}

// ---- the benchmarks

void BM_RawInflate(benchmark::State& state) {
    const BenchFile& file = File();
    size_t largest = 0;
    for (const Block& b : file.blocks) largest = std::max(largest, b.inflatedSize);
    std::vector<uint8_t> out(largest);
    for (auto _ : state)
        for (const Block& b : file.blocks) benchmark::DoNotOptimize(InflateInto(b.deflated, out));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * file.inflatedBytes));
    state.counters["inflated_MB"] = static_cast<double>(file.inflatedBytes) / 1e6;
}

void BM_Load(benchmark::State& state) {
    const BenchFile& file = File();
    int workers = static_cast<int>(state.range(0));
    double seconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto db = std::make_unique<DBMgr>();
        state.ResumeTiming();
        auto t0 = std::chrono::steady_clock::now();
        bool ok = LoadOnce(file, workers, db);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        state.PauseTiming();
        db.reset();
        state.ResumeTiming();
        if (!ok) {
            state.SkipWithError(DataManager::Instance().FirstFailure().c_str());
            break;
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * file.inflatedBytes));
    state.counters["inflate_ratio"] = seconds / static_cast<double>(state.iterations()) / file.rawInflateSeconds;
    state.counters["raw_inflate_s"] = file.rawInflateSeconds;
}

void BM_LoadMemory(benchmark::State& state) {
    const BenchFile& file = File();
    int workers = static_cast<int>(state.range(0));
    double peak = 0, kept = 0;
    for (auto _ : state) {
        auto db = std::make_unique<DBMgr>();
        gLive = 0;
        gPeak = 0;
        gAllocations = 0;
        gCounting = true;
        bool ok = LoadOnce(file, workers, db);
        int64_t after = gLive.load();
        int64_t top = gPeak.load();
        db.reset();
        gCounting = false;
        if (!ok) {
            state.SkipWithError(DataManager::Instance().FirstFailure().c_str());
            break;
        }
        peak = static_cast<double>(top) / static_cast<double>(file.inflatedBytes);
        kept = static_cast<double>(after) / static_cast<double>(file.inflatedBytes);
    }
    state.counters["peak_ratio"] = peak;
    state.counters["tables_ratio"] = kept;
    state.counters["allocations_M"] = static_cast<double>(gAllocations.load()) / 1e6;
}

} // namespace

BENCHMARK(BM_RawInflate)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Load)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_LoadMemory)->Arg(8)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
