/*
 * Builds one cache per listed table, fetches worlddb.bin and hands its bytes to DBLoader on a pool
 * thread. The constructor fills the load order and publishes the instance; AsyncLoadDB then passes
 * the file to StartLoader, which copies the tables and phase tasks into a plan. Tables and tasks
 * must therefore be registered before StartLoader runs. Progress comes back through the shared
 * LoaderState, which the destructor waits on.
 */
#include "data/DBMgr.h"

#include <atomic>
#include <mutex>

#include "data/DBLoader.h"
#include "data/DBTableNames.h"
#include "data/DataHooks.h"
#include "data/DataManager.h"
#include "platform/LocalFileRequest.h"
#include "platform/Log.h"
#include "platform/ManualResetEvent.h"
#include "platform/ThreadPool.h"

namespace {

std::atomic<DBMgr*> gDBMgr{nullptr};
std::unique_ptr<DBMgr> gCreatedDBMgr;
std::mutex gDBMgrMutex;

constexpr const char* kFileName = "worlddb.bin";

} // namespace

// The loader's progress, shared with its work item: its tables final (from then on the
// texts are read), then its end.
struct DBMgr::LoaderState {
    std::atomic<bool> tablesFinal{false};
    std::atomic<bool> ended{false};
    plaf::ManualResetEvent endedEvent;

    void MarkTablesFinal() { tablesFinal.store(true, std::memory_order_release); }
    void End() {
        // The flag is set before the event, so a thread woken by the event already reads
        // IsLoaderEnded as true.
        ended.store(true, std::memory_order_release);
        endedEvent.Set();
    }
};

DBMgr& DBMgr::Instance() {
    if (DBMgr* current = gDBMgr.load(std::memory_order_acquire)) return *current;
    std::lock_guard lock(gDBMgrMutex);
    // Tested again under the lock, since another thread may have created the instance meanwhile.
    // The constructor itself stores gDBMgr, which is why the pointer is reloaded below.
    if (!gDBMgr.load(std::memory_order_acquire)) gCreatedDBMgr = std::make_unique<DBMgr>();
    return *gDBMgr.load(std::memory_order_acquire);
}

void DBMgr::DestroyCreatedInstance() {
    std::lock_guard lock(gDBMgrMutex);
    gCreatedDBMgr.reset();
}

template <class Row> TableRef<Row> DBMgr::AddListedTable() {
    mListedTables.push_back(NewTableCache<Row>());
    // The raw pointer stays valid when the vectors grow, because the cache itself lives on the
    // heap.
    mTables.push_back(mListedTables.back().get());
    return TableRef<Row>(*mTables.back());
}

DBMgr::DBMgr() : mLoader(std::make_shared<LoaderState>()) {
    mListedTables.reserve(DBTableFieldNames().size());
    mTables.reserve(DBTableFieldNames().size());
#define DBMGR_TABLE_ENTRY_(Suffix, Row, Family) tbl##Suffix = AddListedTable<Row>();
    DB_TABLE_LIST(DBMGR_TABLE_ENTRY_)
#undef DBMGR_TABLE_ENTRY_
    gDBMgr.store(this, std::memory_order_release);
}

DBMgr::~DBMgr() {
    DBMgr* self = this;
    // Clears the pointer only if it still names this instance: when B was built after A,
    // destroying A leaves B current.
    gDBMgr.compare_exchange_strong(self, nullptr, std::memory_order_acq_rel);
    if (mLoaderStarted) mLoader->endedEvent.Wait();
}

bool DBMgr::IsLoaderEnded() const { return mLoader->ended.load(std::memory_order_acquire); }

bool DBMgr::AreTablesFinal() const { return mLoader->tablesFinal.load(std::memory_order_acquire); }

void DBMgr::AddPhaseTask(int phase, std::function<void()> task) {
    (phase == 2 ? mPhase2 : mPhase3).push_back(std::move(task));
}

void DBMgr::StartLoader(std::vector<uint8_t> file, int threadNum) {
    auto bytes = std::make_shared<const std::vector<uint8_t>>(std::move(file));
    // The callbacks share ownership of the state, so End can finish its work on the event even if
    // the woken destructor has already released the manager.
    DBLoadPlan plan{mTables, mPhase2, mPhase3, [loader = mLoader] { loader->MarkTablesFinal(); },
                    [loader = mLoader] { loader->End(); }};
    mLoaderStarted = true;
    // The lambda is mutable so that the bytes can be moved out; a reference kept here would stop
    // Run from freeing the file after phase 1.
    DBLoader::QueueWork([plan = std::move(plan), bytes = std::move(bytes), threadNum]() mutable {
        DBLoader::Run(plan, std::move(bytes), threadNum);
    });
}

plaf::Task DBMgr::AsyncLoadDB() {
    const auto& resolve = DataHooks::Get().GetHotFileURI;
    std::string uri = resolve ? resolve(kFileName) : std::string(kFileName);
    std::shared_ptr<plaf::LocalFileRequest> request = plaf::LocalFileRequest::Get(uri);
    while (!request->IsDone()) co_await plaf::NextFrame{};

    if (!request->Error().empty()) {
        std::string line = "request error:" + request->Error() + ":" + uri;
        plaf::Log::Error(line);
        DataManager& data = DataManager::Instance();
        data.MarkLoadFailed(line);
        mLoader->MarkTablesFinal();
        data.SetIsLoadFinished(false);
        mLoader->End();
        DBLoader::QueueLoadFinished();
        co_return;
    }
    StartLoader(request->TakeBytes(), plaf::ProcessorCount());
    request.reset();
}
