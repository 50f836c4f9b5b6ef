#include "data/Utf8.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace utf8 {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// Length of the well-formed sequence starting at s[i], or 0 when it is ill-formed;
// `bad` receives the length of the maximal ill-formed subpart (at least 1).
size_t WellFormedLength(std::string_view s, size_t i, size_t& bad) {
    auto at = [&](size_t k) -> int { return i + k < s.size() ? static_cast<uint8_t>(s[i + k]) : -1; };
    int b0 = at(0);
    bad = 1;
    if (b0 < 0x80) return 1;
    int need;
    int lo = 0x80, hi = 0xBF;  // allowed range of the second byte
    if (b0 >= 0xC2 && b0 <= 0xDF) need = 1;
    else if (b0 >= 0xE0 && b0 <= 0xEF) {
        need = 2;
        if (b0 == 0xE0) lo = 0xA0;
        if (b0 == 0xED) hi = 0x9F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        need = 3;
        if (b0 == 0xF0) lo = 0x90;
        if (b0 == 0xF4) hi = 0x8F;
    } else {
        return 0;
    }
    for (int k = 1; k <= need; ++k) {
        int b = at(static_cast<size_t>(k));
        int l = k == 1 ? lo : 0x80, h = k == 1 ? hi : 0xBF;
        if (b < l || b > h) {
            bad = static_cast<size_t>(k);
            return 0;
        }
    }
    return static_cast<size_t>(need) + 1;
}

// The length of the well-formed start of `bytes`. ASCII goes eight bytes at a time where it
// can (up to the first byte that is not ASCII), and the two- and three-byte sequences whose continuation bytes may take any value
// are checked in place; the rest goes through WellFormedLength.
size_t WellFormedPrefix(std::string_view bytes) {
    const auto* p = reinterpret_cast<const uint8_t*>(bytes.data());
    const size_t n = bytes.size();
    auto continuation = [p](size_t k) { return (p[k] & 0xC0) == 0x80; };
    size_t i = 0;
    while (i < n) {
        if (n - i >= 8) {
            uint64_t word;
            std::memcpy(&word, p + i, 8);
            const uint64_t high = word & 0x8080808080808080ull;
            if (high == 0) {
                i += 8;
                continue;
            }
            if constexpr (std::endian::native == std::endian::little)
                i += static_cast<size_t>(std::countr_zero(high)) / 8;  // to the first byte that is not ASCII
        }
        const uint8_t b = p[i];
        if (b < 0x80) {
            ++i;
        } else if (b >= 0xC2 && b <= 0xDF && n - i >= 2 && continuation(i + 1)) {
            i += 2;
        } else if (b >= 0xE1 && b <= 0xEF && b != 0xED && n - i >= 3 && continuation(i + 1) && continuation(i + 2)) {
            i += 3;
        } else {
            size_t bad = 1;
            const size_t length = WellFormedLength(bytes, i, bad);
            if (length == 0) break;
            i += length;
        }
    }
    return i;
}

} // namespace

std::string Sanitize(std::string_view bytes) {
    size_t i = WellFormedPrefix(bytes);
    if (i == bytes.size()) return std::string(bytes);  // well-formed: one copy
    std::string out;
    size_t run = 0;  // the start of the well-formed bytes not yet appended
    while (i < bytes.size()) {
        if (static_cast<uint8_t>(bytes[i]) < 0x80) {
            ++i;
            continue;
        }
        size_t bad = 1;
        size_t n = WellFormedLength(bytes, i, bad);
        if (n > 0) {
            i += n;
            continue;
        }
        out.append(bytes.substr(run, i - run));
        out.append(kReplacement);
        i += bad;
        run = i;
    }
    out.append(bytes.substr(run));
    return out;
}

} // namespace utf8
