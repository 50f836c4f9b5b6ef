// The table loader: decodes worlddb.bin in three phases on thread-pool workers (the
// tables; then the tasks registered for phases 2 and 3) and always ends with the load
// state set (finished or failed) and the load-finished call queued on the main thread.
// It works over any list of table caches, so the real table list and test tables share it.
// The plan's callbacks run on the loader's thread: `onTablesFinal` once no phase will change
// a table again, before the load state is set, so whoever sees that state or runs the
// load-finished call finds the tables final; `onEnded` last, once the call is queued.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "data/ITableCache.h"

namespace plaf { class ThreadPool; }

struct DBLoadPlan {
    std::vector<ITableCache*> tables;              // phase 1, in load order
    std::vector<std::function<void()>> phase2;     // e.g. the spell relations
    std::vector<std::function<void()>> phase3;     // e.g. game configuration, item suits
    std::function<void()> onTablesFinal;           // after the last phase, before the load state is set
    std::function<void()> onEnded;                 // after the load-finished call is queued
    plaf::ThreadPool* pool = nullptr;              // the workers' pool; the shared pool when null
};

class DBLoader {
public:
    // The loader work item, blocking until every phase has ended. `threadNum` counts the
    // worker loops of each phase (0 counts as 1).
    static void Run(const DBLoadPlan& plan, std::shared_ptr<const std::vector<uint8_t>> file, int threadNum);

    // Runs `tasks` on max(threadNum, 1) worker loops and returns when every task has
    // finished. An error escaping a task is reported as a load failure ("load task error ! ")
    // and the task still counts as finished.
    static void RunAllAsyncTasks(std::vector<std::function<void()>> tasks, int threadNum,
                                 plaf::ThreadPool* pool = nullptr);

    // Queues `work` on `pool` (the shared pool when null). When the pool refuses it (it is
    // shutting down) the work runs at once on the calling thread, so that no work is left
    // running past the objects of its caller; an error escaping it is logged, as the pool
    // does.
    static void QueueWork(std::function<void()> work, plaf::ThreadPool* pool = nullptr);

    // What the loader queues on the main thread at its end: AppGame::OnDBLoadFinished, then
    // `onLoadFinished`.
    static void QueueLoadFinished();
    // Watches the end of every load, on the main thread: for the tools and tests that load
    // the tables without a client root. Empty by default.
    static inline std::function<void()> onLoadFinished;
};
