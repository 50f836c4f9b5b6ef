/*
 * Copies the reference object's position each frame, and stays put while the reference is null.
 */
#include "ui/UIItemPosHelper.h"

#include "platform/GameObject.h"

namespace CodeShare {

void UIItemPosHelper::OnFrame() {
    if (plaf::GameObject* ref = PosRefrence.Get()) GetTransform().SetPosition(ref->GetTransform().Position());
}

} // namespace CodeShare
