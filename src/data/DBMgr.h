// The owner of the table caches of worlddb.bin. It fetches the file once per run, then
// decodes it on pool workers in three phases (DBLoader) and reports the end to the main
// thread. Until the tables are decoded every look-up of its caches gives none.
//
// Its fields tbl<Suffix> (DBTables.h) are handles over row classes that are only declared
// here: a reader includes the header of the rows it reads and data/CTableCache.h, then
// reads DBMgr::Instance().tblItemPrototype->GetEntry(id).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/DBTables.h"
#include "data/StringTextType.h"
#include "data/TableRef.h"
#include "platform/Task.h"

#define DBMGR_DECLARE_ROW_(Suffix, Row, Family) class Row;
DB_TABLE_LIST(DBMGR_DECLARE_ROW_)
#undef DBMGR_DECLARE_ROW_

class DBMgr {
public:
    // The newest live instance; created on first use when there is none.
    static DBMgr& Instance();
    // Destroys the instance that Instance() created (tests).
    static void DestroyCreatedInstance();

    DBMgr();
    // Waits for a loader it started to end: the loader fills this instance's caches.
    ~DBMgr();
    DBMgr(const DBMgr&) = delete;
    DBMgr& operator=(const DBMgr&) = delete;

#define DBMGR_TABLE_FIELD_(Suffix, Row, Family) TableRef<Row> tbl##Suffix;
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

    // True once the loader has ended (finished or failed): its load-finished call is queued.
    bool IsLoaderEnded() const;
    // True once no phase of the loader will change a table again, set before the load state
    // (DataManager::IsLoadFinished) and the load-finished call: whoever sees either sees this.
    bool AreTablesFinal() const;

    // The texts of tblStringTextList in the column of the current language, by key
    // (type << 32) | id; "" for a missing text and until the loader's tables are final.
    static std::string GetText(uint64_t textId);
    static std::string GetText(uint32_t id, STRING_TEXT_TYPE type);
    static std::string GetText(uint32_t id, STRING_TEXT_TYPE_QIR type);
    // The key is id + (type << 32).
    static std::string GetText(uint64_t id, STRING_TEXT_TYPE_QIR type);

    // The caches in load order.
    const std::vector<ITableCache*>& Tables() const { return mTables; }

private:
    struct LoaderState;

    // Creates the cache of one listed table and appends it to the load order.
    template <class Row> TableRef<Row> AddListedTable();

    std::vector<std::unique_ptr<ITableCache>> mListedTables;  // the caches of DB_TABLE_LIST
    std::vector<ITableCache*> mTables;
    std::vector<std::function<void()>> mPhase2;
    std::vector<std::function<void()>> mPhase3;
    std::shared_ptr<LoaderState> mLoader;
    bool mLoaderStarted = false;
};
