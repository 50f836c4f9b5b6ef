// The camp ranking's title intervals from global values 65 (N ranks listed one by one, the
// rank bounds) and 66 (the score bounds), and the title ids they give. Rank titles are 1 to
// R; the score interval k has the title R + S - k, so the highest scores have the smallest
// score title.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

class FamilyRankIntervals {
public:
    using Dic = std::vector<std::pair<int32_t, uint32_t>>;  // enumerated in the order of filling

    uint32_t listedRanks = 0;   // N
    Dic intervalDic;            // j -> b(j), j = 0 .. R-1
    Dic scoreRankIntervalDic;   // k -> s(k), k = S-1 down to 0

    // Reads both global values and fills the two maps.
    void GetRankInterval();

    uint32_t R() const { return static_cast<uint32_t>(intervalDic.size()); }
    uint32_t S() const { return static_cast<uint32_t>(scoreRankIntervalDic.size()); }
    // b(j), 0 for j = -1 (the first interval starts at rank 1).
    uint32_t Bound(int32_t j) const;
    // s(k), the score bound k.
    uint32_t ScoreBound(int32_t k) const;
    // The own title: the bounds at or below `rank` (counted from the first until one is
    // above it); unranked or below them all, R + the score bounds at or above `score`.
    uint32_t OwnTitle(uint32_t rank, int64_t score) const;
    // A list row's title index (the title id less one): mark 0 the position of its upper
    // bound among the rank bounds (R when none), mark 1 R + its position among the score
    // bounds from the highest (R + S when none).
    uint32_t RowTitleIndex(uint32_t mark, uint32_t intervalUp) const;
};
