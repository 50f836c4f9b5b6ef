// Keeps its object on a target transform, late in every frame: a player's controller is
// moved there (and, with m_CloneRot, turned at once to the target's rotation); any other
// object takes the target's world position and rotation.
#pragma once

#include "platform/Component.h"
#include "platform/ObjectRef.h"

class TransformClone : public plaf::Component {
public:
    plaf::Ref<plaf::GameObject> m_TargetTransform;
    bool m_CloneRot = false;

protected:
    void OnLateFrame() override;
};
