/*
 * Flips between two sets of objects in two half turns when a toggle changes. Awake hooks Toggle to
 * the toggle's change list; Toggle turns the leaving face edge-on, and the end of that turn calls
 * OnFinished, which hides it and turns the other face in. Both steps read the toggle's present
 * value to choose the lists.
 */
#include "ui/widgets/UIToggledObjectsRotation.h"

#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/ui/Tween.h"
#include "platform/ui/UiTools.h"

namespace CodeShare {

namespace {
plaf::TweenRotation* Turn(plaf::GameObject* o, float fromY, float toY, float duration, plaf::Tweener::Method method) {
    // Each half turn starts from a fixed angle, whatever angle an earlier or interrupted flip
    // left.
    o->GetTransform().SetLocalRotation(plaf::Euler({0, fromY, 0}));
    plaf::TweenRotation* tween = plaf::TweenRotation::Begin(o, duration, plaf::Euler({0, toY, 0}));
    tween->method = method;
    // Begin may hand back a tween the object already has. A callback left on it from the turn away
    // would call OnFinished again after the turn in.
    tween->onFinished.clear();
    return tween;
}
} // namespace

void UIToggledObjectsRotation::Awake() {
    if (plaf::GameObject* single = target.Get()) {
        // The single target is used only when both lists are empty: it goes to activate, or to
        // deactivate when inverse is set.
        if (activate.empty() && deactivate.empty()) Faces(!inverse).emplace_back(single);
        target = {};
    }
    m_CurToggle = plaf::Ref<plaf::Toggle>(GetGameObject()->GetComponent<plaf::Toggle>());
    if (plaf::Toggle* toggle = m_CurToggle.Get())
        toggle->onChange.push_back([self = plaf::Ref<UIToggledObjectsRotation>(this)](bool) {
            // The toggle holds only a reference to this component, so a change after the component
            // is gone does nothing.
            if (UIToggledObjectsRotation* r = self.Get()) r->Toggle();
        });
}

void UIToggledObjectsRotation::Set(plaf::GameObject* object, bool state) {
    if (object) plaf::UiTools::SetActive(object, state);
}

void UIToggledObjectsRotation::Toggle() {
    bool v = Value();
    // This comes before the Enabled test, so the first change sets the right faces even while the
    // component is disabled.
    if (m_bIsFirst) {
        for (auto& o : activate) Set(o.Get(), v);
        for (auto& o : deactivate) Set(o.Get(), !v);
        m_bIsFirst = false;
        return;
    }
    if (!Enabled()) return;
    bool first = true;
    for (auto& ref : Faces(!v)) {
        plaf::GameObject* o = ref.Get();
        if (!o) continue;
        Set(o, true);
        plaf::TweenRotation* tween = Turn(o, 0, 90, m_DurationTime, plaf::Tweener::Method::EaseIn);
        // Only the first live object carries the callback, so a face of several objects still
        // swaps once per flip.
        if (first)
            tween->onFinished.push_back([self = plaf::Ref<UIToggledObjectsRotation>(this)] {
                if (UIToggledObjectsRotation* r = self.Get()) r->OnFinished();
            });
        first = false;
    }
}

void UIToggledObjectsRotation::OnFinished() {
    bool v = Value();
    for (auto& o : Faces(!v)) Set(o.Get(), false);
    for (auto& ref : Faces(v)) {
        plaf::GameObject* o = ref.Get();
        if (!o) continue;
        Set(o, true);
        // At 270 degrees the new face is edge-on, as the old one was at 90, so the swap itself is
        // not seen.
        Turn(o, 270, 359.9f, m_DurationTime, plaf::Tweener::Method::EaseOut);
    }
}

} // namespace CodeShare
