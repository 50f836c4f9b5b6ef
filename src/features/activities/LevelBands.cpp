/*
 * Turns a list of lowest levels into level bands. OfCareer only works out which entries belong to
 * a career and leaves the building to Between.
 */
#include "features/activities/LevelBands.h"

#include <span>

namespace LevelBands {

List Between(std::span<const uint32_t> lows, int64_t first, int64_t end, bool openBeforeDrop) {
    const auto size = static_cast<int64_t>(lows.size());
    List bands;
    for (int64_t i = first < 0 ? 0 : first; i < end && i < size; ++i) {
        auto band = std::make_shared<DemonSquareGroupData>();
        band->lowLv = lows[i];
        // For lows 10, 50, 30 the first band is 10 to 49. The second is open (-1) with
        // openBeforeDrop, since 30 is below 50.
        const bool bounded = i + 1 < size && (!openBeforeDrop || lows[i + 1] >= lows[i]);
        band->hightLv = bounded ? static_cast<int32_t>(lows[i + 1] - 1) : -1;
        bands.push_back(std::move(band));
    }
    return bands;
}

List OfCareer(std::span<const uint32_t> lows, int64_t career, int64_t perCareer, bool openBeforeDrop) {
    const int64_t end = career * perCareer;
    // With 7 entries per career, career 1 gives start 0 and end 7, career 2 start 7 and end 14.
    const int64_t start = end - perCareer - 1 < 1 ? 0 : end - perCareer;
    return Between(lows, start, end, openBeforeDrop);
}

} // namespace LevelBands
