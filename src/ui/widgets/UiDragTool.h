// Makes a list cell draggable: while dragging, a copy of the cell follows the drag above
// the window and the dragged cell is hidden; dropping restores everything. An item drag
// copies the cell that holds the tool; a skill drag copies the tool's own cell, an unlocked
// school skill only.
#pragma once

#include "platform/ObjectRef.h"
#include "platform/ui/DragDrop.h"
#include "ui/UIItemSlot.h"

namespace CodeShare {

class UiDragTool : public plaf::DragDropItem {
public:
    enum class DragType { Item = 0, Skill = 1 };

    DragType dragType = DragType::Item;
    plaf::Ref<UIItemSlot> self;           // the dragged cell
    plaf::Ref<plaf::GameObject> clone;    // the drag copy
    plaf::Ref<plaf::GameObject> obj;      // where an item's drag copy is placed

    void OnDragDropStart() override;
    void OnDragDropMove(const plaf::Vector3& delta) override;
    void OnDragDropRelease(plaf::GameObject* surface) override;

    // Drop actions: none.
    void ShowSkillSelf() {}
    void SwapItem() {}

private:
    void StartItemDrag();
    void StartSkillDrag();
};

} // namespace CodeShare
