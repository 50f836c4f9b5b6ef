// The world-to-picture conversion of a map frame, and back.
#include <gtest/gtest.h>

#include "control/map/MapFrame.h"

namespace {

// Checks that a map frame scales world x and z to picture x and y around the frame's centre,
// passes the given depth through as z, and converts back. ExpectNear compares each component
// within 1e-4, since the scaling is done in floats.
void ExpectNear(const plaf::Vector3& got, const plaf::Vector3& want) {
    EXPECT_NEAR(got.x, want.x, 1e-4);
    EXPECT_NEAR(got.y, want.y, 1e-4);
    EXPECT_NEAR(got.z, want.z, 1e-4);
}

// A 200 x 100 world frame (x 100..300, z -50..50, heights 0..20) on a 512 x 256 picture.
const MapFrame kFrame{{100, 0, -50}, {300, 20, 50}};
constexpr float kWidth = 512, kHeight = 256;

// For the max corner, (300 - 200) / 200 * 512 = 256 and (50 - 0) / 100 * 256 = 128. Points outside
// the frame are not clamped.
TEST(MapFrame, WorldToPictureAtTheCentreAndTheCorners) {
    struct Case {
        const char* what;
        plaf::Vector3 world;
        float depth;
        plaf::Vector3 map;
    };
    const Case cases[] = {
        {"the centre is the origin, depth kept", {200, 7, 0}, 7, {0, 0, 7}},
        {"the max corner is half the picture", {300, 20, 50}, 3, {256, 128, 3}},
        {"the min corner is minus half", {100, 0, -50}, 0, {-256, -128, 0}},
        {"world y never enters", {300, -999, -50}, 1, {256, -128, 1}},
        {"outside the frame extrapolates", {400, 0, 100}, 0, {512, 256, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectNear(kFrame.WorldPos2LocPos(c.world, c.depth, kWidth, kHeight), c.map);
    }
}

// A frame without x extent gives the zero vector, while one without z extent loses only the
// picture's y and keeps x and depth.
TEST(MapFrame, FlatFramesMapToTheCentre) {
    const MapFrame noX{{5, 0, -50}, {5, 0, 50}};
    ExpectNear(noX.WorldPos2LocPos({80, 3, 40}, 3, kWidth, kHeight), {0, 0, 0});  // depth included
    const MapFrame noZ{{100, 0, 10}, {300, 0, 10}};
    ExpectNear(noZ.WorldPos2LocPos({300, 3, 40}, 3, kWidth, kHeight), {256, 0, 3});
    EXPECT_EQ(MapFrame::Of(nullptr).maxVector, plaf::Vector3{});
}

// The picture point's depth is not used on the way back: the height becomes (0 + 20) / 2 = 10
// whatever went in.
TEST(MapFrame, RoundTripKeepsXAndZWithTheMiddleHeight) {
    for (const plaf::Vector3& p : {plaf::Vector3{123.5f, 99, -12}, plaf::Vector3{300, -4, 50}, plaf::Vector3{200, 10, 0}}) {
        const plaf::Vector3 back = kFrame.LocPos2WorldPos(kFrame.WorldPos2LocPos(p, p.y, kWidth, kHeight), kWidth, kHeight);
        ExpectNear(back, {p.x, 10, p.z});
    }
    SCOPED_TRACE("no picture: the frame's centre");
    // A picture of zero size offers no scale to divide by, so the point (10, 10) is ignored.
    ExpectNear(kFrame.LocPos2WorldPos({10, 10, 0}, 0, 0), {200, 10, 0});
}

} // namespace
