// Small null-safe helpers of the soul windows for their template references.
#pragma once

#include "platform/GameObject.h"
#include "platform/ObjectRef.h"

namespace SoulViewTools {

inline bool Shown(const plaf::Ref<plaf::GameObject>& object) { return object && object->ActiveSelf(); }

} // namespace SoulViewTools
