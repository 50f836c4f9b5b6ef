// What a packet handler tells the session's drain to do with the packet.
#pragma once

#include <cstdint>

enum class SessionHandleStatus : int32_t {
    SessionHandleSuccess = 0,   // handled; the packet goes back to the pool
    SessionHandleCapture = 1,   // handled; the handler took the packet over
    SessionHandleUnhandle = 2,  // no handler
    SessionHandleWarning = 3,   // handled with a warning
    SessionHandleError = 4,     // handling failed
    SessionHandleKill = 5,      // fatal: the session is shut down (any other value counts as this)
};
