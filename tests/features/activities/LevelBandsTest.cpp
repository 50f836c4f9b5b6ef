// The level bands of a list of lowest levels: the slice taken, where a band ends, the open
// last band, the band before a drop (open only when asked), and a career's slice with its
// start rule.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "features/activities/LevelBands.h"

namespace levelbandstest {

namespace {

using Bounds = std::vector<std::pair<uint32_t, int32_t>>;

Bounds Of(const LevelBands::List& bands) {
    Bounds out;
    for (const auto& band : bands) out.emplace_back(band->lowLv, band->hightLv);
    return out;
}

} // namespace

TEST(LevelBandsTest, BetweenTakesTheSliceHeldToTheList) {
    const std::vector<uint32_t> lows = {10, 30, 20, 0, 50};
    struct Case {
        int64_t first, end;
        bool openBeforeDrop;
        Bounds expected;
    };
    const Case cases[] = {
        {0, 5, false, {{10, 29}, {30, 19}, {20, -1}, {0, 49}, {50, -1}}},
        {0, 5, true, {{10, 29}, {30, -1}, {20, -1}, {0, 49}, {50, -1}}},
        {3, 99, false, {{0, 49}, {50, -1}}},
        {-2, 1, false, {{10, 29}}},
        {4, 4, false, {}},
        {7, 9, true, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Of(LevelBands::Between(lows, c.first, c.end, c.openBeforeDrop)), c.expected)
            << c.first << ".." << c.end << (c.openBeforeDrop ? " open before a drop" : "");
    EXPECT_TRUE(LevelBands::Between({}, 0, 3).empty());
}

TEST(LevelBandsTest, OfCareerStartsAtTheCareersFirstEntryUnlessThatIsOneOrLess) {
    const std::vector<uint32_t> lows = {1, 20, 40, 60, 80, 100, 120};
    struct Case {
        int64_t career, perCareer;
        Bounds expected;
    };
    const Case cases[] = {
        {1, 2, {{1, 19}, {20, 39}}},
        {2, 2, {{40, 59}, {60, 79}}},
        // One band per career: c·n − n − 1 is 0 for the second career, so it starts at 0.
        {2, 1, {{1, 19}, {20, 39}}},
        {3, 1, {{40, 59}}},
        {4, 2, {{120, -1}}},
        {0, 3, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Of(LevelBands::OfCareer(lows, c.career, c.perCareer)), c.expected)
            << "career " << c.career << ", " << c.perCareer << " per career";
}

} // namespace levelbandstest
