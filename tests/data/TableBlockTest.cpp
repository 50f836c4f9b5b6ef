// Raw inflate of a table block: its limit (one byte beyond it is the rule) and its error texts;
// the block read a window at a time.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

#include "buffer/NetBuffer.h"
#include "data/BlockStream.h"
#include "data/DataErrors.h"
#include "data/TableBlock.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes Deflated(const Bytes& plain) {
    z_stream zs{};
    EXPECT_EQ(deflateInit2(&zs, 6, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY), Z_OK);
    Bytes out(deflateBound(&zs, plain.size()));
    zs.next_in = const_cast<Bytef*>(plain.data());
    zs.avail_in = static_cast<uInt>(plain.size());
    zs.next_out = out.data();
    zs.avail_out = static_cast<uInt>(out.size());
    EXPECT_EQ(deflate(&zs, Z_FINISH), Z_STREAM_END);
    out.resize(out.size() - zs.avail_out);
    deflateEnd(&zs);
    return out;
}

// Bytes that compress well and are not all alike.
Bytes Plain(size_t size) {
    Bytes plain(size);
    for (size_t i = 0; i < size; ++i) plain[i] = static_cast<uint8_t>((i * 7) % 251 / 3);
    return plain;
}

std::string InflateFailure(const Bytes& input, size_t maxBytes) {
    try {
        TableBlock::InflateRaw(input, maxBytes);
    } catch (const InflateError& e) {
        return e.what();
    }
    return "";
}

TEST(TableBlockInflate, InflatesUpToTheLimitAndFailsOneByteBeyond) {
    // Small and large blocks, large ones beyond the first guess of the output length.
    for (size_t size : {size_t{0}, size_t{1}, size_t{1000}, size_t{300000}, size_t{3} << 20}) {
        SCOPED_TRACE(size);
        Bytes plain = Plain(size);
        Bytes input = Deflated(plain);
        EXPECT_EQ(TableBlock::InflateRaw(input, size), plain);
        if (size == 0) continue;
        EXPECT_EQ(InflateFailure(input, size - 1),
                  "inflate error: block inflates to more than " + std::to_string(size - 1) + " bytes");
    }
}

TEST(TableBlockInflate, DamagedOrCutBlocksFailWithTheirReason) {
    Bytes input = Deflated(Plain(5000));
    Bytes cut(input.begin(), input.begin() + static_cast<std::ptrdiff_t>(input.size() / 2));
    struct Case {
        const char* what;
        Bytes input;
        std::string error;
    };
    const Case cases[] = {
        {"empty", {}, "inflate error: the block ends inside the stream"},
        {"cut in half", cut, "inflate error: the block ends inside the stream"},
        {"reserved block type", {0x07, 0x00}, "inflate error: invalid block type"},
        {"stored length check", {0x01, 0x05, 0x00, 0x00, 0x00}, "inflate error: invalid stored block lengths"},
    };
    for (const Case& c : cases) EXPECT_EQ(InflateFailure(c.input, 1 << 20), c.error) << c.what;
}

TEST(TableBlockInflate, BytesAfterTheStreamAreIgnored) {
    Bytes plain = Plain(2000);
    Bytes input = Deflated(plain);
    input.insert(input.end(), {0xde, 0xad, 0xbe, 0xef});
    EXPECT_EQ(TableBlock::InflateRaw(input, plain.size()), plain);
}

// ---- the block read a window at a time

// Records of the given lengths, each a u16 byte count and its bytes.
Bytes Records(const std::vector<size_t>& lengths) {
    Bytes out;
    for (size_t length : lengths) {
        out.push_back(static_cast<uint8_t>(length & 0xFF));
        out.push_back(static_cast<uint8_t>(length >> 8));
        for (size_t i = 0; i < length; ++i) out.push_back(static_cast<uint8_t>('a' + (out.size() + i) % 26));
    }
    return out;
}

// What a stream of `input` with a window of `window` bytes reads: the records up to its end
// or its first error (the last item, then).
std::vector<std::string> ReadRecords(const Bytes& input, size_t window, size_t maxBytes = 1 << 20) {
    size_t saved = BlockStream::WindowBytes;
    BlockStream::WindowBytes = window;
    BlockStream block(input, maxBytes);
    BlockStream::WindowBytes = saved;
    std::vector<std::string> read;
    try {
        while (!block.AtEnd()) read.push_back(block.Next([](NetBuffer& buffer) { return buffer.Read<std::string>(); }));
    } catch (const std::exception& e) {
        read.push_back(std::string("error: ") + e.what());
    }
    return read;
}

// The same records, read from the whole inflated block at once.
std::vector<std::string> ReadWhole(const Bytes& plain) {
    NetBuffer buffer(plain, 0, static_cast<int>(plain.size()));
    std::vector<std::string> read;
    try {
        while (!buffer.IsReadableEmpty()) read.push_back(buffer.Read<std::string>());
    } catch (const std::exception& e) {
        read.push_back(std::string("error: ") + e.what());
    }
    return read;
}

// Records across window ends, records many times larger than the window, and a block cut
// inside a record: the records and the error (in block positions) of the whole block, for
// any window.
TEST(BlockStream, ReadsAsTheWholeBlockDoesWithAnyWindow) {
    Bytes records = Records({0, 1, 5, 700, 3, 2000, 1, 40, 40, 40, 9000, 2});
    Bytes cutInCount = records;
    cutInCount.push_back(0x05);
    Bytes cutInBytes = Records({10, 300, 7});
    cutInBytes.resize(cutInBytes.size() - 4);
    for (const Bytes* plain : {&records, &cutInCount, &cutInBytes}) {
        std::vector<std::string> whole = ReadWhole(*plain);
        Bytes input = Deflated(*plain);
        for (size_t window : {size_t{1}, size_t{2}, size_t{7}, size_t{64}, size_t{4096}, size_t{1} << 20}) {
            SCOPED_TRACE(window);
            EXPECT_EQ(ReadRecords(input, window), whole);
        }
    }
    EXPECT_EQ(ReadWhole(cutInBytes).back(), "error: out of range: rpos=316,wpos=319,size=7");
}

// A block that fails to inflate after some records were read: the read fails with the
// inflate error, and so does the rest of the block, again.
TEST(BlockStream, InflateErrorsComeAfterTheRecordsBeforeThem) {
    Bytes plain = Records({100, 100, 100, 100, 5000, 100});
    Bytes input = Deflated(plain);
    Bytes cut(input.begin(), input.begin() + static_cast<std::ptrdiff_t>(input.size() * 3 / 4));
    struct Case {
        const char* what;
        Bytes input;
        size_t maxBytes;
        std::string error;
    };
    const Case cases[] = {
        {"cut", cut, 1 << 20, "inflate error: the block ends inside the stream"},
        {"beyond the limit", input, plain.size() - 1,
         "inflate error: block inflates to more than " + std::to_string(plain.size() - 1) + " bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> read = ReadRecords(c.input, 64, c.maxBytes);
        ASSERT_GE(read.size(), 3u);
        EXPECT_EQ(read[0], ReadWhole(plain)[0]);
        EXPECT_EQ(read.back(), "error: " + c.error);
        // Finishing the block after the failure throws it again.
        BlockStream block(c.input, c.maxBytes);
        try {
            block.Finish();
            ADD_FAILURE() << "no inflate error";
        } catch (const InflateError& e) {
            EXPECT_EQ(e.what(), c.error);
        }
        EXPECT_THROW(block.Finish(), InflateError);
    }
}

} // namespace
