// The route line of a running auto-way on a map picture: where the hero stands on its path
// and the dots from the hero to the path's end, each a segment between two map positions.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "platform/Math.h"

struct RouteDot {
    size_t index = 0;     // the path point the dot ends at (the dot object's name)
    plaf::Vector3 start;  // map position of the dot's start
    int length = 0;       // map units, a multiple of 8
    float rotationZ = 0;  // the dot's local z rotation in degrees (90 - the segment's heading)
};

// The index of the first path point still ahead of a hero at `hero`: the point after the
// nearest one when the hero is within that segment's length of its far end. 0 for a path
// of fewer than two points.
size_t RouteStart(const std::vector<plaf::Vector3>& path, const plaf::Vector3& hero);

// The dots from the hero along the rest of the path. `toMap` converts a world position with
// its height as depth. A point closer than half a dot (4 map units) to the last drawn one is
// skipped and the next dot starts from that drawn one.
std::vector<RouteDot> PlanRoute(const std::vector<plaf::Vector3>& path, const plaf::Vector3& hero,
                                const std::function<plaf::Vector3(const plaf::Vector3&)>& toMap);

// The heading (degrees about the vertical axis) of the rotation that looks along `dir`.
float HeadingOf(const plaf::Vector3& dir);
