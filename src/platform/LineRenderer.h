// A polyline renderer: a number of points, whose positions are set as a whole. Headless it
// draws nothing; it keeps the points and how often they were set.
//
// Template fields: "positionCount", "useWorldSpace", and the Renderer's "materials" and "shaders".
#pragma once

#include <cstddef>
#include <vector>

#include "platform/Math.h"
#include "platform/Renderer.h"

namespace plaf {

class LineRenderer : public Renderer {
public:
    // Whether the points are world positions, or positions in the object's own frame.
    bool useWorldSpace = false;

    int PositionCount() const { return static_cast<int>(mPositions.size()); }
    // Points past the new count are dropped, new points are at the origin; a negative count is 0.
    void SetPositionCount(int count) { mPositions.resize(count > 0 ? static_cast<size_t>(count) : 0); }
    // The first PositionCount() points of `positions` (the rest stay as they were).
    void SetPositions(const std::vector<Vector3>& positions) {
        for (size_t i = 0; i < positions.size() && i < mPositions.size(); ++i) mPositions[i] = positions[i];
        ++mSets;
    }
    const std::vector<Vector3>& Positions() const { return mPositions; }
    // How often SetPositions was called.
    int PositionSets() const { return mSets; }

private:
    std::vector<Vector3> mPositions;
    int mSets = 0;
};

} // namespace plaf
