// The route line: where the hero stands on its path, the dots' lengths and turns.
#include <gtest/gtest.h>

#include <vector>

#include "control/map/MapRoute.h"

namespace {

using V = plaf::Vector3;
// One map unit per world unit, the height as depth.
V Identity(const V& p) { return p; }

TEST(MapRoute, TheHeroStartsAfterTheNearestPointWithinItsSegment) {
    struct Case {
        const char* what;
        std::vector<V> path;
        V hero;
        size_t start;
    };
    const Case cases[] = {
        {"one point: no search", {{50, 0, 0}}, {0, 0, 0}, 0},
        {"between the last two points", {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}}, {12, 0, 0}, 2},
        {"behind the first point", {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}}, {-30, 0, 0}, 0},
        {"on the first segment", {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}}, {4, 0, 0}, 1},
        {"an equal distance takes the later point", {{0, 0, 0}, {10, 0, 0}, {0, 0, 0}}, {5, 0, 0}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(RouteStart(c.path, c.hero), c.start);
    }
}

TEST(MapRoute, DotsRunFromTheHeroAndRoundToMultiplesOfEight) {
    // The three-point path with the hero between the last two: one dot from the hero to the end.
    std::vector<RouteDot> dots = PlanRoute({{0, 0, 0}, {10, 0, 0}, {20, 0, 0}}, {12, 0, 0}, Identity);
    ASSERT_EQ(dots.size(), 1u);
    EXPECT_EQ(dots[0].index, 2u);
    EXPECT_EQ(dots[0].start, (V{12, 0, 0}));
    EXPECT_EQ(dots[0].length, 8);

    struct Case {
        float distance;
        int length;
    };
    for (const Case& c : {Case{12.0f, 16}, Case{11.9f, 8}, Case{4.0f, 8}, Case{3.9f, 0}, Case{100.0f, 104}}) {
        SCOPED_TRACE(c.distance);
        dots = PlanRoute({{c.distance, 0, 0}}, {0, 0, 0}, Identity);
        if (c.length == 0) {
            EXPECT_TRUE(dots.empty()) << "shorter than half a dot: no dot";
        } else {
            ASSERT_EQ(dots.size(), 1u);
            EXPECT_EQ(dots[0].length, c.length);
        }
    }
    // The height is part of the map distance (the depth of the conversion).
    dots = PlanRoute({{0, 12, 0}}, {0, 0, 0}, Identity);
    ASSERT_EQ(dots.size(), 1u);
    EXPECT_EQ(dots[0].length, 16);
}

TEST(MapRoute, ClosePointsAreSkippedAndTheNextDotStartsAtTheLastDrawnOne) {
    const std::vector<V> path = {{0, 0, 0}, {2, 0, 0}, {3, 0, 0}, {20, 0, 0}};
    const std::vector<RouteDot> dots = PlanRoute(path, {0, 0, 0}, Identity);
    ASSERT_EQ(dots.size(), 1u) << "0 is where the hero stands, 2 and 3 are within 4 of it";
    EXPECT_EQ(dots[0].index, 3u);
    EXPECT_EQ(dots[0].start, (V{0, 0, 0}));
    EXPECT_EQ(dots[0].length, 24);  // 20 rounds to 24 (2.5 halves up)
}

TEST(MapRoute, DotsTurnAlongTheirSegmentsIgnoringHeight) {
    struct Case {
        const char* what;
        V to;
        float rotationZ;
    };
    const Case cases[] = {
        {"along +x: heading 90", {20, 0, 0}, 0},
        {"along +z: heading 0", {0, 0, 20}, 90},
        {"along -x: heading 270", {-20, 0, 0}, -180},
        {"uphill along +z", {0, 30, 20}, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<RouteDot> dots = PlanRoute({c.to}, {0, 0, 0}, Identity);
        ASSERT_EQ(dots.size(), 1u);
        EXPECT_NEAR(dots[0].rotationZ, c.rotationZ, 1e-3);
    }
}

} // namespace
