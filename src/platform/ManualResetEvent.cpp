#include "platform/ManualResetEvent.h"

#include <chrono>

namespace plaf {

void ManualResetEvent::Set() {
    // Notify under the lock: a waiter may destroy the event as soon as it wakes.
    std::lock_guard lock(mMutex);
    mSet = true;
    mCv.notify_all();
}

void ManualResetEvent::Reset() {
    std::lock_guard lock(mMutex);
    mSet = false;
}

bool ManualResetEvent::IsSet() const {
    std::lock_guard lock(mMutex);
    return mSet;
}

void ManualResetEvent::Wait() {
    std::unique_lock lock(mMutex);
    mCv.wait(lock, [this] { return mSet; });
}

bool ManualResetEvent::WaitFor(double seconds) {
    std::unique_lock lock(mMutex);
    if (seconds <= 0) return mSet;
    return mCv.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return mSet; });
}

} // namespace plaf
