// Turns its object's back to a transform every frame, so that its front shows to it: the
// chosen one, or the follow camera's when none was chosen.
#pragma once

#include "platform/Component.h"
#include "platform/ObjectRef.h"

class IconBillboard : public plaf::Component {
public:
    plaf::Ref<plaf::GameObject> m_TargetTrans;
    plaf::Ref<plaf::GameObject> m_actualTrans;  // the transform actually faced away from

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
};
