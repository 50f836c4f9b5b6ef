#include <gtest/gtest.h>

#include <sstream>

#include "app/CommonTools.h"

namespace {

std::span<const uint8_t> Bytes(const std::string& s) {
    return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

TEST(CommonTools, Md5OfBytesAndStreams) {
    const std::pair<std::string, const char*> cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"},
    };
    for (const auto& [data, md5] : cases) {
        EXPECT_EQ(CommonTools::GetMD5Code(Bytes(data)), md5) << data;
        std::istringstream stream(data);
        EXPECT_EQ(CommonTools::GetMD5Code(stream), md5) << data;
    }

    // A stream longer than one read chunk gives the digest of all of it.
    std::string big(200'001, 'x');
    big[123'456] = 'y';
    std::istringstream stream(big);
    EXPECT_EQ(CommonTools::GetMD5Code(stream), CommonTools::GetMD5Code(Bytes(big)));
    EXPECT_NE(CommonTools::GetMD5Code(Bytes(big)), CommonTools::GetMD5Code(Bytes(std::string(200'001, 'x'))));
}

} // namespace
