// The hero's career slice of an activity's level bands: the `u32Vals` of the band-list row hold
// "count" ascending lowest levels per career (count from the band-count row), and a band ends
// one level below the next entry.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "features/activities/DemonSquareGroupData.h"

namespace CareerBands {
// The bands in order; nullopt when the band-list row is missing.
std::optional<std::vector<std::shared_ptr<DemonSquareGroupData>>> Of(uint32_t countKey, uint32_t bandKey);
} // namespace CareerBands
