/*
 * Calls the handlers from one worker thread, using two mutexes: mMutex for the stop flag and
 * mHandlersMutex for the handler map. Run never holds both, so Stop can set the flag during a tick
 * and then wait in join.
 */
#include "platform/SystemTimer.h"

#include <exception>
#include <string>

#include "platform/Log.h"

namespace plaf {

uint64_t SystemTimer::AddHandler(Handler handler) {
    std::lock_guard<std::mutex> lock(mHandlersMutex);
    const uint64_t id = mNextId++;
    mHandlers.emplace(id, std::move(handler));
    return id;
}

void SystemTimer::RemoveHandler(uint64_t id) {
    std::lock_guard<std::mutex> lock(mHandlersMutex);
    // Waits for a tick in progress, because Run holds this mutex while handlers run; a handler
    // must therefore not add or remove handlers.
    mHandlers.erase(id);
}

void SystemTimer::Start() {
    if (mWorker.joinable()) return;
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mStopping = false;
    }
    mWorker = std::thread([this] { Run(); });
}

void SystemTimer::Stop() {
    if (!mWorker.joinable()) return;
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mStopping = true;
    }
    mWake.notify_all();
    mWorker.join();
}

void SystemTimer::Run() {
    auto next = std::chrono::steady_clock::now() + mInterval;
    std::unique_lock<std::mutex> lock(mMutex);
    while (!mStopping) {
        if (mWake.wait_until(lock, next, [this] { return mStopping; })) break;
        // Counts from the planned time, not from now: at 100 ms, a 30 ms handler still leaves
        // ticks due at 100, 200 and 300.
        next += mInterval;
        lock.unlock();
        {
            std::lock_guard<std::mutex> handlers(mHandlersMutex);
            for (auto& [id, handler] : mHandlers) {
                try {
                    handler();
                } catch (const std::exception& e) {
                    Log::Error(std::string("SystemTimer: a tick handler failed: ") + e.what());
                }
            }
        }
        lock.lock();
    }
}

} // namespace plaf
