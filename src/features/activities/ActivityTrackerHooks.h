// What the end of a refine-tower run needs of the quest windows: the quest tracker's object
// shown again (RoleTaskWindow::Instance). An empty slot does nothing.
#pragma once

#include "platform/HookSlot.h"

struct ActivityTrackerHooks : plaf::HookGroupOf<ActivityTrackerHooks> {
    ActivityTrackerHooks() : HookGroupOf("ActivityTrackerHooks") {}

    // Activates RoleTaskWindow::Instance's object, when there is one.
    HOOK_SLOT(ActivateQuestTracker, void());
};
HOOK_GROUP_EXTERN(ActivityTrackerHooks);
