// The map frame of a scene: the two world-space corners of the area its map picture shows,
// and the conversion between world positions and positions on that picture. The picture's
// horizontal axis is world x, its vertical axis world z, and the frame's centre is the
// picture's origin; world y never enters.
#pragma once

#include "platform/Math.h"

class SceneInfo;

struct MapFrame {
    plaf::Vector3 minVector{};
    plaf::Vector3 maxVector{};

    // The frame of a scene row (zero corners without one).
    static MapFrame Of(const SceneInfo* scene);

    plaf::Vector3 Centre() const { return (maxVector + minVector) * 0.5f; }

    // World to picture position on a picture of width x height UI units; the third component
    // is `depth`. A frame without an x extent maps every point to (0, 0, 0); one without a z
    // extent maps every z to the centre line.
    plaf::Vector3 WorldPos2LocPos(const plaf::Vector3& worldPos, float depth, float width, float height) const;
    // Picture to world position: x and z back, the height the frame's middle height.
    plaf::Vector3 LocPos2WorldPos(const plaf::Vector3& locPos, float width, float height) const;
};
