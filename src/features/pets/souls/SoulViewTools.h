// Small null-safe helpers of the soul windows for their template references.
#pragma once

#include "platform/GameObject.h"
#include "platform/ObjectRef.h"
#include "platform/ui/Widget.h"

namespace SoulViewTools {

inline bool Shown(const plaf::Ref<plaf::GameObject>& object) { return object && object->ActiveSelf(); }

inline void ShowLabel(const plaf::Ref<plaf::Label>& label, bool shown) {
    if (plaf::Label* l = label.Get()) l->GetGameObject()->SetActive(shown);
}

} // namespace SoulViewTools
