#include "data/TableBlock.h"

#include <algorithm>
#include <climits>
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
    constexpr size_t kChunk = 64 * 1024;
    z_stream zs{};
    if (inflateInit2(&zs, -15) != Z_OK) throw InflateError("inflate error: cannot start the decoder");
    struct End {
        z_stream* zs;
        ~End() { inflateEnd(zs); }
    } end{&zs};

    std::vector<uint8_t> out;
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
        if (out.size() > maxBytes)
            throw InflateError("inflate error: block inflates to more than " + std::to_string(maxBytes) + " bytes");
        size_t room = std::min(kChunk, maxBytes + 1 - out.size());
        size_t before = out.size();
        out.resize(before + room);
        zs.next_out = out.data() + before;
        zs.avail_out = static_cast<uInt>(room);
        rc = inflate(&zs, Z_NO_FLUSH);
        out.resize(before + (room - zs.avail_out));
        if (rc == Z_STREAM_END) {
            if (out.size() > maxBytes)
                throw InflateError("inflate error: block inflates to more than " + std::to_string(maxBytes) +
                                   " bytes");
            break;
        }
        if (rc == Z_BUF_ERROR && zs.avail_in == 0 && consumed == input.size())
            throw InflateError("inflate error: the block ends inside the stream");
        if (rc != Z_OK && rc != Z_BUF_ERROR)
            throw InflateError(std::string("inflate error: ") + (zs.msg ? zs.msg : "damaged stream"));
    }
    return out;
}

void TableBlock::ReportLoadFailure(const char* name, const std::exception& error) {
    DataManager::Instance().OnLoadFailed(std::string("load db error ! table name: ") + name, error);
}
