// A raw DEFLATE stream (no zlib or gzip header) inflated piece by piece into the caller's
// memory, with a bound on the bytes it may inflate to.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

struct z_stream_s;

class RawInflater {
public:
    // Inflates `input` (which must outlive the inflater) to at most `maxBytes` bytes.
    RawInflater(std::span<const uint8_t> input, size_t maxBytes);
    ~RawInflater();
    RawInflater(const RawInflater&) = delete;
    RawInflater& operator=(const RawInflater&) = delete;

    // Inflates the next bytes into out[0, room); the bytes written, fewer than `room` only
    // when the stream has ended. Throws InflateError when the stream is damaged, when the
    // input ends inside it or when it inflates beyond the bound; once it has thrown, every
    // later call throws the same error again. Bytes after the end of the stream are ignored.
    size_t Inflate(uint8_t* out, size_t room);

    // The end of the stream has been inflated.
    bool Finished() const { return mFinished; }
    // The bytes inflated so far.
    size_t Total() const { return mTotal; }

private:
    [[noreturn]] void Fail(std::string error);

    std::unique_ptr<z_stream_s> mStream;
    std::span<const uint8_t> mInput;
    size_t mConsumed = 0;
    size_t mTotal = 0;
    size_t mMaxBytes;
    bool mFinished = false;
    std::string mError;  // the error thrown, once one has been
};
