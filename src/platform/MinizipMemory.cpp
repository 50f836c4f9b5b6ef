/*
 * Serves minizip's file callbacks from a byte span. The object is both the opaque pointer and the
 * stream: Open returns it, and Read, Tell and Seek cast it back to share one position, so opening
 * again rewinds.
 */
#include "platform/MinizipMemory.h"

#include <algorithm>
#include <cstring>

namespace plaf {

zlib_filefunc64_def MinizipMemory::Functions() {
    return zlib_filefunc64_def{Open, Read, Write, Tell, Seek, Close, Error, this};
}

voidpf ZCALLBACK MinizipMemory::Open(voidpf opaque, const void*, int) {
    auto* self = static_cast<MinizipMemory*>(opaque);
    self->mPosition = 0;
    return self;
}

uLong ZCALLBACK MinizipMemory::Read(voidpf, voidpf stream, void* buf, uLong size) {
    auto* self = static_cast<MinizipMemory*>(stream);
    // A position at the end leaves 0 bytes, and a read near it is cut short: 10 bytes, position 8
    // and size 4 give 2.
    uint64_t left = self->mPosition < self->mBytes.size() ? self->mBytes.size() - self->mPosition : 0;
    uLong n = static_cast<uLong>(std::min<uint64_t>(size, left));
    if (n > 0) std::memcpy(buf, self->mBytes.data() + self->mPosition, n);
    self->mPosition += n;
    return n;
}

uLong ZCALLBACK MinizipMemory::Write(voidpf, voidpf, const void*, uLong) { return 0; }

ZPOS64_T ZCALLBACK MinizipMemory::Tell(voidpf, voidpf stream) { return static_cast<MinizipMemory*>(stream)->mPosition; }

long ZCALLBACK MinizipMemory::Seek(voidpf, voidpf stream, ZPOS64_T offset, int origin) {
    auto* self = static_cast<MinizipMemory*>(stream);
    uint64_t base = 0;
    if (origin == ZLIB_FILEFUNC_SEEK_CUR) base = self->mPosition;
    else if (origin == ZLIB_FILEFUNC_SEEK_END) base = self->mBytes.size();
    else if (origin != ZLIB_FILEFUNC_SEEK_SET) return -1;
    uint64_t target = base + offset;  // minizip passes negative offsets wrapped to 64 bits
    // The end itself is a valid target. A move to before the first byte wraps to a huge number and
    // is refused here too.
    if (target > self->mBytes.size()) return -1;
    self->mPosition = target;
    return 0;
}

int ZCALLBACK MinizipMemory::Close(voidpf, voidpf) { return 0; }

int ZCALLBACK MinizipMemory::Error(voidpf, voidpf) { return 0; }

} // namespace plaf
