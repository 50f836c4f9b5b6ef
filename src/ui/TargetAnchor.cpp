/*
 * Finds a point above a world object, converts it from the main camera's view to the UI camera's
 * world and tells whether it can be seen. The position is computed even when offScreen is true, so
 * callers must check the flag.
 */
#include "ui/TargetAnchor.h"

#include "platform/Camera.h"
#include "platform/Colliders.h"
#include "platform/GameObject.h"
#include "platform/ui/UiTools.h"

namespace CodeShare {

TargetAnchor AnchorOverTarget(plaf::GameObject& target, float height, const plaf::Camera& mainCamera,
                              const plaf::Camera& uiCamera) {
    plaf::Vector3 anchor;
    auto capsules = plaf::UiTools::ComponentsInChildren<plaf::CapsuleCollider>(target, true);
    if (!capsules.empty()) {
        // The first capsule found counts, inactive objects included. With its centre at a world y
        // of 1 and a height of 2, the anchor's y is 2.
        anchor = capsules.front()->GetTransform().LocalToWorldMatrix().MultiplyPoint(capsules.front()->center);
        anchor.y += height * 0.5f;
    } else {
        anchor = target.GetTransform().Position();
        anchor.y += height;
    }
    const plaf::Vector3 viewport = mainCamera.WorldToViewportPoint(anchor);
    TargetAnchor out;
    out.world = uiCamera.ViewportToWorldPoint(viewport);
    out.offScreen = viewport.x < 0 || viewport.x > 1 || viewport.y < 0 || viewport.y > 1 || viewport.z < 0.1f ||
                    viewport.z > 1000;
    return out;
}

} // namespace CodeShare
