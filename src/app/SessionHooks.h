// What the core asks of the game connection. An empty slot does nothing; a query gives the
// default named beside it.
#pragma once

#include <cstdint>

#include "platform/HookSlot.h"

struct SessionHooks : plaf::HookGroupOf<SessionHooks> {
    SessionHooks() : HookGroupOf("SessionHooks") {}

    HOOK_SLOT(Shutdown, void());                                    // close the game connection (Shutdown)
    HOOK_SLOT(EndReconnectDisplay, void());
    HOOK_SLOT(GetGameRtt, int32_t());                               // default m_MapRTT
};
HOOK_GROUP_EXTERN(SessionHooks);
