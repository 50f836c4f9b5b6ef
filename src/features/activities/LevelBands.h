// Level bands from a list of ascending lowest levels: a band runs from its entry to one level
// below the next entry, and the last band has no upper bound.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "features/activities/DemonSquareGroupData.h"

namespace LevelBands {

using List = std::vector<std::shared_ptr<DemonSquareGroupData>>;

// The bands of entries `first` to `end` - 1 of `lows` (held to its size). With
// `openBeforeDrop`, a band whose next entry is lower than its own has no upper bound either.
List Between(std::span<const uint32_t> lows, int64_t first, int64_t end, bool openBeforeDrop = false);

// The bands of one career, `perCareer` entries each: entries c·n − n to c·n − 1 for career c and
// n = `perCareer`, where the start becomes 0 whenever c·n − n − 1 is below 1.
List OfCareer(std::span<const uint32_t> lows, int64_t career, int64_t perCareer, bool openBeforeDrop = false);

} // namespace LevelBands
