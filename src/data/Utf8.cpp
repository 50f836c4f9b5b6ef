#include "data/Utf8.h"

#include <cstdint>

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

} // namespace

std::string Sanitize(std::string_view bytes) {
    std::string out;
    size_t run = 0;  // the start of the well-formed bytes not yet appended
    size_t i = 0;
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
    if (run == 0) return std::string(bytes);  // well-formed: one copy
    out.append(bytes.substr(run));
    return out;
}

} // namespace utf8
