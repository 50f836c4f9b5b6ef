/*
 * Moves a scroll view's content, keeps it inside the panel's clip region and reports the scroll
 * fraction to the bars. Drags, releases and the spring all move it through MoveRelative, which
 * shifts the object and the clip offset in opposite directions; changing only one would make the
 * clip region drift on screen. SpringPanel runs per frame until it reaches its target, then
 * disables itself.
 */
#include "platform/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Panel.h"
#include "platform/ui/UiTools.h"
#include "platform/ui/Widget.h"

namespace plaf {

bool ScrollView::CanMoveHorizontally() const {
    return movement == Movement::Horizontal || movement == Movement::Unrestricted ||
           (movement == Movement::Custom && customMovement.x != 0);
}

bool ScrollView::CanMoveVertically() const {
    return movement == Movement::Vertical || movement == Movement::Unrestricted ||
           (movement == Movement::Custom && customMovement.y != 0);
}

Panel* ScrollView::GetPanel() const { return GetGameObject()->GetComponent<Panel>(); }

void ScrollView::RecordStart() {
    // Only the first call records, so ResetPosition returns to the place before the first move.
    if (mStartPosition) return;
    mStartPosition = GetTransform().LocalPosition();
    if (Panel* p = GetPanel()) mStartClipOffset = p->clipOffset;
}

void ScrollView::MoveRelative(const Vector3& delta) {
    RecordStart();
    Transform& t = GetTransform();
    t.SetLocalPosition(t.LocalPosition() + delta);
    // Content bounds are measured relative to this object and do not change with the move; it is
    // the clip region that shifts against them.
    if (Panel* p = GetPanel()) p->clipOffset = {p->clipOffset.x - delta.x, p->clipOffset.y - delta.y};
}

void ScrollView::ResetPosition() {
    RecordStart();
    // A running spring would otherwise pull the view away again on its next frame.
    if (auto* spring = GetGameObject()->GetComponent<SpringPanel>()) spring->SetEnabled(false);
    GetTransform().SetLocalPosition(*mStartPosition);
    if (Panel* p = GetPanel()) p->clipOffset = mStartClipOffset;
}

UiBounds ScrollView::Bounds() const {
    UiBounds b;
    GameObject* self = GetGameObject();
    for (size_t i = 0; i < self->ChildCount(); ++i) b.Encapsulate(UiTools::RelativeWidgetBounds(*self, *self->Child(i)));
    return b;
}

namespace {
// How far content [bmin, bmax] must move to sit inside [rmin, rmax]; `align` (0..1) places
// content smaller than the region.
float ConstrainAxis(float bmin, float bmax, float rmin, float rmax, float align) {
    float content = bmax - bmin, region = rmax - rmin;
    if (content <= region) {
        // Content 0..100 in region 0..300 with align 0.5 wants its minimum at 100, so it moves by
        // 100.
        float wantMin = rmin + (region - content) * align;
        return wantMin - bmin;
    }
    // Larger content moves only when it leaves a gap at an edge: a minimum of 20 against a region
    // starting at 0 gives -20.
    if (bmin > rmin) return rmin - bmin;
    if (bmax < rmax) return rmax - bmax;
    return 0;
}
} // namespace

bool ScrollView::RestrictWithinBounds(bool instant) {
    Panel* panel = GetPanel();
    UiBounds b = Bounds();
    if (!panel || !b.valid) return false;
    Vector4 clip = panel->FinalClipRegion();
    Vector2 align = PivotOffset(contentPivot);
    Vector3 offset{};
    if (CanMoveHorizontally())
        offset.x = ConstrainAxis(b.min.x, b.max.x, clip.x - clip.z / 2, clip.x + clip.z / 2, align.x);
    if (CanMoveVertically())
        offset.y = ConstrainAxis(b.min.y, b.max.y, clip.y - clip.w / 2, clip.y + clip.w / 2, align.y);
    // Offsets this small count as already in place, so no move or spring is started for them.
    if (std::fabs(offset.x) < 1e-4f && std::fabs(offset.y) < 1e-4f) return false;
    if (instant) {
        MoveRelative(offset);
    } else {
        SpringPanel::Begin(GetGameObject(), GetTransform().LocalPosition() + offset, 13);
    }
    return true;
}

void ScrollView::UpdateScrollbars() {
    Panel* panel = GetPanel();
    UiBounds b = Bounds();
    if (!panel || !b.valid) return;
    Vector4 clip = panel->FinalClipRegion();
    auto fraction = [](float before, float content, float view) {
        // With 300 hidden before the view, content 1000 and view 400, the result is 300 / 600 =
        // 0.5. Content that fits gives 0, which also avoids dividing by zero.
        return content > view ? std::clamp(before / (content - view), 0.0f, 1.0f) : 0.0f;
    };
    if (ProgressBar* bar = horizontalScrollBar.Get())
        bar->SetValue(fraction((clip.x - clip.z / 2) - b.min.x, b.max.x - b.min.x, clip.z));
    // Measured from the top edge, since y grows upwards: 0 is the top of the content.
    if (ProgressBar* bar = verticalScrollBar.Get())
        bar->SetValue(fraction(b.max.y - (clip.y + clip.w / 2), b.max.y - b.min.y, clip.w));
}

void ScrollView::Drag(const Vector2& delta) {
    Vector3 move{CanMoveHorizontally() ? delta.x : 0, CanMoveVertically() ? delta.y : 0, 0};
    MoveRelative(move);
    // Restricted at once, so a drag cannot leave the content beyond its limits; the bars are
    // updated afterwards to show the corrected position.
    if (restrictWithinPanel) RestrictWithinBounds(true);
    UpdateScrollbars();
    FireDragFinished();
}

void ScrollView::Press(bool pressed) {
    if (pressed) {
        if (auto* spring = GetGameObject()->GetComponent<SpringPanel>()) spring->SetEnabled(false);
        return;
    }
    if (restrictWithinPanel) RestrictWithinBounds(true);
    UpdateScrollbars();
}

void ScrollView::FireDragFinished() {
    // Copied so that a callback may change onDragFinished while the loop runs.
    auto callbacks = onDragFinished;
    for (auto& fn : callbacks) UiTools::SafeCall("drag finished", fn);
}

SpringPanel* SpringPanel::Begin(GameObject* object, const Vector3& position, float strength) {
    if (!object) return nullptr;
    SpringPanel* spring = object->GetComponent<SpringPanel>();
    if (!spring) spring = object->AddComponent<SpringPanel>();
    spring->target = position;
    spring->strength = strength;
    // Callers must set onFinished after Begin, because each call clears it.
    spring->onFinished = nullptr;
    spring->SetEnabled(true);
    return spring;
}

void SpringPanel::OnFrame() {
    Transform& t = GetTransform();
    Vector3 current = t.LocalPosition();
    float dt = Time::UnscaledDeltaTime();
    // Covers a share of the remaining distance that depends on elapsed time, not on frame count:
    // strength 10 over 0.1 s covers 1 - e^-1, about 63 percent.
    Vector3 next = current + (target - current) * (1.0f - std::exp(-strength * dt));
    bool done = (target - next).Magnitude() < 0.01f;
    // The exponential approach never quite arrives, so the last 0.01 is jumped.
    if (done) next = target;
    if (auto* view = GetGameObject()->GetComponent<ScrollView>()) {
        // Goes through the view so that the clip offset follows the position.
        view->MoveRelative(next - current);
        view->UpdateScrollbars();
    } else {
        t.SetLocalPosition(next);
    }
    if (done) {
        // Disabling and clearing come before the callback, so it can start the spring again
        // without this code undoing that.
        SetEnabled(false);
        auto finished = std::move(onFinished);
        onFinished = nullptr;
        UiTools::SafeCall("spring finished", finished);
    }
}

} // namespace plaf
