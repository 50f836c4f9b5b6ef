// What the cutscene scene's components ask of the hero's animation, which is built after the
// scene folder. An empty slot does nothing; a query gives the default named beside it.
#pragma once

#include <cstdint>

#include "platform/HookSlot.h"

struct CutSceneObjectHooks : plaf::HookGroupOf<CutSceneObjectHooks> {
    CutSceneObjectHooks() : HookGroupOf("CutSceneObjectHooks") {}

    // The hero controller's animation component enters the state (no spell animation, not a
    // buff, speed 1); nothing without one.
    HOOK_SLOT(HeroEnterAnimState, void(int32_t state));
    // Whether the hero's mount animation part (index 1 of its animation parts) exists;
    // default false.
    HOOK_SLOT(HeroHasMountPart, bool());
};
HOOK_GROUP_EXTERN(CutSceneObjectHooks);
