// What the siege war asks of the main screen, which comes later in the build order.
#pragma once

#include "platform/HookSlot.h"

struct SiegeHooks : plaf::HookGroupOf<SiegeHooks> {
    SiegeHooks() : HookGroupOf("SiegeHooks") {}

    // MainWindow: true hides the normal task panel and its button and shows the siege task
    // panel and its button; false the reverse. Empty: nothing changes.
    HOOK_SLOT(WindowOpen, void(bool judge));
};
HOOK_GROUP_EXTERN(SiegeHooks);
