// dbdump [--fixture-tables] <worlddb.bin>
// dbdump --text <text.bin> --lang <N>   (see TextDump.h)
//
// Loads the file through the client's own fetch and loader (all phases with the client's
// load tasks, the game configuration among them, on the platform's thread pool) and prints, per table of the load list, "table <name> driver=<D> rows=<n>"
// and every row in the canonical dump, then the load state and the error line of the first
// failure. With --fixture-tables the test-only tables of the fixture layouts are loaded
// after the client's own. Exit status: 0 when the load finished, 1 when it failed, 2 on
// bad arguments.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <thread>

#include "TextDump.h"
#include "app/GameTools.h"
#include "data/DBLoader.h"
#include "data/DBMgr.h"
#include "data/DataHooks.h"
#include "data/DataManager.h"
#include "data/GameConfig.h"
#include "data/GenericBinaryHelper.h"
#include "data/TableCacheLoad.h"
#include "data/TestRows.h"
#include "platform/Component.h"
#include "platform/FrameDriver.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

int main(int argc, char** argv) {
    if (argc > 1 && std::string(argv[1]) == "--text") return RunTextDump(argc, argv);
    bool fixtureTables = false;
    std::string path;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--fixture-tables") fixtureTables = true;
        else if (path.empty()) path = arg;
        else path.clear(), i = argc;
    }
    if (path.empty()) {
        std::fprintf(stderr, "usage: dbdump [--fixture-tables] <worlddb.bin>\n");
        return 2;
    }
    // Log lines go to standard error, the dump to standard output.
    plaf::Log::SetSink([](plaf::LogLevel level, const std::string& text) {
        std::fprintf(stderr, "[%s] %s\n", plaf::LogLevelName(level), text.c_str());
    });

    GenericBinaryHelper::DoInit();
    DataManager data;
    DBMgr db;
    GameConfig::RegisterLoadTask(db);
    CTableCache<TestAllWords> all;
    CTableCache<TestSortRow> sort;
    CTableCache<TestPlainRow> plain;
    CTableCache<TestSignedKey> signedKey;
    if (fixtureTables)
        for (ITableCache* t : std::initializer_list<ITableCache*>{&all, &sort, &plain, &signedKey}) db.RegisterTable(*t);

    std::string uri = "file://" + std::filesystem::absolute(path).string();
    DataHooks::Get().GetHotFileURI = [&](const std::string&) { return uri; };
    bool ended = false;
    DBLoader::onLoadFinished = [&] { ended = true; };

    plaf::FrameDriver driver;
    auto* host = plaf::GameObject::Create("dbdump")->AddComponent<plaf::Component>();
    host->StartTask(db.AsyncLoadDB());
    while (!ended) {
        driver.RunFrame();
        GameTools::Update();
        if (!ended) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    for (ITableCache* table : db.Tables()) std::cout << DumpTableSection(*table);
    std::cout << "IsLoadFinished=" << (data.IsLoadFinished() ? "true" : "false")
              << " IsLoadFailed=" << (data.IsLoadFailed() ? "true" : "false") << "\n";
    if (data.IsLoadFailed()) std::cout << "error: " << data.FirstFailure() << "\n";
    return data.IsLoadFinished() ? 0 : 1;
}
