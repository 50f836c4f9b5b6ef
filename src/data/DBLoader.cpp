#include "data/DBLoader.h"

#include <algorithm>
#include <atomic>
#include <deque>
#include <exception>
#include <mutex>

#include "app/AppGame.h"
#include "app/GameTools.h"
#include "data/DBTableIndexReader.h"
#include "data/DataManager.h"
#include "platform/Log.h"
#include "platform/ManualResetEvent.h"
#include "platform/ThreadPool.h"

namespace {

// One phase's queue, counter and event. Each phase has its own, so a worker loop that
// starts after its phase has ended cannot end a later phase.
struct Phase {
    std::mutex mutex;
    std::deque<std::function<void()>> tasks;
    std::atomic<int64_t> activeCounter{0};
    plaf::ManualResetEvent eventWait;
};

void WorkerLoop(Phase& phase) {
    for (;;) {
        std::function<void()> task;
        {
            std::lock_guard lock(phase.mutex);
            if (phase.tasks.empty()) break;
            task = std::move(phase.tasks.front());
            phase.tasks.pop_front();
            phase.activeCounter.fetch_add(1, std::memory_order_acq_rel);
        }
        try {
            task();
        } catch (const std::exception& e) {
            DataManager::Instance().OnLoadFailed("load task error ! ", e);
        } catch (...) {
            DataManager::Instance().OnLoadFailed("load task error ! ", "unknown error");
        }
        task = nullptr;
        phase.activeCounter.fetch_sub(1, std::memory_order_acq_rel);
    }
    if (phase.activeCounter.load(std::memory_order_acquire) == 0) phase.eventWait.Set();
}

} // namespace

void DBLoader::QueueWork(std::function<void()> work, plaf::ThreadPool* pool) {
    // Keep a copy: the pool drops an item it refuses.
    auto shared = std::make_shared<std::function<void()>>(std::move(work));
    plaf::ThreadPool& target = pool ? *pool : plaf::ThreadPool::Shared();
    if (target.QueueUserWorkItem([shared] { (*shared)(); })) return;
    try {
        (*shared)();
    } catch (const std::exception& e) {
        plaf::Log::Exception(e);
    } catch (...) {
        plaf::Log::Error("Unknown exception in a refused loader work item.");
    }
}

void DBLoader::RunAllAsyncTasks(std::vector<std::function<void()>> tasks, int threadNum, plaf::ThreadPool* pool) {
    auto phase = std::make_shared<Phase>();
    for (auto& task : tasks) phase->tasks.push_back(std::move(task));
    phase->eventWait.Reset();
    int workers = std::max(threadNum, 1);
    for (int i = 0; i < workers; ++i) QueueWork([phase] { WorkerLoop(*phase); }, pool);
    phase->eventWait.Wait();
}

void DBLoader::QueueLoadFinished() {
    GameTools::AddAsyncTask([] {
        if (AppGame* game = AppGame::Instance()) game->OnDBLoadFinished();
        DataManager::Instance().SetFinishCallRun();
        if (onLoadFinished) onLoadFinished();
    });
}

void DBLoader::Run(const DBLoadPlan& plan, std::shared_ptr<const std::vector<uint8_t>> file, int threadNum) {
    DataManager& data = DataManager::Instance();
    bool indexRead = false;
    {
        DBTableIndexMap tblIdxs;
        uint64_t blocksStart = 0;
        std::span<const uint8_t> bytes = file ? std::span<const uint8_t>(*file) : std::span<const uint8_t>();
        try {
            DBTableIndexReader reader(bytes);
            tblIdxs = reader.ReadAllDBTableIndex();
            blocksStart = reader.Position();
            indexRead = true;
        } catch (const std::exception& e) {
            data.OnLoadFailed("load db index error ! ", e);
        }

        // Phase 1: one task per table, in list order on one worker; on several, the largest
        // blocks first, so that no large table is left to run alone at the end.
        if (indexRead) {
            std::vector<ITableCache*> order = plan.tables;
            if (threadNum > 1) {
                auto blockLength = [&tblIdxs](const ITableCache* table) -> uint64_t {
                    auto it = tblIdxs.find(table->TableName());
                    return it == tblIdxs.end() ? 0 : it->second.dataLength;
                };
                std::stable_sort(order.begin(), order.end(), [&](const ITableCache* a, const ITableCache* b) {
                    return blockLength(a) > blockLength(b);
                });
            }
            std::vector<std::function<void()>> tasks;
            tasks.reserve(order.size());
            for (ITableCache* table : order)
                tasks.push_back([table, &tblIdxs, bytes, blocksStart] { table->LoadData(tblIdxs, bytes, blocksStart); });
            RunAllAsyncTasks(std::move(tasks), threadNum, plan.pool);
        }
        // The tables are complete: readers on any thread may now see them.
        for (ITableCache* table : plan.tables) table->Publish();
        // Release the file and the index.
        file.reset();
    }

    if (indexRead) {
        RunAllAsyncTasks(plan.phase2, threadNum, plan.pool);
        RunAllAsyncTasks(plan.phase3, threadNum, plan.pool);
    }

    if (plan.onTablesFinal) plan.onTablesFinal();
    data.SetIsLoadFinished(!data.IsLoadFailed());
    // The finish task is queued before the end is signalled: whoever waits for the end (the
    // manager's destructor, a caller that then clears the task queue) finds this work item
    // done with the queue.
    QueueLoadFinished();
    if (plan.onEnded) plan.onEnded();
}
