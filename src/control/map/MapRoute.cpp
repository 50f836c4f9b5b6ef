/*
 * Turns a hero position and a path of world points into the segments drawn as the route line.
 * PlanRoute lets RouteStart pick the first point to head for, then walks the rest of the path,
 * measuring lengths between converted map positions but taking headings from the world positions.
 * No state is kept between calls.
 */
#include "control/map/MapRoute.h"

#include <cmath>
#include <limits>

#include "platform/Transform.h"

namespace {

float Distance(const plaf::Vector3& a, const plaf::Vector3& b) { return (a - b).Magnitude(); }

// The distance between two map positions rounded to the nearest multiple of 8, halves up.
int DotLength(const plaf::Vector3& from, const plaf::Vector3& to) {
    // A distance of 11 gives 1.875, cut to 1, so 8; a distance of 12 gives 2.0, so 16; below 4 the
    // result is 0, which PlanRoute skips.
    return static_cast<int>(Distance(from, to) * 0.125f + 0.5f) * 8;
}

} // namespace

float HeadingOf(const plaf::Vector3& dir) { return plaf::EulerAngles(plaf::LookRotation(dir)).y; }

size_t RouteStart(const std::vector<plaf::Vector3>& path, const plaf::Vector3& hero) {
    float best = std::numeric_limits<float>::max();
    size_t start = 0;
    for (size_t idx = 0; idx + 1 < path.size(); ++idx) {
        const float d = Distance(hero, path[idx]);
        // On equal distances the later point wins, because only a strictly larger distance is
        // passed over.
        if (d > best) continue;
        best = d;
        // With a segment of length 10, a hero 8 from its far end counts as past this point and idx
        // + 1 is taken; a hero 12 from it still heads for idx.
        start = Distance(hero, path[idx + 1]) <= Distance(path[idx], path[idx + 1]) ? idx + 1 : idx;
    }
    return start;
}

std::vector<RouteDot> PlanRoute(const std::vector<plaf::Vector3>& path, const plaf::Vector3& hero,
                                const std::function<plaf::Vector3(const plaf::Vector3&)>& toMap) {
    std::vector<RouteDot> dots;
    plaf::Vector3 s = toMap(hero);
    plaf::Vector3 previous = hero;
    for (size_t i = RouteStart(path, hero); i < path.size(); ++i) {
        const plaf::Vector3 l = toMap(path[i]);
        const int length = DotLength(s, l);
        if (length == 0) continue;
        plaf::Vector3 v = path[i] - previous;
        v.y = 0;
        const float m = v.Magnitude();
        // Two points straight above each other leave no horizontal direction; the test avoids
        // dividing by zero.
        if (m > 0) v = v * (1.0f / m);
        // A segment towards +x has heading 90 and gives rotation 0; one towards +z has heading 0
        // and gives 90.
        dots.push_back({i, s, length, 90.0f - HeadingOf(v)});
        s = l;
        previous = path[i];
    }
    return dots;
}
