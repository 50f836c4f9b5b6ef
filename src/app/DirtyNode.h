// Lazy redraw: the base of every view. A node is dirty from construction, so it redraws
// in its first frame; later changes mark it dirty again and it redraws once in the next
// frame, however often it was marked.
#pragma once

#include "platform/Component.h"

class MPEventArgs;

class DirtyNode : public plaf::Component {
public:
    // Marks the node; with `isRightNow` it redraws inside the call and is clean after it.
    virtual void Dirty(bool isRightNow);
    bool IsDirty() const { return mDirty; }

protected:
    // The redraw; subclasses call the base first.
    virtual void OnReset() {}
    // Redraws once when dirty; subclasses that override it call the base first.
    void OnFrame() override;

    bool mDirty = true;
};

// A DirtyNode that listens to the event bus while it is active and enabled: subscribed
// (and marked dirty) on enable, unsubscribed on disable and destroy.
class MPEventHandleDirtyNode : public DirtyNode {
protected:
    virtual void OnMPEventHandler(const MPEventArgs& args);
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;
};
