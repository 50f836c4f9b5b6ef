// Bytes in memory read as a zip archive: minizip's file functions over a byte buffer, for
// unzOpen2_64. Reading only; the bytes must outlive the archive handle.
#pragma once

#include <minizip/ioapi.h>

#include <cstdint>
#include <span>

namespace plaf {

class MinizipMemory {
public:
    explicit MinizipMemory(std::span<const uint8_t> bytes) : mBytes(bytes) {}
    MinizipMemory(const MinizipMemory&) = delete;
    MinizipMemory& operator=(const MinizipMemory&) = delete;

    // The function table; its opaque pointer is this object.
    zlib_filefunc64_def Functions();

private:
    static voidpf ZCALLBACK Open(voidpf opaque, const void* name, int mode);
    static uLong ZCALLBACK Read(voidpf opaque, voidpf stream, void* buf, uLong size);
    static uLong ZCALLBACK Write(voidpf opaque, voidpf stream, const void* buf, uLong size);
    static ZPOS64_T ZCALLBACK Tell(voidpf opaque, voidpf stream);
    static long ZCALLBACK Seek(voidpf opaque, voidpf stream, ZPOS64_T offset, int origin);
    static int ZCALLBACK Close(voidpf opaque, voidpf stream);
    static int ZCALLBACK Error(voidpf opaque, voidpf stream);

    std::span<const uint8_t> mBytes;
    uint64_t mPosition = 0;
};

} // namespace plaf
