// Whether a widget or object of the main view is shown, by its reference (false when it is
// gone).
#pragma once

#include <type_traits>

#include "platform/GameObject.h"
#include "platform/ObjectRef.h"

namespace mainview {

template <class T> bool IsShown(const plaf::Ref<T>& ref) {
    if (T* c = ref.Get()) {
        if constexpr (std::is_same_v<T, plaf::GameObject>) return c->ActiveSelf();
        else return c->GetGameObject()->ActiveSelf();
    }
    return false;
}

} // namespace mainview
