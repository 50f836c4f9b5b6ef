// What the growth windows ask of player control: the hero's model takes an equipped item's
// new growth level. An empty slot does nothing.
#pragma once

#include <cstdint>

#include "platform/HookSlot.h"

struct GrowthHooks : plaf::HookGroupOf<GrowthHooks> {
    GrowthHooks() : HookGroupOf("GrowthHooks") {}

    // FashionComponet::SetPartForgeLv(part, no item, resetFlow) on the hero controller's
    // appearance; `part` is the equipped slot + 1.
    HOOK_SLOT(SetHeroPartForgeLv, void(int32_t part, bool resetFlow));
};
HOOK_GROUP_EXTERN(GrowthHooks);
