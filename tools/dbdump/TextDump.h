// dbdump --text <text.bin> --lang <N>
//
// Reads the file through DataManager::AsyncLoadInitTexts with AppStart::langType = N and
// prints every stored id, ascending, as <id>=<text in that column> (quoted as in the row
// dump), then "IsAllInitTexts=<true|false> rows=<n>". Exit status: 0 when the whole file
// was read, 1 when not, 2 on bad arguments.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "app/AppStart.h"
#include "data/DataHooks.h"
#include "data/DataManager.h"
#include "data/GenericBinaryHelper.h"
#include "data/rows/RowDump.h"
#include "platform/QuotedText.h"
#include "platform/Component.h"
#include "platform/FrameDriver.h"
#include "platform/GameObject.h"

inline int RunTextDump(int argc, char** argv) {
    std::string path;
    int lang = -1;
    bool bad = false;
    for (int i = 2; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--lang" && i + 1 < argc) lang = std::atoi(argv[++i]);
        else if (path.empty() && arg != "--lang") path = arg;
        else bad = true;
    }
    if (bad || path.empty() || lang < 0) {
        std::fprintf(stderr, "usage: dbdump --text <text.bin> --lang <N>\n");
        return 2;
    }

    GenericBinaryHelper::DoInit();
    DataManager data;
    AppStart start;
    start.langType = static_cast<MULTILANG>(lang);
    std::string uri = "file://" + std::filesystem::absolute(path).string();
    DataHooks::Get().GetHotFileURI = [&](const std::string&) { return uri; };

    plaf::FrameDriver driver;
    auto* host = plaf::GameObject::Create("dbdump")->AddComponent<plaf::Component>();
    auto task = host->StartTask(data.AsyncLoadInitTexts());
    while (host->IsTaskRunning(task)) {
        driver.RunFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    std::vector<uint32_t> ids;
    for (const auto& entry : data.m_allInitTexts) ids.push_back(entry.first);
    std::sort(ids.begin(), ids.end());
    for (uint32_t id : ids) std::cout << id << "=" << plaf::QuotedText(data.GetInitText(id)) << "\n";
    std::cout << "IsAllInitTexts=" << (data.IsAllInitTexts ? "true" : "false") << " rows=" << ids.size() << "\n";
    return data.IsAllInitTexts ? 0 : 1;
}
