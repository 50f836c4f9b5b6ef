// An axis-aligned box by centre and extents (half sizes), as the scene parts' bounds are kept.
#pragma once

#include <algorithm>
#include <limits>

#include "platform/Math.h"

struct AxisBox {
    plaf::Vector3 center{};
    plaf::Vector3 extents{};

    plaf::Vector3 Min() const { return center - extents; }
    plaf::Vector3 Max() const { return center + extents; }
    // The box spanned by two corners.
    static AxisBox Spanning(const plaf::Vector3& a, const plaf::Vector3& b) {
        const plaf::Vector3 lo{std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
        const plaf::Vector3 hi{std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
        return {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
    }
    // Inside in x and z, the faces included.
    bool ContainsXZ(const plaf::Vector3& p) const {
        const plaf::Vector3 lo = Min(), hi = Max();
        return p.x >= lo.x && p.x <= hi.x && p.z >= lo.z && p.z <= hi.z;
    }
    // Overlap on all three axes; touching faces count.
    bool Intersects(const AxisBox& other) const {
        const plaf::Vector3 a = Min(), b = Max(), c = other.Min(), d = other.Max();
        return a.x <= d.x && c.x <= b.x && a.y <= d.y && c.y <= b.y && a.z <= d.z && c.z <= b.z;
    }
};
