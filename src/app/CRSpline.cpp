/*
 * Evaluates a uniform Catmull-Rom spline that runs from the second point to the last but one; the
 * outer two only shape the ends.
 */
#include "app/CRSpline.h"

#include <algorithm>
#include <cmath>

plaf::Vector3 CRSpline::Interp(float t) const {
    int n = static_cast<int>(pts.size());
    if (n < 4) return n > 0 ? pts.front() : plaf::Vector3{};
    t = std::clamp(t, 0.0f, 1.0f);
    float u = t * static_cast<float>(n - 3);
    // With 6 points, t = 1 gives u = 3; the cap at 2 keeps pts[k + 3] in range and makes s = 1.
    int k = std::min(static_cast<int>(std::floor(u)), n - 4);
    float s = u - static_cast<float>(k);
    const plaf::Vector3 &p0 = pts[k], &p1 = pts[k + 1], &p2 = pts[k + 2], &p3 = pts[k + 3];
    plaf::Vector3 a = p0 * -1 + p1 * 3 - p2 * 3 + p3;
    plaf::Vector3 b = p0 * 2 - p1 * 5 + p2 * 4 - p3;
    plaf::Vector3 c = p2 - p0;
    return (a * (s * s * s) + b * (s * s) + c * s + p1 * 2) * 0.5f;
}
