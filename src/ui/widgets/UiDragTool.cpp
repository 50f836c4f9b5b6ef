/*
 * Drags a copy of a cell while the real one stays in its place. OnDragDropStart picks the item or
 * skill path; each builds the copy, stores it in clone and only then calls the base start, so a
 * failed check starts no drag. OnDragDropMove shifts the copy, and OnDragDropRelease lets the base
 * handle the drop before it destroys the copy.
 */
#include "ui/widgets/UiDragTool.h"

#include "platform/BundleTree.h"
#include "platform/Colliders.h"
#include "platform/GameObject.h"
#include "platform/ui/Panel.h"
#include "platform/ui/UiTools.h"
#include "platform/ui/Widget.h"
#include "ui/widgets/SkillDragSource.h"

namespace CodeShare {

namespace {
constexpr int kItemCopyDepth = 10000;
constexpr int kSkillCopyDepthRaise = 100;

void Hide(plaf::GameObject* o) {
    if (o) o->SetActive(false);
}
} // namespace

void UiDragTool::OnDragDropStart() {
    if (dragType == DragType::Item) StartItemDrag();
    else StartSkillDrag();
}

void UiDragTool::StartItemDrag() {
    plaf::GameObject* parent = GetGameObject()->Parent();
    plaf::GameObject* grand = parent ? parent->Parent() : nullptr;
    // An item cell must be exactly two levels above the tool. The object between them is the one
    // that is copied and hidden.
    UIItemSlot* cell = grand ? grand->GetComponent<UIItemSlot>() : nullptr;
    if (!cell) return;
    self = plaf::Ref<UIItemSlot>(cell);
    plaf::GameObject* copy = plaf::Instantiate(*parent, parent);
    if (!copy) return;
    // Under obj the copy is out of the dragged object's branch, whose scale is set to zero below
    // and would hide the copy too.
    if (plaf::GameObject* above = obj.Get()) copy->SetParent(above, true);
    copy->AddComponent<plaf::Panel>()->depth = kItemCopyDepth;
    // With its colliders off, the copy under the pointer does not hide the drop target from the
    // hit test.
    for (plaf::BoxCollider* c : plaf::UiTools::ComponentsInChildren<plaf::BoxCollider>(*copy, true)) c->SetEnabled(false);
    clone = plaf::Ref<plaf::GameObject>(copy);
    // Zero scale hides the original but leaves it active, so the tool inside it still gets the
    // drag's later events. The release sets the scale to 1, not to a stored value, so this object
    // must rest at scale 1.
    parent->GetTransform().SetLocalScale({0, 0, 0});
    plaf::DragDropItem::OnDragDropStart();
}

void UiDragTool::StartSkillDrag() {
    UIItemSlot* cell = GetGameObject()->GetComponent<UIItemSlot>();
    // The cast gives null for a missing cell as well as for one that is no skill source, so the
    // test below covers both.
    auto* source = dynamic_cast<SkillDragSource*>(cell);
    if (!source || !source->IsSchoolSkillSlot() || !source->IsSkillUnlocked()) return;
    self = plaf::Ref<UIItemSlot>(cell);
    plaf::GameObject* tool = GetGameObject();
    plaf::GameObject* copy = plaf::Instantiate(*tool, tool);
    if (!copy) return;
    if (auto* collider = copy->GetComponent<plaf::BoxCollider>()) collider->SetEnabled(false);
    // The copy is a picture of the cell: its own cell component has no record and would hide
    // the copy in its first redraw, so it never runs.
    UIItemSlot* copiedCell = copy->GetComponent<UIItemSlot>();
    if (copiedCell) copiedCell->SetEnabled(false);
    if (auto* copied = dynamic_cast<SkillDragSource*>(copiedCell)) {
        // Texts and markers are hidden on the copy only; the cell in the list keeps showing them.
        if (plaf::Label* name = copied->NameLabel()) Hide(name->GetGameObject());
        if (plaf::Label* level = copied->LevelLabel()) Hide(level->GetGameObject());
        for (plaf::GameObject* marker : copied->MarkerObjects()) Hide(marker);
    }
    plaf::Transform& t = copy->GetTransform();
    t.SetPosition(tool->GetTransform().Position());
    t.SetLocalRotation(tool->GetTransform().LocalRotation());
    t.SetLocalScale(tool->GetTransform().LocalScale());
    // The same raise for each widget keeps their order within the copy: depths 3 and 5 become 103
    // and 105.
    for (plaf::Widget* w : plaf::UiTools::ComponentsInChildren<plaf::Widget>(*copy, true)) w->depth += kSkillCopyDepthRaise;
    clone = plaf::Ref<plaf::GameObject>(copy);
    plaf::DragDropItem::OnDragDropStart();
}

void UiDragTool::OnDragDropMove(const plaf::Vector3& delta) {
    // With no copy there is nothing to move, as after a refused start.
    if (plaf::GameObject* copy = clone.Get()) {
        plaf::Transform& t = copy->GetTransform();
        t.SetLocalPosition(t.LocalPosition() + delta);
    }
}

void UiDragTool::OnDragDropRelease(plaf::GameObject* surface) {
    plaf::DragDropItem::OnDragDropRelease(surface);
    // Only the item path scales its parent to zero, so a skill drag has nothing to restore here.
    if (dragType == DragType::Item)
        if (plaf::GameObject* parent = GetGameObject()->Parent()) parent->GetTransform().SetLocalScale({1, 1, 1});
    if (plaf::GameObject* copy = clone.Get()) plaf::GameObject::Destroy(copy);
    // Emptied at once, so a later move or release does not reach the destroyed copy.
    clone = {};
}

} // namespace CodeShare
