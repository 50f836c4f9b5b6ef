// The index at the head of worlddb.bin: per entry a name length byte (1 to 255), the
// UTF-8 name and the block length as a 7-bit encoded integer; a 0 byte or the end of the
// file ends it. A later entry of the same name replaces the earlier one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "data/DBTableIndex.h"

class DBTableIndexReader {
public:
    explicit DBTableIndexReader(std::span<const uint8_t> file) : mFile(file) {}

    // Reads every entry. Throws TableDataError when a name or a length runs past the end.
    DBTableIndexMap ReadAllDBTableIndex();
    // Reads one entry at the current position and adds its length to `offset`; false at
    // the index end.
    bool ReadDBTableIndex(DBTableIndex& tblIdx, uint64_t& offset);
    // The position in the file; after ReadAllDBTableIndex, the first byte of the blocks.
    size_t Position() const { return mPos; }

private:
    std::span<const uint8_t> mFile;
    size_t mPos = 0;
};
