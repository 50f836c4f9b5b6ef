/*
 * Fills a frame from a scene row and converts between world and picture by scaling the offset from
 * the frame's centre with the ratio of picture size to world extent.
 */
#include "control/map/MapFrame.h"

#include <cmath>

#include "data/rows/MapRows.h"

namespace {
constexpr float kNoExtent = 1e-6f;
}

MapFrame MapFrame::Of(const SceneInfo* scene) {
    MapFrame frame;
    if (!scene) return frame;
    frame.minVector = {scene->minimap_min_x, scene->minimap_min_y, scene->minimap_min_z};
    frame.maxVector = {scene->minimap_max_x, scene->minimap_max_y, scene->minimap_max_z};
    return frame;
}

plaf::Vector3 MapFrame::WorldPos2LocPos(const plaf::Vector3& worldPos, float depth, float width, float height) const {
    const float extentX = maxVector.x - minVector.x;
    if (std::fabs(extentX) <= kNoExtent) return {};
    const plaf::Vector3 c = Centre();
    const float extentZ = maxVector.z - minVector.z;
    const float y = std::fabs(extentZ) <= kNoExtent ? 0.0f : (worldPos.z - c.z) * height / extentZ;
    // With x from 100 to 300 on a picture 400 wide, world x 250 lies 50 right of the centre 200
    // and lands at 50 * 400 / 200 = 100.
    return {(worldPos.x - c.x) * width / extentX, y, depth};
}

plaf::Vector3 MapFrame::LocPos2WorldPos(const plaf::Vector3& locPos, float width, float height) const {
    const plaf::Vector3 c = Centre();
    const float x = width != 0 ? locPos.x * (maxVector.x - minVector.x) / width : 0.0f;
    const float z = height != 0 ? locPos.y * (maxVector.z - minVector.z) / height : 0.0f;
    return {x + c.x, c.y, z + c.z};
}
