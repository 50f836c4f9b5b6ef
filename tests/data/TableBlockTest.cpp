// Raw inflate of a table block: its limit (one byte beyond it is the rule) and its error texts.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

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

} // namespace
