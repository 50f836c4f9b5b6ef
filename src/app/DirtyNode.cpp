/*
 * Redraws a marked node through OnReset, either at once or in its next frame, and ties the bus
 * subscription to enable and disable with the node itself as the owner key.
 */
#include "app/DirtyNode.h"

#include "app/MPEventManager.h"

void DirtyNode::Dirty(bool isRightNow) {
    mDirty = true;
    if (isRightNow) {
        mDirty = false;
        OnReset();
    }
}

void DirtyNode::OnFrame() {
    if (!mDirty) return;
    mDirty = false;  // a redraw that marks the node again asks for one more frame
    OnReset();
}

void MPEventHandleDirtyNode::OnMPEventHandler(const MPEventArgs&) {}

void MPEventHandleDirtyNode::OnEnabled() {
    if (auto* bus = MPEventManager::Instance())
        bus->AddEventHandlerOfObj(this, [this](const MPEventArgs& args) { OnMPEventHandler(args); });
    // Events delivered while the node was disabled never reached it, so it redraws to catch up.
    Dirty(false);
}

void MPEventHandleDirtyNode::OnDisabled() {
    if (auto* bus = MPEventManager::Instance()) bus->RemoveAllMPEventHandlerOfObj(this);
}

void MPEventHandleDirtyNode::OnDestroyed() {
    if (auto* bus = MPEventManager::Instance()) bus->RemoveAllMPEventHandlerOfObj(this);
}
