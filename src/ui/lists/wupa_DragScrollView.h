// Sits on a draggable object inside a scroll view that can move on both axes and locks
// each drag to the axis of its first movement. Also the two classes that templates name
// and that add nothing: MyScrollView (a scroll view) and wupa_MainMenuSlot (a cell).
#pragma once

#include "platform/Component.h"
#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"
#include "ui/UIItemSlot.h"

namespace CodeShare {

class wupa_DragScrollView : public plaf::Component, public plaf::UiPressHandler, public plaf::UiDragHandler {
public:
    plaf::Ref<plaf::ScrollView> scrollView;
    bool initDrag = false;  // the axis of the current drag is chosen

    void OnPress(bool pressed) override;
    void OnDrag(const plaf::Vector2& delta) override;
};

class MyScrollView : public plaf::ScrollView {};

class wupa_MainMenuSlot : public UIItemSlot {};

} // namespace CodeShare
