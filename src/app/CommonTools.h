// Small shared tools: content digests.
#pragma once

#include <cstdint>
#include <istream>
#include <span>
#include <string>

class CommonTools {
public:
    // The MD5 of the bytes as 32 lower-case hexadecimal digits, in byte order.
    static std::string GetMD5Code(std::span<const uint8_t> data);
    // The same over a stream read to its end. A read error gives "" (and is logged).
    static std::string GetMD5Code(std::istream& stream);
};
