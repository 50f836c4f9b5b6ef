// Calls into the target head frame of the in-world screen, which builds after the player
// control and the top bar that drive it. The frame's module fills the slots while the frame
// exists; empty slots do nothing and answer no target.
#pragma once

#include "platform/HookSlot.h"

class LocatableController;

struct TargetFrameHooks : plaf::HookGroupOf<TargetFrameHooks> {
    TargetFrameHooks() : HookGroupOf("TargetFrameHooks") {}

    // SecondHeadForm::SetInteractiveGO: shows the chosen unit; null empties the frame.
    HOOK_SLOT(SetInteractiveGO, void(LocatableController* target, bool force));
    // SecondHeadForm::GetLocatableController: the unit the frame shows; default none.
    HOOK_SLOT(GetLocatableController, LocatableController*());
    // SecondHeadForm::ShowPanel: fades the shown block in or out.
    HOOK_SLOT(ShowPanel, void(bool show, bool force));
};
HOOK_GROUP_EXTERN(TargetFrameHooks);
