// Null-safe setters for the references a window's template binds: an unbound or destroyed
// object, widget or label is left alone.
#pragma once

#include <string>

#include "platform/GameObject.h"
#include "platform/ObjectRef.h"
#include "platform/ui/Widget.h"

namespace plaf {

inline void SetActive(const Ref<GameObject>& object, bool active) {
    if (GameObject* o = object.Get()) o->SetActive(active);
}

// A widget or other component: its own object.
template <class W> void SetActive(const Ref<W>& widget, bool active) {
    if (W* w = widget.Get()) w->GetGameObject()->SetActive(active);
}

inline void SetText(const Ref<Label>& label, const std::string& text) {
    if (Label* l = label.Get()) l->SetText(text);
}

} // namespace plaf
