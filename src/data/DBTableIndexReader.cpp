/*
 * Walks the index from the head of the file and turns block lengths into offsets by a running sum.
 * The reader and its cursor advance the same position, so at the end it stands on the first block
 * byte, the base for those offsets. A name or length cut short throws TableDataError.
 */
#include "data/DBTableIndexReader.h"

#include <string>
#include <type_traits>

#include "app/Utils.h"
#include "data/DataErrors.h"
#include "data/Utf8.h"

namespace {

[[noreturn]] void Damaged(const char* what, size_t pos, size_t size) {
    throw TableDataError(std::string("damaged index: ") + what + " runs past the end of the file (position " +
                         std::to_string(pos) + ", file " + std::to_string(size) + ")");
}

// The 7-bit reader's view of the file bytes; running out is a damaged index.
struct IndexCursor {
    std::span<const uint8_t> file;
    size_t& pos;
    template <class T> T Read() {
        static_assert(std::is_same_v<T, uint8_t>);
        if (pos >= file.size()) Damaged("a block length", pos, file.size());
        return file[pos++];
    }
};

} // namespace

DBTableIndexMap DBTableIndexReader::ReadAllDBTableIndex() {
    DBTableIndexMap index;
    uint64_t offset = 0;
    DBTableIndex entry;
    while (ReadDBTableIndex(entry, offset)) index.insert_or_assign(entry.tblName, entry);
    return index;
}

bool DBTableIndexReader::ReadDBTableIndex(DBTableIndex& tblIdx, uint64_t& offset) {
    if (mPos >= mFile.size()) return false;
    uint8_t nameLength = mFile[mPos++];
    if (nameLength == 0) return false;
    // Comparing with the bytes left cannot underflow, as the position never exceeds the size here.
    if (nameLength > mFile.size() - mPos) Damaged("a table name", mPos, mFile.size());
    tblIdx.tblName = utf8::Sanitize(
        std::string_view(reinterpret_cast<const char*>(mFile.data() + mPos), nameLength));
    mPos += nameLength;

    IndexCursor cursor{mFile, mPos};
    uint32_t length = Utils::ReadFromBuffer7BitEncodedInt(cursor);

    tblIdx.dataLength = length;
    tblIdx.dataOffset = offset;
    // Lengths 10 and 20 give offsets 0 and 10 and leave 30 for the next entry.
    offset += length;
    return true;
}
