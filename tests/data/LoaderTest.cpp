#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <future>
#include <random>
#include <thread>

#include <nlohmann/json.hpp>

#include "app/GameTools.h"
#include "data/BlockStream.h"
#include "data/DBLoader.h"
#include "data/DBMgr.h"
#include "data/DataHooks.h"
#include "data/DataModule.h"
#include "data/Fixtures.h"
#include "data/RegistryScope.h"
#include "platform/Clock.h"
#include "platform/Component.h"
#include "platform/FrameDriver.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/QuotedText.h"
#include "platform/ThreadPool.h"

namespace {

struct LoaderTest : ::testing::Test {
    RegistryScope registry;
    DataManager data;
    plaf::LogCapture log;
    std::string dir = fixtures::TempDir();
    int finishedCalls = 0;

    LoaderTest() {
        GameTools::ClearAsyncTasks();
        DataModule::Uninstall();
        DBLoader::onLoadFinished = [this] { ++finishedCalls; };
    }
    ~LoaderTest() override {
        DBLoader::onLoadFinished = nullptr;
        GameTools::ClearAsyncTasks();
        DataModule::Uninstall();
        plaf::SetProcessorCountOverride(-1);
    }

    // Runs the loader work item over `tables`, failing the test when it does not end in 10 s.
    void Load(std::vector<ITableCache*> tables, std::vector<uint8_t> file, int threads, DBLoadPlan plan = {}) {
        plan.tables = tables;
        auto bytes = std::make_shared<const std::vector<uint8_t>>(std::move(file));
        auto done = std::async(std::launch::async,
                               [&plan, bytes = std::move(bytes), threads]() mutable { DBLoader::Run(plan, std::move(bytes), threads); });
        ASSERT_EQ(done.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    }

    // Starts db.AsyncLoadDB on a scene component and steps `driver` until the loader has
    // ended, failing the test when it has not after 1000 frames.
    void RunAsyncLoad(DBMgr& db, plaf::FrameDriver& driver) {
        auto* host = plaf::GameObject::Create("root")->AddComponent<plaf::Component>();
        host->StartTask(db.AsyncLoadDB());
        for (int i = 0; i < 1000 && !db.IsLoaderEnded(); ++i) {
            driver.Step(0.01);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(db.IsLoaderEnded());
    }

    std::string Dump(fixtures::TestTables& t) {
        std::string out;
        for (ITableCache* table : t.List()) out += DumpTableSection(*table);
        return out;
    }
};

} // namespace

TEST(DBTableIndex, TwoEntriesGiveTheirOffsets) {
    std::vector<uint8_t> file{1, 'a', 10, 1, 'b', 7, 0};
    file.resize(file.size() + 17);
    DBTableIndexReader reader(file);
    DBTableIndexMap index = reader.ReadAllDBTableIndex();
    ASSERT_EQ(index.size(), 2u);
    EXPECT_EQ(index["a"].dataOffset, 0u);
    EXPECT_EQ(index["a"].dataLength, 10u);
    EXPECT_EQ(index["b"].dataOffset, 10u);
    EXPECT_EQ(index["b"].dataLength, 7u);
    EXPECT_EQ(reader.Position(), 7u);  // the first byte after the end byte

    // A later entry of the same name replaces the earlier; the end of the file ends the index.
    std::vector<uint8_t> twice{1, 'a', 3, 1, 'a', 4};
    DBTableIndexReader again(twice);
    auto idx = again.ReadAllDBTableIndex();
    EXPECT_EQ(idx["a"].dataOffset, 3u);
    EXPECT_EQ(idx["a"].dataLength, 4u);
}

TEST_F(LoaderTest, GeneratedFileLoadsWithOneAndFourWorkers) {
    fixtures::Generate("db --out " + dir + "/w.bin --expected " + dir +
                       "/w.txt --table TestAllWords:5 --table TestSortRow:4 --table TestPlainRow:3"
                       " --repeat TestSortRow --unknown auto_nobody_asks");
    auto file = fixtures::ReadFile(dir + "/w.bin");
    auto expected = fixtures::Sections(fixtures::ReadText(dir + "/w.txt"));
    for (int threads : {1, 4}) {
        fixtures::TestTables t;
        Load(t.List(), file, threads);
        EXPECT_EQ(DumpTableSection(t.all), expected["auto_test_all_words"]) << threads;
        EXPECT_EQ(DumpTableSection(t.sort), expected["auto_test_sort_row"]) << threads;
        EXPECT_EQ(DumpTableSection(t.plain), expected["test_plain_row"]) << threads;
        EXPECT_EQ(t.signedKey.RowCount(), 0u);
    }
    EXPECT_TRUE(data.IsLoadFinished());
    EXPECT_FALSE(data.IsLoadFailed());
    EXPECT_EQ(log.Count(plaf::LogLevel::Error), 0u);
    EXPECT_EQ(finishedCalls, 0);
    GameTools::Update();
    EXPECT_EQ(finishedCalls, 2);
}

TEST_F(LoaderTest, PhasesRunInOrderAfterTheTables) {
    fixtures::Generate("db --out " + dir + "/w.bin --expected " + dir + "/w.txt --table TestSortRow:3");
    fixtures::TestTables t;
    std::vector<std::string> order;
    std::mutex m;
    auto note = [&](std::string what) {
        std::lock_guard lock(m);
        order.push_back(what);
    };
    DBLoadPlan plan;
    plan.phase2 = {[&] { note("spell:" + std::to_string(t.sort.RowCount())); }};
    plan.phase3 = {[&] { note("config"); }, [&] { throw std::runtime_error("suit failed"); }};
    Load(t.List(), fixtures::ReadFile(dir + "/w.bin"), 1, plan);
    EXPECT_EQ(order, (std::vector<std::string>{"spell:3", "config"}));
    EXPECT_TRUE(data.IsLoadFailed());
    EXPECT_FALSE(data.IsLoadFinished());
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error, "load task error ! \\nsuit failed"), 1u);
}

