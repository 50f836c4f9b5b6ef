/*
 * Drives zlib's streaming decoder so that a raw DEFLATE block can be drawn in pieces of whatever
 * size the caller asks for. The decoder state, the input position and the running total live in
 * the object, so each call resumes where the last one stopped. Errors go through Fail, whose
 * stored text makes a failed inflater stay failed.
 */
#include "data/RawInflater.h"

#include <algorithm>
#include <climits>
#include <zlib.h>

#include "data/DataErrors.h"

RawInflater::RawInflater(std::span<const uint8_t> input, size_t maxBytes)
    : mStream(std::make_unique<z_stream>()), mInput(input), mMaxBytes(maxBytes) {
    // Negative window bits make zlib expect bare DEFLATE data without header or checksum; 15 is
    // the largest window, 32 KB.
    if (inflateInit2(mStream.get(), -15) != Z_OK) {
        mStream.reset();
        Fail("inflate error: cannot start the decoder");
    }
}

RawInflater::~RawInflater() {
    if (mStream) inflateEnd(mStream.get());
}

void RawInflater::Fail(std::string error) {
    mError = std::move(error);
    throw InflateError(mError);
}

size_t RawInflater::Inflate(uint8_t* out, size_t room) {
    if (!mError.empty()) throw InflateError(mError);
    z_stream& zs = *mStream;
    auto tooLarge = [this] { Fail("inflate error: block inflates to more than " + std::to_string(mMaxBytes) + " bytes"); };
    size_t produced = 0;
    while (produced < room && !mFinished) {
        // zlib counts input in a 32-bit uInt, so larger inputs are handed over in slices.
        if (zs.avail_in == 0) {
            size_t n = std::min<size_t>(mInput.size() - mConsumed, UINT_MAX);
            zs.next_in = const_cast<Bytef*>(mInput.data() + mConsumed);
            zs.avail_in = static_cast<uInt>(n);
            mConsumed += n;
        }
        // One byte beyond the bound is room enough to tell a stream of exactly the bound
        // from a larger one.
        size_t step = std::min<size_t>({room - produced, mMaxBytes + 1 - mTotal, UINT_MAX});
        zs.next_out = out + produced;
        zs.avail_out = static_cast<uInt>(step);
        int rc = inflate(&zs, Z_NO_FLUSH);
        size_t got = step - zs.avail_out;
        produced += got;
        mTotal += got;
        if (rc == Z_STREAM_END) {
            // With a bound of 100, a 101st byte brings mTotal to 101 and fails, while a stream of
            // exactly 100 ends here normally.
            if (mTotal > mMaxBytes) tooLarge();
            mFinished = true;
            break;
        }
        if (rc == Z_BUF_ERROR && zs.avail_in == 0 && mConsumed == mInput.size())
            Fail("inflate error: the block ends inside the stream");
        // Z_BUF_ERROR with input still to come only means no progress was possible, so the loop
        // goes on.
        if (rc != Z_OK && rc != Z_BUF_ERROR) Fail(std::string("inflate error: ") + (zs.msg ? zs.msg : "damaged stream"));
        if (mTotal > mMaxBytes) tooLarge();
    }
    return produced;
}
