/*
 * Tests the data manager's language setting and its queue of load functions. Queued functions run
 * in batches from repeated UpdateInitCSV calls, and the progress returned, the finish flag and the
 * hooks called at the end are checked after each step. Hooks and the created instance outlive a
 * single test, so the fixture resets them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "data/DataHooks.h"
#include "data/DataManager.h"
#include "data/DataModule.h"

namespace {

struct DataManagerTest : ::testing::Test {
    DataManagerTest() { DataModule::Uninstall(); }
    ~DataManagerTest() override {
        DataModule::Uninstall();
        DataManager::DestroyCreatedInstance();
    }
};

} // namespace

TEST_F(DataManagerTest, FirstInstanceStoresTheChineseLanguage) {
    // Drops an instance left by earlier code, so the call to Instance below really constructs one
    // and stores its language while the hook is listening.
    DataManager::DestroyCreatedInstance();
    std::vector<std::string> saved;
    DataHooks::Get().SetCurrentLanguage = [&](const std::string& name) { saved.push_back(name); };
    DataManager& first = DataManager::Instance();
    EXPECT_EQ(&DataManager::Instance(), &first);
    EXPECT_EQ(saved, (std::vector<std::string>{"zh_cn"}));
    EXPECT_EQ(first.lang, "_ch");
    first.SetLanguage(DataManager::ELang::eLangVN);
    EXPECT_EQ(first.lang, "_vn");
    // This language changes nothing: the suffix stays _vn and no third name is saved.
    first.SetLanguage(DataManager::ELang::eLangKR);
    EXPECT_EQ(first.lang, "_vn");
    EXPECT_EQ(saved, (std::vector<std::string>{"zh_cn", "zh_vn"}));
}

TEST_F(DataManagerTest, LoadFunctionQueue) {
    DataManager data;
    EXPECT_TRUE(data.InitCSV());
    EXPECT_FALSE(data.InitCSV());
    // Empty queue while resources load: 0/0 is not a number, so never "finished".
    bool busy = true;
    DataHooks::Get().IsResourceLoadFinish = [&] { return !busy; };
    float progress = data.UpdateInitCSV();
    EXPECT_FALSE(progress >= 1.0f);
    EXPECT_TRUE(std::isnan(progress));
    EXPECT_EQ(data.UpdateInitShaders(), 0.0f);
    busy = false;
    EXPECT_EQ(data.UpdateInitCSV(), 1.0f);
    // Progress 1 does not imply the finish flag: here no queued function ever ran.
    EXPECT_FALSE(data.HasLoadFinished());
}

TEST_F(DataManagerTest, QueuedFunctionsRunTwentyFivePerFrameAndFinish) {
    DataManager data;
    int ran = 0;
    for (int i = 0; i < 30; ++i) data.AddLoadFunc([&] { data.SetFinishedCSV(++ran); });
    std::vector<std::string> unloaded;
    int activities = 0;
    DataHooks::Get().CSVDir = [] { return "Data/"; };
    DataHooks::Get().UnLoadObjectBundle = [&](const std::string& p) { unloaded.push_back(p); };
    DataHooks::Get().LoadAllActivity = [&] { ++activities; };
    ASSERT_TRUE(data.InitCSV());
    // The value returned is the progress before this call's batch: 0/30 while 25 functions run,
    // then 25/30 while the last 5 run and loading finishes.
    EXPECT_EQ(data.UpdateInitCSV(), 0.0f);
    EXPECT_EQ(ran, 25);
    EXPECT_FLOAT_EQ(data.UpdateInitCSV(), 25.0f / 30.0f);
    EXPECT_EQ(ran, 30);
    EXPECT_TRUE(data.HasLoadFinished());
    // Finishing unloads the bundle named by the CSV directory plus "csv" and loads the activities
    // once.
    EXPECT_EQ(unloaded, (std::vector<std::string>{"Data/csv"}));
    EXPECT_EQ(activities, 1);
    EXPECT_EQ(data.UpdateInitCSV(), 1.0f);
}
