// A spring bone: the bone's tip lags behind its rest position and swings back, with optional
// squash and stretch. Model assembly and loads reset it to rest (ResetSpringBones).
#pragma once

#include "platform/Math.h"
#include "resources/ResourceHooks.h"

class JiggleBone : public SpringBoneBase {
public:
    enum Axis_Type : int32_t { AXIS_X = 0, AXIS_Z = 1 };

    void ResetAll();
    void RefreshBoneAxis();
    static void ResetGameObj(plaf::GameObject* object) { ResetSpringBones(object); }
    void ResetBone() override { ResetAll(); }

    Axis_Type m_axisType = AXIS_Z;
    bool debugMode = false;
    plaf::Vector3 dynamicPos{};
    plaf::Vector3 forwardBoneAxis{0, 0, 1};
    plaf::Vector3 rightBoneAxis{1, 0, 0};
    plaf::Vector3 boneAxis{0, 0, 1};
    float targetDistance = 2;
    float bStiffness = 0.05f;
    float bMass = 0.9f;
    float bDamping = 0.9f;
    float bGravity = 0;
    plaf::Vector3 force{}, acc{}, vel{};
    bool SquashAndStretch = true;
    float sideStretch = 0.15f;
    float frontStretch = 0.2f;
    float StiffnessDistMax = 0.5f;
    float StretchMax = 1.2f;

protected:
    void OnCreated() override { ResetAll(); }
    void OnEnabled() override { ResetAll(); }
    void OnLateFrame() override;

private:
    // The rest tip: the bone's position plus the bone's direction of the axis at the distance.
    plaf::Vector3 RestTip() const;
};
