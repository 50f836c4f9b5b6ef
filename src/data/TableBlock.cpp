#include "data/TableBlock.h"

#include <algorithm>
#include <climits>
#include <memory>
#include <zlib.h>

#include "data/DataErrors.h"
#include "data/DataManager.h"

std::optional<std::vector<uint8_t>> TableBlock::Read(const DBTableIndexMap& index, const std::string& name,
                                                     std::span<const uint8_t> data, uint64_t offset) {
    auto it = index.find(name);
    if (it == index.end()) return std::nullopt;
    const DBTableIndex& entry = it->second;
    // Every term is below 2^33, so the sum cannot wrap in 64 bits.
    uint64_t start = offset + entry.dataOffset;
    uint64_t end = start + entry.dataLength;
    if (offset > data.size() || end > data.size() || start > end)
        throw TableDataError("table block out of the file: offset=" + std::to_string(start) +
                             ",length=" + std::to_string(entry.dataLength) + ",file=" + std::to_string(data.size()));
    // The rows are read through a NetBuffer, whose positions are int.
    return InflateRaw(data.subspan(static_cast<size_t>(start), entry.dataLength),
                      std::min<size_t>(MaxInflatedBytes, INT_MAX));
}

std::vector<uint8_t> TableBlock::InflateRaw(std::span<const uint8_t> input, size_t maxBytes) {
    constexpr size_t kChunk = 256 * 1024;
    z_stream zs{};
    if (inflateInit2(&zs, -15) != Z_OK) throw InflateError("inflate error: cannot start the decoder");
    struct End {
        z_stream* zs;
        ~End() { inflateEnd(zs); }
    } end{&zs};

    // The output goes to chunks first and then once into an array of its exact size: no
    // array is grown, zero-filled or copied more than once.
    struct Chunk {
        std::unique_ptr<uint8_t[]> bytes;
        size_t size;
    };
    std::vector<Chunk> chunks;
    size_t total = 0;
    size_t consumed = 0;
    int rc = Z_OK;
    while (rc != Z_STREAM_END) {
        if (zs.avail_in == 0) {
            size_t n = std::min<size_t>(input.size() - consumed, UINT_MAX);
            zs.next_in = const_cast<Bytef*>(input.data() + consumed);
            zs.avail_in = static_cast<uInt>(n);
            consumed += n;
        }
        // One byte beyond the limit is room enough to tell a block of exactly the limit
        // from a larger one.
        if (total > maxBytes)
            throw InflateError("inflate error: block inflates to more than " + std::to_string(maxBytes) + " bytes");
        if (chunks.empty() || chunks.back().size == kChunk)
            chunks.push_back({std::make_unique_for_overwrite<uint8_t[]>(kChunk), 0});
        Chunk& chunk = chunks.back();
        size_t room = std::min(kChunk - chunk.size, maxBytes + 1 - total);
        zs.next_out = chunk.bytes.get() + chunk.size;
        zs.avail_out = static_cast<uInt>(room);
        rc = inflate(&zs, Z_NO_FLUSH);
        size_t produced = room - zs.avail_out;
        chunk.size += produced;
        total += produced;
        if (rc == Z_STREAM_END) {
            if (total > maxBytes)
                throw InflateError("inflate error: block inflates to more than " + std::to_string(maxBytes) +
                                   " bytes");
            break;
        }
        if (rc == Z_BUF_ERROR && zs.avail_in == 0 && consumed == input.size())
            throw InflateError("inflate error: the block ends inside the stream");
        if (rc != Z_OK && rc != Z_BUF_ERROR)
            throw InflateError(std::string("inflate error: ") + (zs.msg ? zs.msg : "damaged stream"));
    }
    std::vector<uint8_t> out;
    out.reserve(total);
    for (const Chunk& chunk : chunks) out.insert(out.end(), chunk.bytes.get(), chunk.bytes.get() + chunk.size);
    return out;
}

void TableBlock::ReportLoadFailure(const char* name, const std::exception& error) {
    DataManager::Instance().OnLoadFailed(std::string("load db error ! table name: ") + name, error);
}

void TableBlock::ThrowRepeatedKey(uint64_t key) { throw TableDataError("repeated key " + std::to_string(key)); }
