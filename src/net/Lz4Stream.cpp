/*
 * Keeps one LZ4 frame open per stream object, so later data can refer back to earlier data and
 * calls must follow stream order. On the compressing side, output is appended to the caller's
 * vector: the vector grows by a worst-case bound, LZ4 writes into it, and it is trimmed to the
 * real size. On the decompressing side, both entry points share one routine and differ only in who
 * keeps the history. The plain functions at the end wrap these classes for callers holding raw
 * pointers, turning Lz4Error into -1 or null.
 */
#include "net/Lz4Stream.h"

#include <lz4frame.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace {

// Zeroing first leaves every other setting at its LZ4 default. That includes autoFlush off, which
// is why input can stay inside the context until Flush.
LZ4F_preferences_t Preferences() {
    LZ4F_preferences_t prefs;
    std::memset(&prefs, 0, sizeof(prefs));
    prefs.frameInfo.blockSizeID = LZ4F_max64KB;
    prefs.frameInfo.blockMode = LZ4F_blockLinked;
    return prefs;
}

// LZ4F returns sizes and errors in the same size_t, so a result must pass through here before it
// is used as a length.
size_t Check(size_t code, const char* what) {
    if (LZ4F_isError(code)) throw Lz4Error(std::string(what) + ": " + LZ4F_getErrorName(code));
    return code;
}

} // namespace

struct Lz4CompressStream::Impl {
    LZ4F_cctx* ctx = nullptr;
    LZ4F_preferences_t prefs = Preferences();
    bool begun = false;
};

Lz4CompressStream::Lz4CompressStream() : mImpl(std::make_unique<Impl>()) {
    if (LZ4F_isError(LZ4F_createCompressionContext(&mImpl->ctx, LZ4F_VERSION)))
        throw Lz4Error("LZ4 compression context could not be created");
}

// No end mark is written for the frame, and input not yet flushed is dropped with the context.
Lz4CompressStream::~Lz4CompressStream() { LZ4F_freeCompressionContext(mImpl->ctx); }

// The bound assumes LZ4's internal 64 KiB block buffer is nearly full, whatever it really holds.
// Even 10 bytes of input therefore need room for over 64 KiB.
size_t Lz4CompressStream::Bound(size_t size) const {
    return LZ4F_compressBound(size, &mImpl->prefs) + (mImpl->begun ? 0 : LZ4F_HEADER_SIZE_MAX);
}

void Lz4CompressStream::Begin(std::vector<uint8_t>& out) {
    if (mImpl->begun) return;
    size_t at = out.size();
    // With 10 bytes already in `out`, it grows to 29 (the header maximum is 19), and the 7-byte
    // header these preferences give trims it to 17.
    out.resize(at + LZ4F_HEADER_SIZE_MAX);
    size_t n = Check(LZ4F_compressBegin(mImpl->ctx, out.data() + at, LZ4F_HEADER_SIZE_MAX, &mImpl->prefs),
                     "LZ4 frame header");
    out.resize(at + n);
    mImpl->begun = true;
}

void Lz4CompressStream::Compress(const uint8_t* data, size_t size, std::vector<uint8_t>& out) {
    Begin(out);
    if (size == 0) return;
    size_t at = out.size();
    size_t bound = LZ4F_compressBound(size, &mImpl->prefs);
    out.resize(at + bound);
    size_t n = Check(LZ4F_compressUpdate(mImpl->ctx, out.data() + at, bound, data, size, nullptr), "LZ4 compress");
    // `n` may be 0 when LZ4 only buffered the input; `out` then returns to its former length.
    out.resize(at + n);
}

void Lz4CompressStream::Flush(std::vector<uint8_t>& out) {
    Begin(out);
    size_t at = out.size();
    size_t bound = LZ4F_compressBound(0, &mImpl->prefs);
    out.resize(at + bound);
    size_t n = Check(LZ4F_flush(mImpl->ctx, out.data() + at, bound, nullptr), "LZ4 flush");
    out.resize(at + n);
}

struct Lz4DecompressStream::Impl {
    LZ4F_dctx* ctx = nullptr;

    size_t Run(const uint8_t* src, size_t& srcSize, uint8_t* dst, size_t dstCapacity,
               const LZ4F_decompressOptions_t* options);
};

Lz4DecompressStream::Lz4DecompressStream() : mImpl(std::make_unique<Impl>()) {
    if (LZ4F_isError(LZ4F_createDecompressionContext(&mImpl->ctx, LZ4F_VERSION)))
        throw Lz4Error("LZ4 decompression context could not be created");
}

