/*
 * Tests whether something blocks the view between a target and the camera. UpdateCameraClipPoints
 * computes five points around a camera position, and CheckColliding casts a ray from the target to
 * each stored desired point, so those points must be refreshed before the check.
 */
#include "scene/camera/CameraCollisionHandler.h"

#include <cmath>

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Physics.h"
#include "platform/Transform.h"

void CameraCollisionHandler::Initialize(plaf::Camera* cam) {
    mCamera = cam;
    desiredCameraClipPoints = {};
}

void CameraCollisionHandler::UpdateCameraClipPoints(const plaf::Vector3& cameraPosition,
                                                    const plaf::Quaternion& atRotation, ClipPoints& intoArray) const {
    // Without a camera the caller's array keeps its old contents.
    if (!mCamera) return;
    const float z = mCamera->nearClipPlane;
    // The quotient of the field of view is taken as radians, as the game always has.
    const float x = std::tan(mCamera->fieldOfView / 3.41f) * z;
    // An aspect of zero or less falls back to 1, which keeps the division below valid.
    const float aspect = mCamera->aspect > 0 ? mCamera->aspect : 1;
    const float y = x / aspect;
    // Offsets are turned by the camera's rotation first and moved to its position second.
    auto at = [&](float px, float py) { return plaf::Rotate(atRotation, {px, py, z}) + cameraPosition; };
    intoArray[0] = at(-x, y);
    intoArray[1] = at(x, y);
    intoArray[2] = at(-x, -y);
    intoArray[3] = at(x, -y);
    intoArray[4] = cameraPosition - mCamera->GetTransform().Forward();
}

bool CameraCollisionHandler::CollisionDetectionAtCliPoints(const ClipPoints& clipPoints,
                                                           const plaf::Vector3& fromPosition) const {
    for (const plaf::Vector3& point : clipPoints) {
        const plaf::Vector3 way = point - fromPosition;
        const float length = way.Magnitude();
        // A point on the start position has no direction, and normalising it would divide by zero.
        if (length <= 0) continue;
        // The ray stops at the point, so objects beyond it do not count.
        if (plaf::Physics::Raycast(fromPosition, way * (1 / length), length, CollisionLayer)) return true;
    }
    return false;
}

void CameraCollisionHandler::CheckColliding(const plaf::Vector3& targetPosition) {
    colliding = CollisionDetectionAtCliPoints(desiredCameraClipPoints, targetPosition);
}

float CameraCollisionHandler::GetAdjustedDistanceWithRayFrom(const plaf::Vector3&) const { return -1; }

void CameraCollisionHandler::OnDrawGizmos(const plaf::Vector3&) const {}
