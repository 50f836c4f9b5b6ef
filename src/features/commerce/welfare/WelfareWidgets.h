// Small setters the welfare pages and cells share over their template widgets; a missing
// widget is skipped.
#pragma once

#include <string>

#include "platform/ObjectRef.h"
#include "platform/ui/Widget.h"

namespace welfareui {

inline void SetSprite(const plaf::Ref<plaf::Sprite>& ref, const std::string& name) {
    if (plaf::Sprite* sprite = ref.Get()) {
        sprite->spriteName = name;
        sprite->MarkAsChanged();
    }
}

} // namespace welfareui