// The load-finished call runs on the main thread while the loader's work item may still be
// on its last steps: here its end waits for that call. The call, and the load state before
// it, already find the tables final (the texts are read from then on).
TEST_F(LoaderTest, TheFinishCallFindsTheTablesFinalBeforeTheLoaderEnds) {
    fixtures::Generate("db --out " + dir + "/w.bin --expected " + dir + "/w.txt --table TestSortRow:3");
    fixtures::TestTables t;
    std::atomic<bool> tablesFinal{false}, finishRan{false}, ended{false};
    bool stateSetBeforeTablesFinal = true;
    DBLoadPlan plan;
    plan.onTablesFinal = [&] {
        stateSetBeforeTablesFinal = data.IsLoadFinished();
        tablesFinal.store(true);
    };
    plan.onEnded = [&] {
        for (int i = 0; i < 20000 && !finishRan.load(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ended.store(true);
    };
    bool sawTablesFinal = false, sawLoadFinished = false, sawEnded = true;
    DBLoader::onLoadFinished = [&] {
        sawTablesFinal = tablesFinal.load();
        sawLoadFinished = data.IsLoadFinished();
        sawEnded = ended.load();
        finishRan.store(true);
    };
    plan.tables = t.List();
    auto bytes = std::make_shared<const std::vector<uint8_t>>(fixtures::ReadFile(dir + "/w.bin"));
    auto done = std::async(std::launch::async, [&plan, bytes] { DBLoader::Run(plan, bytes, 1); });
    for (int i = 0; i < 20000 && !finishRan.load(); ++i) {
        GameTools::Update();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(done.wait_for(std::chrono::seconds(20)), std::future_status::ready);
    ASSERT_TRUE(finishRan.load());
    EXPECT_FALSE(sawEnded) << "the loader's end was not held until the call";
    EXPECT_TRUE(sawTablesFinal);
    EXPECT_TRUE(sawLoadFinished);
    EXPECT_FALSE(stateSetBeforeTablesFinal);
    EXPECT_EQ(t.sort.RowCount(), 3u);
}

// Each file also loads a window of a byte or a few at a time, every row running off the
// window's end, as it loads in one window: the same tables and, on one worker (where the
// first failure is always the same table's), the same error line.
TEST_F(LoaderTest, DamagedCorpusEndsFailedWithOneErrorAndIntactTables) {
    fixtures::Generate("corpus --dir " + dir);
    auto manifest = nlohmann::json::parse(fixtures::ReadText(dir + "/manifest.json"));
    ASSERT_GE(manifest.size(), 12u);
    struct WindowScope {
        size_t saved = BlockStream::WindowBytes;
        ~WindowScope() { BlockStream::WindowBytes = saved; }
    } window;
    struct Run {
        size_t window;
        int workers;
    };
    const Run runs[] = {{window.saved, 4}, {window.saved, 1}, {1, 1}, {13, 1}};
    for (const auto& c : manifest) {
        std::string file = c["file"];
        std::string wholeError;
        for (const Run& run : runs) {
            SCOPED_TRACE(file + ", window " + std::to_string(run.window) + ", workers " + std::to_string(run.workers));
            BlockStream::WindowBytes = run.window;
            DataManager fresh;
            log.Clear();
            finishedCalls = 0;
            fixtures::TestTables t;
            Load(t.List(), fixtures::ReadFile(dir + "/" + file), run.workers);
            bool failed = c["failed"];
            EXPECT_EQ(fresh.IsLoadFailed(), failed);
            EXPECT_EQ(fresh.IsLoadFinished(), !failed);
            EXPECT_EQ(log.Count(plaf::LogLevel::Error), failed ? 1u : 0u);
            for (ITableCache* table : t.List())
                EXPECT_EQ(DumpTableSection(*table), c["tables"][table->TableName()].get<std::string>());
            GameTools::Update();
            EXPECT_EQ(finishedCalls, 1);
            if (run.workers != 1) continue;
            std::string error = log.Entries().empty() ? "" : log.Entries()[0].text;
            if (run.window == window.saved) wholeError = error;
            else EXPECT_EQ(error, wholeError);
        }
    }
}

TEST_F(LoaderTest, AsyncLoadDBFetchesAndLoadsWithAReportedProcessorCountOfZero) {
    fixtures::Generate("db --out " + dir + "/w.bin --expected " + dir + "/w.txt --table TestSignedKey:4");
    plaf::SetProcessorCountOverride(0);
    std::string path = dir + "/w.bin";
    DataHooks::Get().GetHotFileURI = [&](const std::string& name) {
        EXPECT_EQ(name, "worlddb.bin");
        return "file://" + path;
    };
    plaf::FakeClockScope clock;
    plaf::FrameDriver driver;
    DBMgr db;
    CTableCache<TestSignedKey> table;
    db.RegisterTable(table);
    ASSERT_NO_FATAL_FAILURE(RunAsyncLoad(db, driver));
    EXPECT_TRUE(data.IsLoadFinished());
    EXPECT_EQ(DumpTableSection(table), fixtures::Sections(fixtures::ReadText(dir + "/w.txt"))["test_signed_key"]);
    GameTools::Update();
    EXPECT_EQ(finishedCalls, 1);
}

TEST_F(LoaderTest, MissingFileLogsTheRequestErrorAndFails) {
    std::string path = dir + "/none.bin";
    DataHooks::Get().GetHotFileURI = [&](const std::string&) { return "file://" + path; };
    plaf::FakeClockScope clock;
    plaf::FrameDriver driver;
    DBMgr db;
    ASSERT_NO_FATAL_FAILURE(RunAsyncLoad(db, driver));
    EXPECT_TRUE(data.IsLoadFailed());
    EXPECT_FALSE(data.IsLoadFinished());
    ASSERT_EQ(log.Count(plaf::LogLevel::Error), 1u);
    std::string line = log.Entries()[0].text;
    EXPECT_EQ(line.rfind("request error:", 0), 0u) << line;
    EXPECT_NE(line.find(":file://" + path), std::string::npos) << line;
    GameTools::Update();
    EXPECT_EQ(finishedCalls, 1);
}

TEST_F(LoaderTest, ManyPhasesOfTinyTasksEndExactlyWhenTheirTasksEnd) {
    std::mt19937 rng(7);
    for (int phase = 0; phase < 20; ++phase) {
        std::atomic<int> done{0};
        std::vector<std::function<void()>> tasks;
        for (int i = 0; i < 500; ++i) {
            int sleepUs = static_cast<int>(rng() % 50);
            tasks.push_back([&done, sleepUs] {
                if (sleepUs > 40) std::this_thread::sleep_for(std::chrono::microseconds(sleepUs));
                done.fetch_add(1);
            });
        }
        // More workers than there is work for leaves late workers behind.
        int workers = phase % 2 ? 4 : 32;
        auto run = std::async(std::launch::async, [&] { DBLoader::RunAllAsyncTasks(std::move(tasks), workers); });
        ASSERT_EQ(run.wait_for(std::chrono::seconds(10)), std::future_status::ready) << phase;
        EXPECT_EQ(done.load(), 500) << phase;
    }
    // A phase without tasks ends at once.
    DBLoader::RunAllAsyncTasks({}, 0);
}

TEST_F(LoaderTest, ConcurrentFailuresLogOneLine) {
    std::vector<std::thread> threads;
    std::atomic<bool> go{false};
    for (int i = 0; i < 8; ++i)
        threads.emplace_back([&, i] {
            while (!go.load()) {
            }
            data.OnLoadFailed("load db error ! table name: t" + std::to_string(i), "boom");
        });
    go = true;
    for (auto& t : threads) t.join();
    ASSERT_EQ(log.Count(plaf::LogLevel::Error), 1u);
    // The log writes the report on one line, its line break escaped.
    EXPECT_EQ(log.Entries()[0].text, plaf::OneLineText(data.FirstFailure()));
    EXPECT_NE(data.FirstFailure().find("\nboom"), std::string::npos);
}

// A pool that refuses work (its destructor has begun) makes the loader run each work item
// on the calling thread before QueueWork returns: nothing is left running on a thread of
// its own, and a whole load still ends with every table and phase.
TEST_F(LoaderTest, WorkThePoolRefusesRunsOnTheCallingThreadAndTheLoadStillEnds) {
    fixtures::Generate("db --out " + dir + "/w.bin --expected " + dir + "/w.txt --table TestSortRow:3 --table TestPlainRow:2");
    auto file = fixtures::ReadFile(dir + "/w.bin");
    auto expected = fixtures::Sections(fixtures::ReadText(dir + "/w.txt"));
    fixtures::TestTables t;
    bool ranBeforeReturn = false;
    bool ranOnCaller = false;
    std::atomic<int> phaseTasks{0};

    auto pool = std::make_unique<plaf::ThreadPool>();
    plaf::ThreadPool* refusing = pool.get();
    ASSERT_TRUE(refusing->QueueUserWorkItem([&] {
        // Wait until the pool is shutting down and refuses work.
        while (refusing->QueueUserWorkItem([] {})) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::thread::id caller = std::this_thread::get_id();
        bool ran = false;
        DBLoader::QueueWork([&] { ran = true; ranOnCaller = std::this_thread::get_id() == caller; }, refusing);
        ranBeforeReturn = ran;

        DBLoadPlan plan;
        plan.tables = t.List();
        plan.phase3 = {[&] { ++phaseTasks; }, [&] { ++phaseTasks; }};
        plan.pool = refusing;
        DBLoader::Run(plan, std::make_shared<const std::vector<uint8_t>>(file), 4);
    }));
    pool.reset();  // runs the item above while refusing new work

    EXPECT_TRUE(ranBeforeReturn);
    EXPECT_TRUE(ranOnCaller);
    EXPECT_EQ(phaseTasks.load(), 2);
    EXPECT_EQ(DumpTableSection(t.sort), expected["auto_test_sort_row"]);
    EXPECT_EQ(DumpTableSection(t.plain), expected["test_plain_row"]);
    EXPECT_TRUE(data.IsLoadFinished());
    EXPECT_EQ(log.Count(plaf::LogLevel::Error), 0u);
}

// A DBMgr destroyed while its loader runs waits for the loader, which fills its caches.
TEST_F(LoaderTest, DestroyingDBMgrWaitsForItsRunningLoader) {
    fixtures::Generate("db --out " + dir + "/w.bin --expected " + dir + "/w.txt --table TestSortRow:3");
    auto db = std::make_unique<DBMgr>();
    fixtures::TestTables t;
    db->RegisterTable(t.sort);
    std::atomic<bool> release{false};
    std::atomic<bool> taskEnded{false};
    db->AddPhaseTask(3, [&] {
        while (!release.load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        taskEnded = true;
    });
    db->StartLoader(fixtures::ReadFile(dir + "/w.bin"), 2);
    auto destroyed = std::async(std::launch::async, [&] {
        db.reset();
        return taskEnded.load();
    });
    // Give the destructor time to start waiting before the task may end.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    release = true;
    ASSERT_EQ(destroyed.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_TRUE(destroyed.get());
    EXPECT_EQ(t.sort.RowCount(), 3u);
}
