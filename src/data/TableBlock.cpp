/*
 * Finds a table's compressed bytes, inflates raw DEFLATE data, and passes failures on as reports
 * or exceptions. Find returns a view into the caller's data, which must outlive the result, while
 * InflateRaw returns an array of its own. Neither keeps state between calls.
 */
#include "data/TableBlock.h"

#include <memory>

#include "data/DataErrors.h"
#include "data/DataManager.h"
#include "data/RawInflater.h"

std::optional<std::span<const uint8_t>> TableBlock::Find(const DBTableIndexMap& index, const std::string& name,
                                                         std::span<const uint8_t> data, uint64_t offset) {
    auto it = index.find(name);
    if (it == index.end()) return std::nullopt;
    const DBTableIndex& entry = it->second;
    // Every term is below 2^33, so the sum cannot wrap in 64 bits.
    uint64_t start = offset + entry.dataOffset;
    uint64_t end = start + entry.dataLength;
    // Must come before subspan, which has undefined behaviour when out of range. Offset 100,
    // dataOffset 20 and length 30 span 120 to 150: a 150-byte file passes, a 149-byte one throws.
    if (offset > data.size() || end > data.size() || start > end)
        throw TableDataError("table block out of the file: offset=" + std::to_string(start) +
                             ",length=" + std::to_string(entry.dataLength) + ",file=" + std::to_string(data.size()));
    return data.subspan(static_cast<size_t>(start), entry.dataLength);
}

std::vector<uint8_t> TableBlock::InflateRaw(std::span<const uint8_t> input, size_t maxBytes) {
    constexpr size_t kChunk = 256 * 1024;
    RawInflater inflater(input, maxBytes);
    // The output goes to chunks first and then once into an array of its exact size: no
    // array is grown, zero-filled or copied more than once.
    struct Chunk {
        std::unique_ptr<uint8_t[]> bytes;
        size_t size;
    };
    std::vector<Chunk> chunks;
    while (!inflater.Finished()) {
        // These bytes start uninitialised, so the size that Inflate returns is kept and only that
        // many are copied out below.
        auto bytes = std::make_unique_for_overwrite<uint8_t[]>(kChunk);
        size_t size = inflater.Inflate(bytes.get(), kChunk);
        chunks.push_back({std::move(bytes), size});
    }
    std::vector<uint8_t> out;
    out.reserve(inflater.Total());
    for (const Chunk& chunk : chunks) out.insert(out.end(), chunk.bytes.get(), chunk.bytes.get() + chunk.size);
    return out;
}

void TableBlock::ReportLoadFailure(const char* name, const std::exception& error) {
    DataManager::Instance().OnLoadFailed(std::string("load db error ! table name: ") + name, error);
}

void TableBlock::ThrowRepeatedKey(uint64_t key) { throw TableDataError("repeated key " + std::to_string(key)); }
