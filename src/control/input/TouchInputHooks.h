// What the touch input asks of later subsystems: whether a timeline transport plays (the
// cutscene code), and folding the main view's unfolded function menu (the HUD). Each is
// empty by default: no transport plays, nothing is folded.
#pragma once

#include "platform/HookSlot.h"

struct TouchInputHooks : plaf::HookGroupOf<TouchInputHooks> {
    TouchInputHooks() : HookGroupOf("TouchInputHooks") {}
    HOOK_SLOT(IsTransportPlaying, bool());
    HOOK_SLOT(FoldMainViewMenu, void());
};
HOOK_GROUP_EXTERN(TouchInputHooks);