Lz4DecompressStream::~Lz4DecompressStream() { LZ4F_freeDecompressionContext(mImpl->ctx); }

size_t Lz4DecompressStream::Decompress(const uint8_t* src, size_t& srcSize, uint8_t* dst, size_t dstCapacity) {
    // No options: the decoder keeps the history it needs itself and never reads `dst` again,
    // so the caller may move or hand on what it wrote.
    return mImpl->Run(src, srcSize, dst, dstCapacity, nullptr);
}

size_t Lz4DecompressStream::DecompressInPlace(const uint8_t* src, size_t& srcSize, uint8_t* dst,
                                              size_t dstCapacity) {
    LZ4F_decompressOptions_t options;
    std::memset(&options, 0, sizeof(options));
    options.stableDst = 1;
    return mImpl->Run(src, srcSize, dst, dstCapacity, &options);
}

size_t Lz4DecompressStream::Impl::Run(const uint8_t* src, size_t& srcSize, uint8_t* dst, size_t dstCapacity,
                                      const LZ4F_decompressOptions_t* options) {
    // In: the room in `dst`; out: the bytes written. LZ4F_decompress itself returns a hint about
    // the next input size, not an output count.
    size_t produced = dstCapacity;
    size_t code = LZ4F_decompress(ctx, dst, &produced, src, &srcSize, options);
    if (LZ4F_isError(code)) {
        // The context cannot go on after an error; start clean so a caller that keeps it fails again.
        LZ4F_resetDecompressionContext(ctx);
        throw Lz4Error(std::string("LZ4 decompress: ") + LZ4F_getErrorName(code));
    }
    return produced;
}

// --- the plug-in operations ---

Lz4CompressStream* lz4_CompressStream_New() {
    try {
        return new Lz4CompressStream();
    } catch (const Lz4Error&) {
        return nullptr;
    }
}

namespace {
// By the time the size is checked, `op` has already advanced the stream, so a -1 here loses that
// output. Callers compare Bound with the capacity first.
template <class Op> int IntoBuffer(Op op, uint8_t* dst, int dstCapacity) {
    try {
        std::vector<uint8_t> out;
        op(out);
        if (dstCapacity < 0 || out.size() > static_cast<size_t>(dstCapacity)) return -1;
        if (!out.empty()) std::memcpy(dst, out.data(), out.size());
        return static_cast<int>(out.size());
    } catch (const Lz4Error&) {
        return -1;
    }
}
} // namespace

int lz4_CompressStream_Compress(Lz4CompressStream* stream, const uint8_t* src, int srcSize, uint8_t* dst,
                                int dstCapacity) {
    if (!stream || srcSize < 0) return -1;
    // The stream cannot take input back, so refuse before compressing when the output may not fit.
    if (stream->Bound(static_cast<size_t>(srcSize)) > static_cast<size_t>(std::max(dstCapacity, 0))) return -1;
    return IntoBuffer([&](std::vector<uint8_t>& out) { stream->Compress(src, static_cast<size_t>(srcSize), out); },
                      dst, dstCapacity);
}

int lz4_CompressStream_Flush(Lz4CompressStream* stream, uint8_t* dst, int dstCapacity) {
    // A negative capacity is clamped to 0, since casting -1 to size_t would make it look enormous.
    if (!stream || stream->Bound(0) > static_cast<size_t>(std::max(dstCapacity, 0))) return -1;
    return IntoBuffer([&](std::vector<uint8_t>& out) { stream->Flush(out); }, dst, dstCapacity);
}

void lz4_CompressStream_Release(Lz4CompressStream* stream) { delete stream; }

Lz4DecompressStream* lz4_DecompressStream_New() {
    try {
        return new Lz4DecompressStream();
    } catch (const Lz4Error&) {
        return nullptr;
    }
}

// Rejected arguments leave `*srcSize` as it was, while a corrupt stream sets it to 0. Both counts
// fit an int because neither can exceed the int passed in.
int lz4_DecompressStream_Decompress(Lz4DecompressStream* stream, const uint8_t* src, int* srcSize, uint8_t* dst,
                                    int dstCapacity) {
    if (!stream || !srcSize || *srcSize < 0 || dstCapacity < 0) return -1;
    try {
        size_t in = static_cast<size_t>(*srcSize);
        size_t out = stream->Decompress(src, in, dst, static_cast<size_t>(dstCapacity));
        *srcSize = static_cast<int>(in);
        return static_cast<int>(out);
    } catch (const Lz4Error&) {
        *srcSize = 0;
        return -1;
    }
}

void lz4_DecompressStream_Release(Lz4DecompressStream* stream) { delete stream; }
