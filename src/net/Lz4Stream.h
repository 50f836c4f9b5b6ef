// The LZ4 stream of the game-server connection: each direction is one LZ4 frame for the
// life of the connection. The sender compresses every frame it sends and flushes once per
// burst; the receiver feeds every received byte to one decompression context.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

class Lz4Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Lz4CompressStream {
public:
    Lz4CompressStream();
    ~Lz4CompressStream();
    Lz4CompressStream(const Lz4CompressStream&) = delete;
    Lz4CompressStream& operator=(const Lz4CompressStream&) = delete;

    // Appends the compressed form of `size` bytes to `out` (the frame header comes first, on the
    // first call). The output may lag behind the input until the next Flush.
    void Compress(const uint8_t* data, size_t size, std::vector<uint8_t>& out);
    // Appends everything held back, so the peer can decompress all input so far.
    void Flush(std::vector<uint8_t>& out);

    // Largest output of a Compress of `size` bytes (including a pending header and held-back data).
    size_t Bound(size_t size) const;

private:
    void Begin(std::vector<uint8_t>& out);
    struct Impl;
    std::unique_ptr<Impl> mImpl;
};

class Lz4DecompressStream {
public:
    Lz4DecompressStream();
    ~Lz4DecompressStream();
    Lz4DecompressStream(const Lz4DecompressStream&) = delete;
    Lz4DecompressStream& operator=(const Lz4DecompressStream&) = delete;

    // Decompresses from `src` into `dst`, at most `dstCapacity` bytes. `srcSize` is set to the
    // input bytes consumed; returns the output bytes produced. Call again with the rest of the
    // input (or none) while output comes out. The output is not read again by later calls.
    // Throws Lz4Error on a corrupt stream.
    size_t Decompress(const uint8_t* src, size_t& srcSize, uint8_t* dst, size_t dstCapacity);
    // The same for a caller that leaves its output in place: the last 64 KiB written by the
    // calls so far stay readable where they are, unchanged, until later calls have written
    // 64 KiB more. The decoder then reads its history from there instead of keeping a copy.
    size_t DecompressInPlace(const uint8_t* src, size_t& srcSize, uint8_t* dst, size_t dstCapacity);

private:
    struct Impl;
    std::unique_ptr<Impl> mImpl;
};

// The native plug-in's operations over the streams above. Sizes in and out are byte counts;
// a negative result is an error (an output buffer too small, or a corrupt stream).
Lz4CompressStream* lz4_CompressStream_New();
int lz4_CompressStream_Compress(Lz4CompressStream* stream, const uint8_t* src, int srcSize, uint8_t* dst,
                                int dstCapacity);
int lz4_CompressStream_Flush(Lz4CompressStream* stream, uint8_t* dst, int dstCapacity);
void lz4_CompressStream_Release(Lz4CompressStream* stream);
Lz4DecompressStream* lz4_DecompressStream_New();
// `srcSize` in: the input bytes available; out: the bytes consumed.
int lz4_DecompressStream_Decompress(Lz4DecompressStream* stream, const uint8_t* src, int* srcSize, uint8_t* dst,
                                    int dstCapacity);
void lz4_DecompressStream_Release(Lz4DecompressStream* stream);
