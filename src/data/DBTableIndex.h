// One entry of the table index at the head of worlddb.bin.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

struct DBTableIndex {
    std::string tblName;
    // The block's compressed length (a 7-bit encoded integer in the file: up to 2^32 - 1).
    uint32_t dataLength = 0;
    // The block's start relative to the first byte after the index end; the sum of the
    // earlier lengths, so it is kept in 64 bits.
    uint64_t dataOffset = 0;
};

using DBTableIndexMap = std::unordered_map<std::string, DBTableIndex>;
