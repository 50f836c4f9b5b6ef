// The platform's shared pool of worker threads. It grows when every worker is busy,
// so a work item that waits for other queued items never deadlocks the pool.
#pragma once

#include <functional>
#include <memory>

namespace plaf {

class ThreadPool {
public:
    static ThreadPool& Shared();

    // Queues a work item; returns false only when the pool is shutting down.
    bool QueueUserWorkItem(std::function<void()> work);

    // Number of threads the pool keeps even when idle (the processor count by default).
    int MinThreads() const;
    int ThreadCount() const;

    ThreadPool();
    ~ThreadPool();
    ThreadPool(const ThreadPool&) = delete;
    ThreadPool& operator=(const ThreadPool&) = delete;

private:
    struct Impl;
    std::unique_ptr<Impl> mImpl;
};

// The number of processors the platform reports (a test may override it, even to 0).
int ProcessorCount();
void SetProcessorCountOverride(int count);  // negative clears the override

} // namespace plaf
