// Keeps its object at the world position of a reference object, every frame.
#pragma once

#include "platform/Component.h"
#include "platform/ObjectRef.h"

namespace CodeShare {

class UIItemPosHelper : public plaf::Component {
public:
    plaf::Ref<plaf::GameObject> PosRefrence;

protected:
    void OnFrame() override;
};

} // namespace CodeShare
