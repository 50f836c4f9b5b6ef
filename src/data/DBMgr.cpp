#include "data/DBMgr.h"

#include <mutex>

#include "data/DataHooks.h"
#include "data/DataManager.h"
#include "platform/LocalFileRequest.h"
#include "platform/Log.h"
#include "platform/ThreadPool.h"

namespace {

std::atomic<DBMgr*> gInstance{nullptr};
std::unique_ptr<DBMgr> gCreated;
std::mutex gCreateMutex;

constexpr const char* kFileName = "worlddb.bin";

} // namespace

DBMgr& DBMgr::Instance() {
    if (DBMgr* current = gInstance.load(std::memory_order_acquire)) return *current;
    std::lock_guard lock(gCreateMutex);
    if (!gInstance.load(std::memory_order_acquire)) gCreated = std::make_unique<DBMgr>();
    return *gInstance.load(std::memory_order_acquire);
}

void DBMgr::DestroyCreatedInstance() {
    std::lock_guard lock(gCreateMutex);
    gCreated.reset();
}

DBMgr::DBMgr() {
#define DBMGR_TABLE_ENTRY_(Suffix, Row) mTables.push_back(&tbl##Suffix);
    DB_TABLE_LIST(DBMGR_TABLE_ENTRY_)
#undef DBMGR_TABLE_ENTRY_
    gInstance.store(this, std::memory_order_release);
}

DBMgr::~DBMgr() {
    DBMgr* self = this;
    gInstance.compare_exchange_strong(self, nullptr, std::memory_order_acq_rel);
}

void DBMgr::AddPhaseTask(int phase, std::function<void()> task) {
    (phase == 2 ? mPhase2 : mPhase3).push_back(std::move(task));
}

void DBMgr::StartLoader(std::vector<uint8_t> file, int threadNum) {
    auto bytes = std::make_shared<const std::vector<uint8_t>>(std::move(file));
    DBLoadPlan plan{mTables, mPhase2, mPhase3, [ended = mLoaderEnded] { ended->store(true, std::memory_order_release); }};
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
        data.SetIsLoadFinished(false);
        mLoaderEnded->store(true, std::memory_order_release);
        DBLoader::QueueLoadFinished();
        co_return;
    }
    StartLoader(request->TakeBytes(), plaf::ProcessorCount());
    request.reset();
}
