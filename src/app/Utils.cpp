/*
 * Picks a random index in proportion to weights, tests a point against a polygon and maps a value
 * from one range to another. The index search lives in the overload that takes a draw function;
 * the other two only supply that function through DrawWith, from a given generator or from the
 * static plaf::Random::Range.
 */
#include "app/Utils.h"

#include <algorithm>
#include <climits>
#include <span>

namespace {
// r uniformly below `bound` from a generator of ints in [lo, hi).
template <class Next> uint64_t DrawWith(Next next, uint64_t bound) {
    if (bound <= static_cast<uint64_t>(INT_MAX)) return static_cast<uint64_t>(next(0, static_cast<int>(bound)));
    // Totals beyond the generator's range: two draws make one wide draw.
    const uint64_t high = static_cast<uint64_t>(next(0, 1 << 30));
    const uint64_t low = static_cast<uint64_t>(next(0, 1 << 30));
    return ((high << 30) | low) % bound;
}
} // namespace

int32_t Utils::RandomListIdxByWeight(std::span<const uint32_t> weight, const DrawBelow& draw) {
    uint64_t total = 0;
    for (uint32_t w : weight) total += w;
    if (total == 0) return -1;
    const uint64_t r = draw(total);
    uint64_t sum = 0;
    for (size_t i = 0; i < weight.size(); ++i) {
        sum += weight[i];
        // With weights 2, 0, 3 the total is 5: draws 0 and 1 give index 0, draws 2 to 4 give index
        // 2, and a weight of 0 is never picked.
        if (r < sum) return static_cast<int32_t>(i);
    }
    return -1;  // only a draw outside [0, total) gets here
}

int32_t Utils::RandomListIdxByWeight(std::span<const uint32_t> weight, plaf::Random& random) {
    return RandomListIdxByWeight(weight, [&random](uint64_t bound) {
        return DrawWith([&random](int lo, int hi) { return random.Next(lo, hi); }, bound);
    });
}

int32_t Utils::RandomListIdxByWeight(std::span<const uint32_t> weight) {
    return RandomListIdxByWeight(weight, [](uint64_t bound) {
        return DrawWith([](int lo, int hi) { return plaf::Random::Range(lo, hi); }, bound);
    });
}

bool Utils::IsInPolygon(int32_t count, const std::vector<plaf::Vector2>& verts, float x, float y) {
    const size_t n = count > 0 ? std::min(static_cast<size_t>(count), verts.size()) : 0;
    bool inside = false;
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const plaf::Vector2& a = verts[i];
        const plaf::Vector2& b = verts[j];
        // The first test passes only when the ends lie on different sides of y, so level edges are
        // skipped and the divisor can't be zero.
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

float Utils::LerpValue(float fract, float minFract, float maxFract, float minVal, float maxVal) {
    // A range of no width gives minVal instead of dividing by zero; a fract outside the range is
    // extrapolated, not clamped.
    if (maxFract == minFract) return minVal;
    return (fract - minFract) * (maxVal - minVal) / (maxFract - minFract) + minVal;
}
