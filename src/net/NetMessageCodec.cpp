/*
 * Renders single field values as the text that DumpField in the header appends to a message dump,
 * integers arriving there already widened to 64 bits.
 */
#include "net/NetMessageCodec.h"

#include <charconv>

#include "net/NetMessage.h"
#include "platform/QuotedText.h"

namespace netmsg {

namespace {

// Keeps the type of v, because the shortest digits depend on it: 0.1f gives 0.1, but widened to
// double it would give 0.10000000149011612.
template <class F> std::string Shortest(F v) {
    char buf[40];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string(buf, end) : std::string("?");
}

} // namespace

std::string DumpScalar(bool v) { return v ? "true" : "false"; }
std::string DumpScalar(int64_t v) { return std::to_string(v); }
std::string DumpScalar(uint64_t v) { return std::to_string(v); }
std::string DumpScalar(float v) { return Shortest(v); }
std::string DumpScalar(double v) { return Shortest(v); }

std::string DumpScalar(const std::string& v) { return plaf::QuotedText(v); }

std::string DumpScalar(const Bytes& v) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out = "hex:";
    out.reserve(4 + v.size() * 2);
    for (uint8_t b : v) {
        // High half first, so 0x1f becomes "1f"; an empty array leaves just "hex:".
        out += kHex[b >> 4];
        out += kHex[b & 15];
    }
    return out;
}

std::string DumpScalar(const plaf::Vector2& v) { return "(" + Shortest(v.x) + "," + Shortest(v.y) + ")"; }

std::string DumpScalar(const plaf::Vector3& v) {
    return "(" + Shortest(v.x) + "," + Shortest(v.y) + "," + Shortest(v.z) + ")";
}

} // namespace netmsg
