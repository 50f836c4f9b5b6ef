// The owner of the table caches of worlddb.bin. It fetches the file once per run, then
// decodes it on pool workers in three phases (DBLoader) and reports the end to the main
// thread. Until the tables are decoded every look-up of its caches gives none.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/CTableCache.h"
#include "data/DBLoader.h"
#include "data/DBTables.h"
#include "data/StringTextType.h"
#include "platform/Task.h"

// The table caches are compiled once, in DBTablesPart1.cpp ... DBTablesPart8.cpp, not in
// every file that includes this header.
#define DBMGR_EXTERN_TABLE_(Suffix, Row) extern template class CTableCache<Row>;
DB_TABLE_LIST(DBMGR_EXTERN_TABLE_)
#undef DBMGR_EXTERN_TABLE_

class DBMgr {
public:
    // The newest live instance; created on first use when there is none.
    static DBMgr& Instance();
    // Destroys the instance that Instance() created (tests).
    static void DestroyCreatedInstance();

    DBMgr();
    ~DBMgr();
    DBMgr(const DBMgr&) = delete;
    DBMgr& operator=(const DBMgr&) = delete;

#define DBMGR_TABLE_FIELD_(Suffix, Row) CTableCache<Row> tbl##Suffix;
    DB_TABLE_LIST(DBMGR_TABLE_FIELD_)
#undef DBMGR_TABLE_FIELD_

    // Adds a table that is not in the ordered list (tools and tests), loaded after it.
    void RegisterTable(ITableCache& table) { mTables.push_back(&table); }

    // Registers a task of phase 2 or 3, run in registration order (start-up, main thread).
    void AddPhaseTask(int phase, std::function<void()> task);

    // The resumable fetch: resolves the location of "worlddb.bin", requests the file, waits
    // for it frame by frame, then queues the loader on the pool. A request error is logged
    // and leaves the failed state (and still queues the load-finished call).
    plaf::Task AsyncLoadDB();

    // Queues the loader for `file` with `threadNum` workers per phase (the fetch's last step).
    void StartLoader(std::vector<uint8_t> file, int threadNum);

    // True once the loader has ended (finished or failed).
    bool IsLoaderEnded() const { return mLoaderEnded->load(std::memory_order_acquire); }

    // The texts of tblStringTextList in the column of the current language, by key
    // (type << 32) | id; "" for a missing text and until the loader has ended.
    static std::string GetText(uint64_t textId);
    static std::string GetText(uint32_t id, STRING_TEXT_TYPE type);
    static std::string GetText(uint32_t id, STRING_TEXT_TYPE_QIR type);
    // The key is id + (type << 32).
    static std::string GetText(uint64_t id, STRING_TEXT_TYPE_QIR type);

    // The caches in load order.
    const std::vector<ITableCache*>& Tables() const { return mTables; }

private:
    std::vector<ITableCache*> mTables;
    std::vector<std::function<void()>> mPhase2;
    std::vector<std::function<void()>> mPhase3;
    std::shared_ptr<std::atomic<bool>> mLoaderEnded = std::make_shared<std::atomic<bool>>(false);
};
