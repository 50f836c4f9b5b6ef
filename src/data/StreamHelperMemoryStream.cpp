/*
 * Copies bytes in and out of the array at one position that reads and writes both advance.
 */
#include "data/StreamHelperMemoryStream.h"

#include <algorithm>
#include <cstring>

size_t MemoryStream::Read(uint8_t* out, size_t count) {
    size_t n = std::min(count, Remaining());
    if (n > 0) std::memcpy(out, mData.data() + mPosition, n);
    mPosition += n;
    return n;
}

void MemoryStream::ReadExact(uint8_t* out, size_t count) {
    if (count > Remaining())
        throw StreamArgumentError("Unable to read beyond the end of the stream: " + std::to_string(count) +
                                  " bytes wanted, " + std::to_string(Remaining()) + " left");
    Read(out, count);
}

void MemoryStream::Write(const uint8_t* data, size_t count) {
    if (count == 0) return;
    // The array only grows here; a write inside it overwrites. With 4 bytes held and position 6,
    // writing 2 resizes to 8.
    if (mPosition + count > mData.size()) mData.resize(mPosition + count);
    std::memcpy(mData.data() + mPosition, data, count);
    mPosition += count;
}
