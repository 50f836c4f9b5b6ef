#include "platform/ThreadPool.h"

#include "platform/Log.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

namespace plaf {

namespace {
std::atomic<int> gProcessorCountOverride{-1};

// An extra thread (above the minimum) that found no work for this long exits.
constexpr auto kIdleExitDelay = std::chrono::seconds(10);
} // namespace

int ProcessorCount() {
    int forced = gProcessorCountOverride.load(std::memory_order_relaxed);
    if (forced >= 0) return forced;
    return static_cast<int>(std::thread::hardware_concurrency());
}

void SetProcessorCountOverride(int count) {
    gProcessorCountOverride.store(count < 0 ? -1 : count, std::memory_order_relaxed);
}

struct ThreadPool::Impl {
    std::mutex mutex;
    std::condition_variable workAvailable;
    std::deque<std::function<void()>> queue;
    std::unordered_map<std::thread::id, std::thread> threads;
    std::vector<std::thread> finished;  // exited extra threads, joined later
    int minThreads = 1;
    int idle = 0;  // threads waiting for work
    bool stopping = false;

    // Caller holds the lock.
    void StartThread() {
        std::thread t([this] { Run(); });
        threads.emplace(t.get_id(), std::move(t));
    }

    // Caller holds the lock; joining a thread that already left Run() is quick.
    void ReapFinished(std::unique_lock<std::mutex>& lock) {
        if (finished.empty()) return;
        std::vector<std::thread> done;
        done.swap(finished);
        lock.unlock();
        for (auto& t : done) t.join();
        lock.lock();
    }

    void Run() {
        std::unique_lock lock(mutex);
        for (;;) {
            if (queue.empty()) {
                if (stopping) return;
                ++idle;
                bool woke = workAvailable.wait_for(lock, kIdleExitDelay,
                                                   [this] { return !queue.empty() || stopping; });
                --idle;
                if (!woke && static_cast<int>(threads.size()) > minThreads) {
                    // Idle extra thread: hand our handle to the finished list and leave.
                    auto self = threads.find(std::this_thread::get_id());
                    finished.push_back(std::move(self->second));
                    threads.erase(self);
                    return;
                }
                continue;
            }
            std::function<void()> work = std::move(queue.front());
            queue.pop_front();
            lock.unlock();
            try {
                work();
            } catch (const std::exception& e) {
                Log::Exception(e);
            } catch (...) {
                Log::Error("Unknown exception in a thread-pool work item.");
            }
            work = nullptr;  // destroy captured state outside the lock
            lock.lock();
        }
    }
};

ThreadPool& ThreadPool::Shared() {
    static ThreadPool pool;
    return pool;
}

ThreadPool::ThreadPool() : mImpl(std::make_unique<Impl>()) {
    std::lock_guard lock(mImpl->mutex);
    mImpl->minThreads = std::max(1, ProcessorCount());
    for (int i = 0; i < mImpl->minThreads; ++i) mImpl->StartThread();
}

ThreadPool::~ThreadPool() {
    std::vector<std::thread> all;
    {
        std::unique_lock lock(mImpl->mutex);
        mImpl->stopping = true;
        mImpl->workAvailable.notify_all();
        // Threads still queued work run it before they leave, so nothing queued is lost.
        for (auto& [id, t] : mImpl->threads) all.push_back(std::move(t));
        mImpl->threads.clear();
        for (auto& t : mImpl->finished) all.push_back(std::move(t));
        mImpl->finished.clear();
    }
    for (auto& t : all) t.join();
}

bool ThreadPool::QueueUserWorkItem(std::function<void()> work) {
    if (!work) return true;
    std::unique_lock lock(mImpl->mutex);
    if (mImpl->stopping) return false;
    mImpl->ReapFinished(lock);
    if (mImpl->stopping) return false;
    mImpl->queue.push_back(std::move(work));
    // Grow when the waiting threads cannot take every queued item: a busy worker
    // may be blocked on one of them.
    if (static_cast<int>(mImpl->queue.size()) > mImpl->idle) mImpl->StartThread();
    mImpl->workAvailable.notify_one();
    return true;
}

int ThreadPool::MinThreads() const {
    std::lock_guard lock(mImpl->mutex);
    return mImpl->minThreads;
}

int ThreadPool::ThreadCount() const {
    std::lock_guard lock(mImpl->mutex);
    return static_cast<int>(mImpl->threads.size());
}

} // namespace plaf
