// Locating and inflating one table's block of worlddb.bin.
#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "data/DBTableIndex.h"

class TableBlock {
public:
    // The largest inflated block accepted; a larger one fails its table. Tests lower it.
    static inline size_t MaxInflatedBytes = size_t{256} << 20;

    // The deflated block of table `name`: none when the index has no such entry. Throws
    // TableDataError when the block lies outside `data`. `offset` is where the blocks begin
    // in `data` (the first byte after the index end).
    static std::optional<std::span<const uint8_t>> Find(const DBTableIndexMap& index, const std::string& name,
                                                        std::span<const uint8_t> data, uint64_t offset);

    // Inflates raw DEFLATE data (no zlib or gzip header), in chunks, up to `maxBytes`.
    // Throws InflateError when it is not a complete stream or inflates beyond `maxBytes`.
    static std::vector<uint8_t> InflateRaw(std::span<const uint8_t> input, size_t maxBytes);

    // Reports the failure of table `name` as a load failure:
    // "load db error ! table name: <name>" with the error.
    static void ReportLoadFailure(const char* name, const std::exception& error);

    // Throws TableDataError "repeated key <key>": a table's rows hold that key twice.
    [[noreturn]] static void ThrowRepeatedKey(uint64_t key);
};
