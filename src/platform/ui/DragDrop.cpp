/*
 * Moves a dragged object by adding each delta to its local position.
 */
#include "platform/ui/DragDrop.h"

#include "platform/GameObject.h"

namespace plaf {

void DragDropItem::OnDragDropMove(const Vector3& delta) {
    Transform& t = GetTransform();
    t.SetLocalPosition(t.LocalPosition() + delta);
}

} // namespace plaf
