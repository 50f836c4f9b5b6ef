// The uniform Catmull-Rom spline: it runs from the second control point to the last but
// one, the segments follow each other, and straight, evenly spaced points stay straight.
#include <gtest/gtest.h>

#include "app/CRSpline.h"

namespace {

void ExpectNear(const plaf::Vector3& a, const plaf::Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-5);
    EXPECT_NEAR(a.y, b.y, 1e-5);
    EXPECT_NEAR(a.z, b.z, 1e-5);
}

TEST(CRSpline, RunsThroughTheInnerControlPoints) {
    CRSpline s({{0, 0, 0}, {1, 0, 0}, {2, 1, 0}, {3, 1, 0}, {4, 0, 0}});
    ExpectNear(s.Interp(0), {1, 0, 0});
    ExpectNear(s.Interp(0.5f), {2, 1, 0});
    ExpectNear(s.Interp(1), {3, 1, 0});
    // s = 0.5 inside the first segment: 0.5 * ((-p0 + 3p1 - 3p2 + p3) / 8 + (2p0 - 5p1 + 4p2 - p3) / 4 + (p2 - p0) / 2 + 2p1)
    ExpectNear(s.Interp(0.25f), {1.5f, 0.5f, 0});
    ExpectNear(s.Interp(2), s.Interp(1));  // t is clamped
}

TEST(CRSpline, EvenPointsOnALineStayOnIt) {
    CRSpline s({{-1, 0, 0}, {0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    ExpectNear(s.Interp(0.3f), {0.3f, 0, 0});
    CRSpline few({{1, 2, 3}});
    ExpectNear(few.Interp(0.5f), {1, 2, 3});  // too few points: the first one
}

} // namespace
