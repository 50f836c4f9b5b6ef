// What the buff views read of the in-world state, built after the combat. Empty slots
// answer the defaults named beside them.
#pragma once

#include "platform/HookSlot.h"

struct BuffViewHooks : plaf::HookGroupOf<BuffViewHooks> {
    BuffViewHooks() : HookGroupOf("BuffViewHooks") {}

    // GameState::IsInWorld; default false (the hero's buff panel stays hidden).
    HOOK_SLOT(IsInWorld, bool());
};
HOOK_GROUP_EXTERN(BuffViewHooks);
