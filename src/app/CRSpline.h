// A uniform Catmull-Rom spline through control points; the first and the last point only
// shape the ends.
#pragma once

#include <vector>

#include "platform/Math.h"

class CRSpline {
public:
    // At least four points give a curve; with fewer, Interp gives the first point (or zero).
    explicit CRSpline(std::vector<plaf::Vector3> pts) : pts(std::move(pts)) {}

    // The point at t in [0, 1] (clamped) from the second control point to the last but one.
    plaf::Vector3 Interp(float t) const;

    std::vector<plaf::Vector3> pts;
};
