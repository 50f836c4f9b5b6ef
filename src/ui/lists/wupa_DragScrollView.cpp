/*
 * Forwards presses and drags to the scroll view, fixing its movement axis at each drag's first
 * delta; the release clears initDrag so that the next drag chooses anew.
 */
#include "ui/lists/wupa_DragScrollView.h"

#include <cmath>

#include "platform/GameObject.h"

namespace CodeShare {

void wupa_DragScrollView::OnPress(bool pressed) {
    plaf::ScrollView* view = scrollView.Get();
    if (!view || !Enabled() || !GetGameObject()->ActiveInHierarchy()) return;
    view->Press(pressed);
    if (!pressed) initDrag = false;
}

void wupa_DragScrollView::OnDrag(const plaf::Vector2& delta) {
    plaf::ScrollView* view = scrollView.Get();
    if (!initDrag) {
        // This first delta only picks the axis and does not scroll: (3, -5) gives vertical, as
        // does a tie.
        if (view)
            view->movement = std::fabs(delta.x) > std::fabs(delta.y) ? plaf::ScrollView::Movement::Horizontal
                                                                   : plaf::ScrollView::Movement::Vertical;
        initDrag = true;
        return;
    }
    if (view && GetGameObject()->ActiveInHierarchy()) view->Drag(delta);
}

} // namespace CodeShare
