// Showing, hiding and writing the optional widgets of the item cells: a missing widget is
// left alone.
#pragma once

#include <string>
#include <type_traits>

#include "platform/GameObject.h"
#include "platform/ObjectRef.h"
#include "platform/ui/Widget.h"

namespace CellShow {

template <class W> void Show(const plaf::Ref<W>& widget, bool show) {
    W* w = widget.Get();
    if (!w) return;
    if constexpr (std::is_same_v<W, plaf::GameObject>)
        w->SetActive(show);
    else
        w->GetGameObject()->SetActive(show);
}

inline void SetText(const plaf::Ref<plaf::Label>& label, const std::string& text) {
    if (plaf::Label* l = label.Get()) l->SetText(text);
}

} // namespace CellShow
