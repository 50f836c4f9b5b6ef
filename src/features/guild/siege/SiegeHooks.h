// What the siege war asks of the main screen, which comes later in the build order.
#pragma once

#include "platform/HookSlot.h"

struct SiegeHooks : plaf::HookGroupOf<SiegeHooks> {
    SiegeHooks() : HookGroupOf("SiegeHooks") {}

    // MainWindow: true hides the normal task panel and its button and shows the siege task
    // panel and its button; false the reverse. Empty: nothing changes.
    HOOK_SLOT(WindowOpen, void(bool judge));
    // MainWindow: shows the siege task panel and hides it again at once, so that the panel's
    // object exists before the first battle info. Empty: nothing happens.
    HOOK_SLOT(TouchTaskPanel, void());
};
HOOK_GROUP_EXTERN(SiegeHooks);
