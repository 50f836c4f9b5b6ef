/*
 * Moves a simulated tip, dynamicPos, towards the bone's rest tip each late frame and turns the
 * bone to look at it. Velocity and tip position carry over between frames, while force and
 * acceleration are computed anew. The axis has to be refreshed before RestTip is asked, because
 * the rest tip lies along the chosen axis.
 */
#include "presentation/appearance/JiggleBone.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/Mathf.h"
#include "platform/Transform.h"

namespace jiggle_bone_detail {

float Sign(float v) { return v >= 0 ? 1.0f : -1.0f; }

} // namespace jiggle_bone_detail

void JiggleBone::RefreshBoneAxis() { boneAxis = m_axisType == AXIS_X ? rightBoneAxis : forwardBoneAxis; }

plaf::Vector3 JiggleBone::RestTip() const {
    const plaf::Transform& bone = GetTransform();
    return bone.Position() + plaf::Rotate(bone.Rotation(), boneAxis * targetDistance);
}

void JiggleBone::ResetAll() {
    RefreshBoneAxis();
    dynamicPos = RestTip();
}

void JiggleBone::OnLateFrame() {
    RefreshBoneAxis();
    plaf::Transform& bone = GetTransform();
    const plaf::Vector3 position = bone.Position();
    // Target and up follow the bone's rotation, so both are read before SetRotation changes it.
    const plaf::Vector3 target = RestTip();
    const plaf::Vector3 up = bone.Up();
    // The rotation is set whole from the look direction below.
    float* const forceAxes[] = {&force.x, &force.y, &force.z};
    float* const accAxes[] = {&acc.x, &acc.y, &acc.z};
    float* const velAxes[] = {&vel.x, &vel.y, &vel.z};
    const float targets[] = {target.x, target.y, target.z};
    const float dynamics[] = {dynamicPos.x, dynamicPos.y, dynamicPos.z};
    for (int axis = 0; axis < 3; ++axis) {
        const float d = targets[axis] - dynamics[axis];
        // Past StiffnessDistMax the pull grows by the full extra distance. With a limit of 0.5 and
        // a stiffness of 0.05, d = 0.5 gives 0.025 and d = 1 gives 0.525; the two branches meet at
        // the limit.
        float f = std::fabs(d) >= StiffnessDistMax ? d + jiggle_bone_detail::Sign(d) * StiffnessDistMax * (bStiffness - 1)
                                                    : d * bStiffness;
        if (axis == 1) f -= bGravity / 10;
        *forceAxes[axis] = f;
        *accAxes[axis] = f / bMass;
        *velAxes[axis] += *accAxes[axis] * (1 - bDamping);
    }
    dynamicPos = dynamicPos + vel + force;
    const plaf::Vector3 forward = plaf::Mathf::Normalized(dynamicPos - position);
    if (forward.SqrMagnitude() > 0) {
        if (m_axisType == AXIS_Z) {
            bone.SetRotation(plaf::LookRotation(forward, up));
        } else {
            // For AXIS_X the bone's x axis must point at the tip: forward (1, 0, 0) and up (0, 1,
            // 0) give side (0, 0, 1), which leaves the bone unrotated.
            const plaf::Vector3 side = plaf::Mathf::Cross(forward, up);
            bone.SetRotation(plaf::LookRotation(side, plaf::Mathf::Cross(side, forward)));
        }
    }
    if (SquashAndStretch) {
        const float s = (dynamicPos - target).Magnitude();
        const auto scaleOf = [this, s](float component) {
            // Components used by the bone axis stretch, the zero ones shrink. With frontStretch
            // 0.2 a distance of 0.5 gives 1.1, and StretchMax 1.2 is reached at a distance of 1.
            return component != 0 ? std::min(StretchMax, 1 + s * frontStretch) : std::min(StretchMax, 1 - s * sideStretch);
        };
        bone.SetLocalScale({scaleOf(boneAxis.x), scaleOf(boneAxis.y), scaleOf(boneAxis.z)});
    }
}
