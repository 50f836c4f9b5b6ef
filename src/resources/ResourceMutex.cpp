/*
 * Waits for a mark by trying again at the end of each frame.
 */
#include "resources/ResourceMutex.h"

plaf::Task ResourceMutex::try_lock_croutine(const std::string& _res, bool& locked) {
    // The copy is there because the caller's string may be gone after a wait. `locked` stays a
    // reference, so the caller must keep it alive until the task ends.
    std::string res = _res;
    while (!try_lock(res)) co_await plaf::EndOfFrame{};
    locked = true;
}
