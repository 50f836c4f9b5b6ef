// A repeating timer that ticks on a worker thread of its own, every `interval` of real time
// while it runs. Its handlers run on that thread: they may only hand work to the main thread
// (an atomic flag, the main-thread task queue), never touch scene objects.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

namespace plaf {

class SystemTimer {
public:
    using Handler = std::function<void()>;

    explicit SystemTimer(std::chrono::milliseconds interval) : mInterval(interval) {}
    ~SystemTimer() { Stop(); }
    SystemTimer(const SystemTimer&) = delete;
    SystemTimer& operator=(const SystemTimer&) = delete;

    // Takes effect from the next start.
    void SetInterval(std::chrono::milliseconds interval) { mInterval = interval; }
    // Adds a handler; the id removes it. Safe from any thread.
    uint64_t AddHandler(Handler handler);
    // Once it returns, the handler is not running and never runs again.
    void RemoveHandler(uint64_t id);
    void Start();
    // Joins the worker: no tick runs once it returns. A handler must not call it.
    void Stop();
    bool Running() const { return mWorker.joinable(); }

private:
    void Run();

    std::chrono::milliseconds mInterval;
    std::mutex mMutex;
    std::condition_variable mWake;
    bool mStopping = false;
    std::thread mWorker;
    std::mutex mHandlersMutex;  // held while the handlers run
    std::map<uint64_t, Handler> mHandlers;
    uint64_t mNextId = 1;
};

} // namespace plaf
