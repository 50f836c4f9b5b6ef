// The toolkit's drag-and-drop item: an object that a drag picks up, moves and drops on the
// object under the pointer (or on nothing). Subclasses override the three steps; the base
// steps mark the drag, move the object by the drag and end the drag.
#pragma once

#include "platform/Component.h"
#include "platform/Math.h"

namespace plaf {

class GameObject;

class DragDropItem : public Component {
public:
    bool IsDragging() const { return mDragging; }

    // --- the virtual slots, in order ---
    virtual void OnDragDropStart() { mDragging = true; }
    virtual void OnDragDropMove(const Vector3& delta);
    virtual void OnDragDropRelease(GameObject* surface) {
        (void)surface;
        mDragging = false;
    }

private:
    bool mDragging = false;
};

} // namespace plaf
