// The follow camera's clip points: the four corners of the near plane and a point behind
// the camera, and a ray test towards them. Owned by the camera controller.
#pragma once

#include <array>
#include <cstdint>

#include "platform/Math.h"

namespace plaf {
class Camera;
}

class CameraCollisionHandler {
public:
    using ClipPoints = std::array<plaf::Vector3, 5>;

    int32_t CollisionLayer = 0;
    bool colliding = false;
    ClipPoints desiredCameraClipPoints{};

    void Initialize(plaf::Camera* cam);
    // Only with a camera.
    void UpdateCameraClipPoints(const plaf::Vector3& cameraPosition, const plaf::Quaternion& atRotation,
                                ClipPoints& intoArray) const;
    // A ray from `fromPosition` towards each point, no longer than the way to it; true at the first hit.
    bool CollisionDetectionAtCliPoints(const ClipPoints& clipPoints, const plaf::Vector3& fromPosition) const;
    void CheckColliding(const plaf::Vector3& targetPosition);
    // No obstruction test is made: always -1.
    float GetAdjustedDistanceWithRayFrom(const plaf::Vector3& from) const;
    // Editor aid: yellow lines from the look-at point to each clip point (nothing headless).
    void OnDrawGizmos(const plaf::Vector3& lookAtPos) const;

private:
    plaf::Camera* mCamera = nullptr;
};
