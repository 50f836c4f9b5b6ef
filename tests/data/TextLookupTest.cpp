/*
 * Checks the two sources of display text: the string_text_list table, read through DBMgr and
 * DataManager, and the initial texts that DataManager reads from text.bin. Both pick their column
 * from the language set in AppStart at the moment of the call, so the tests switch start.langType
 * between look-ups instead of loading again. Table tests load a generated database first; initial
 * text tests drive the asynchronous read frame by frame until it ends. A missing text gives an
 * empty string.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>

#include "app/AppStart.h"
#include "app/GameTools.h"
#include "app/StringBuilderManager.h"
#include "data/DBLoader.h"
#include "data/DBMgr.h"
#include "data/DataHooks.h"
#include "data/DataModule.h"
#include "data/Fixtures.h"
#include "data/RegistryScope.h"
#include "data/StringDef.h"
#include "data/SystemFixtures.h"
#include "platform/Clock.h"
#include "platform/FrameDriver.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

namespace textlookuptest {

namespace {

using nlohmann::json;

json Text(uint64_t key, const std::string& en, const std::string& cn, const std::string& vn) {
    return {{"stringID", key}, {"stringEN", en}, {"stringCN", cn}, {"stringVN", vn}};
}

struct TextLookupTest : ::testing::Test {
    RegistryScope registry;
    DataManager data;
    AppStart start;
    plaf::LogCapture log;
    std::string dir = fixtures::TempDir();
};

// Runs DataManager::AsyncLoadInitTexts on a component until it ends.
struct InitTextRun {
    plaf::FakeClockScope clock;
    plaf::FrameDriver driver;
    plaf::Component* host = plaf::GameObject::Create("start")->AddComponent<plaf::Component>();

    explicit InitTextRun(const std::string& dir) {
        DataModule::Uninstall();
        // Every file name is resolved inside dir, so the read finds the text.bin the test wrote
        // there, or none. The lambda keeps its own copy of dir because it outlives the
        // constructor's argument.
        DataHooks::Get().GetHotFileURI = [dir](const std::string& name) { return "file://" + dir + "/" + name; };
    }
    ~InitTextRun() { DataModule::Uninstall(); }

    void Run(DataManager& data) {
        auto id = host->StartTask(data.AsyncLoadInitTexts());
        // Stops after 2000 steps, so a task that never ends fails the check below instead of
        // hanging the test. The short sleep gives real time to work that does not advance with the
        // driver's steps.
        for (int i = 0; i < 2000 && host->IsTaskRunning(id); ++i) {
            driver.Step(0.01);
            if (host->IsTaskRunning(id)) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // A failed ASSERT leaves only Run; the calling test goes on with its own checks.
        ASSERT_FALSE(host->IsTaskRunning(id));
    }
};

} // namespace

TEST_F(TextLookupTest, TableTextsByKeyTypeAndColumn) {
    // The key holds the text type in its high 32 bits and the id in the low ones:
    // 0x0000000300000007 is text 7 of type 3, (1 << 32) | 100 is text 100 of type 1, and plain 5
    // has type 0.
    auto file = systemfixtures::Database(
        dir, {{"string_text_list",
               json::array({Text(0x0000000300000007ull, "map en", "map cn", "map vn"),
                            Text((1ull << 32) | 100, "account", "账号", "tài khoản"),
                            Text((1ull << 32) | 101, "{0:00}", "{0:00}", "{0:00}"),
                            Text((1ull << 32) | 102, "{0", "{0", "{0"), Text(5, "base", "基础", "cơ sở"),
                            Text(0x40300000005ull, "tut64", "tut64", "tut64"),
                            Text(0x40200000005ull, "tut32", "tut32", "tut32"), Text(9, "only en", "", "")})}});
    {
        // Until the loader's tables are final every form gives "".
        DBMgr db;
        EXPECT_EQ(DBMgr::GetText(7u, STRING_TEXT_TYPE::MAP_NAME), "");
        EXPECT_EQ(DataManager::GetText4UI(100), "");
        EXPECT_EQ(DataManager::GetText4UI(101, {5}), "");
        EXPECT_EQ(DataManager::GetTextById(5), "");
    }
    DBMgr db;
    systemfixtures::Load(db, file);

    EXPECT_EQ(DBMgr::GetText(7u, STRING_TEXT_TYPE::MAP_NAME), "map cn");
    EXPECT_EQ(DBMgr::GetText(0x0000000300000007ull), "map cn");
    EXPECT_EQ(DataManager::GetText4UI(100), "账号");
    EXPECT_EQ(DataManager::GetText4UI(Text4UI::LoginForm_Account), "账号");
    EXPECT_EQ(DataManager::GetTextById(5), "基础");
    // A 64-bit id may reach into the type half. Type 0x402 joined with id 0x100000005 gives the
    // key 0x40300000005, while the 32-bit id 5 below stays within its type and gives
    // 0x40200000005.
    EXPECT_EQ(DBMgr::GetText(uint64_t{0x100000005}, STRING_TEXT_TYPE_QIR::TUTORIAL_DESC), "tut64");
    EXPECT_EQ(DBMgr::GetText(5u, STRING_TEXT_TYPE_QIR::TUTORIAL_DESC), "tut32");

    // The column follows the language at every call, without fall-back.
    start.langType = LANG_EN;
    EXPECT_EQ(DataManager::GetText4UI(100), "account");
    start.langType = LANG_VN;
    EXPECT_EQ(DataManager::GetText4UI(100), "tài khoản");
    EXPECT_EQ(DataManager::GetTextById(9), "");
    // LANG_MAX names no column, so even a text that exists reads as empty.
    start.langType = LANG_MAX;
    EXPECT_EQ(DataManager::GetText4UI(100), "");
    start.langType = LANG_CN;

    EXPECT_EQ(DBMgr::GetText(8u, STRING_TEXT_TYPE::MAP_NAME), "");
    EXPECT_EQ(log.Count(), 0u);  // a missing text logs nothing

    // The format "{0:00}" pads 5 to two digits. A text without a placeholder ignores the argument,
    // and a missing text stays empty instead of being formatted.
    EXPECT_EQ(DataManager::GetText4UI(101, {5}), "05");
    EXPECT_EQ(DataManager::GetText4UI(Text4UI::LoginForm_Account, {1}), "账号");
    EXPECT_EQ(DataManager::GetText4UI(999, {1}), "");
    EXPECT_EQ(log.Count(), 0u);
    // "{0" lacks its closing brace. The raw text comes back unformatted, with one warning that
    // names the id.
    EXPECT_EQ(DataManager::GetText4UI(102, {1}), "{0");
    EXPECT_EQ(log.Count(plaf::LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains("102"));
}

// What the load-finished call reads, on the main thread, while the loader's own thread may
// not have ended yet.
TEST_F(TextLookupTest, TheLoadFinishedCallReadsTheTableTexts) {
    auto file = systemfixtures::Database(dir, {{"string_text_list", json::array({Text(5, "base", "基础", "cơ sở")})}});
    // The call refers to the local variable seen, so it has to be cleared however the test ends,
    // including the early return of a failed ASSERT_TRUE.
    struct FinishScope {
        ~FinishScope() { DBLoader::onLoadFinished = nullptr; }
    } scope;
    // Optional, so that a call that never came differs from one that read an empty text.
    std::optional<std::string> seen;
    DBLoader::onLoadFinished = [&seen] { seen = DataManager::GetTextById(5); };
    DBMgr db;
    db.StartLoader(file, 1);
    // Update has to be called from this loop for the load-finished call to arrive on the test's
    // thread. The loop ends as soon as seen is set, or after 20000 turns.
    for (int i = 0; i < 20000 && !seen; ++i) {
        GameTools::Update();
        if (!seen) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(seen.has_value());
    EXPECT_EQ(*seen, "基础");
}

TEST_F(TextLookupTest, StringDefPicksTheColumnAndMakesIds) {
    string_text_list row;
    row.stringEN = "e";
    row.stringCN = "c";
    row.stringVN = "v";
    const std::pair<MULTILANG, const char*> cases[] = {{LANG_EN, "e"}, {LANG_CN, "c"}, {LANG_VN, "v"}, {LANG_MAX, ""}};
    for (auto [lang, text] : cases) {
        start.langType = lang;
        EXPECT_EQ(StringDef::GetText(&row), text);
        // A null row reads as empty in every language, so callers may pass on a failed look-up
        // unchecked.
        EXPECT_EQ(StringDef::GetText(nullptr), "");
    }
    // 33554437 is 2 * 2^24 + 5: the type starts at bit 24 of a 32-bit id, unlike the 64-bit table
    // keys, where it starts at bit 32.
    EXPECT_EQ(StringDef::MakeTextID(5, STRING_TEXT_TYPE::ERROR_TEXT), 33554437u);
    EXPECT_EQ(StringDef::MakeTextID(0xFFFFFFFFu, STRING_TEXT_TYPE::CLIENT_TEXT), 0x00FFFFFFu);
    // These numbers form part of the keys stored in data, so inserting an enumerator before them
    // would make existing texts unreachable.
    EXPECT_EQ(static_cast<uint32_t>(STRING_TEXT_TYPE::PRODUCTION_NAME), 104u);
    EXPECT_EQ(static_cast<uint32_t>(STRING_TEXT_TYPE::CHAR_NAME), 8u);
    EXPECT_EQ(static_cast<uint32_t>(STRING_TEXT_TYPE_QIR::OFFLINE_ONHOOK_NAME), 1041u);
}

TEST_F(TextLookupTest, InitTextsComeFromTextBinInTheChosenColumn) {
    systemfixtures::GenerateTextBin("--out " + dir + "/text.bin --row '1000|OK|确定|Đồng ý' --row '0x100000003|t3|三|ba'");
    InitTextRun run(dir);
    EXPECT_EQ(data.GetInitText(1000), "");  // before the read
    run.Run(data);
    EXPECT_TRUE(data.IsAllInitTexts);
    const std::pair<MULTILANG, const char*> cases[] = {{LANG_EN, "OK"}, {LANG_CN, "确定"}, {LANG_VN, "Đồng ý"}, {LANG_MAX, ""}};
    for (auto [lang, text] : cases) {
        start.langType = lang;
        EXPECT_EQ(data.GetInitText(1000), text);
    }
    start.langType = LANG_CN;
    EXPECT_EQ(data.GetInitText(3), "三");  // stored under the low 32 bits
    EXPECT_EQ(data.GetInitText(1001), "");
    EXPECT_EQ(log.Count(), 0u);
}

TEST_F(TextLookupTest, DamagedTextBinKeepsTheRowsBeforeTheFault) {
    struct Case {
        const char* name;
        std::string args;
        size_t rows;
        bool complete;
        size_t errors;
    };
    // In the second case 0x200000007 is cut to 7, which is already stored. Reading ends there with
    // rows 7 and 8 kept, and 9 is never reached. An empty body is no damage: it counts as complete
    // with no rows and no error.
    const Case cases[] = {
        {"empty body", "", 0, true, 0},
        {"ids differ only in the type bits", "--row '7|a|a|a' --row '8|b|b|b' --row '0x200000007|c|c|c' --row '9|d|d|d'",
         2, false, 1},
        {"row cut short", "--row '7|a|a|a' --row '8|bb|bb|bb' --cut 2", 1, false, 1},
        {"not deflate", "--garbage", 0, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string caseDir = fixtures::TempDir();
        systemfixtures::GenerateTextBin("--out " + caseDir + "/text.bin " + c.args);
        // A new manager for each case, so rows and the completion flag of one case can't pass for
        // those of the next.
        DataManager fresh;
        plaf::LogCapture caseLog;
        InitTextRun run(caseDir);
        run.Run(fresh);
        EXPECT_EQ(fresh.m_allInitTexts.size(), c.rows);
        EXPECT_EQ(fresh.IsAllInitTexts, c.complete);
        EXPECT_EQ(caseLog.Count(plaf::LogLevel::Error), c.errors);
    }
}

TEST_F(TextLookupTest, MissingTextBinLogsTheRequestError) {
    // Nothing has written a text.bin into dir, so the request itself fails. That gives one error
    // naming the file and leaves the texts marked incomplete.
    InitTextRun run(dir);
    run.Run(data);
    EXPECT_TRUE(data.m_allInitTexts.empty());
    EXPECT_FALSE(data.IsAllInitTexts);
    ASSERT_EQ(log.Count(plaf::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains("text.bin"));
}

} // namespace textlookuptest
