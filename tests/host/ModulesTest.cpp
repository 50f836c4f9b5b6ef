// The modules of the client: one per folder in layer order, and after installing them all
// every hook slot and port of every group is filled exactly once.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/FrameHooks.h"
#include "host/ClientModules.h"
#include "net/NetModule.h"
#include "net/ReconnectManager.h"
#include "world/Hero.h"

namespace {

// Every slot of every group the modules declare, by "Group.Slot".
std::map<std::string, const plaf::HookSlotBase*> AllSlots() {
    std::map<std::string, const plaf::HookSlotBase*> slots;
    for (const ClientModule& module : kClientModules) {
        if (!module.slotGroups) continue;
        for (const plaf::HookGroup* group : module.slotGroups())
            for (const plaf::HookSlotBase* slot : group->Slots())
                slots[std::string(group->Name()) + "." + slot->Name()] = slot;
    }
    return slots;
}

// What is wrong with the slots as they stand: one line per slot filled twice or left empty.
std::vector<std::string> WiringProblems() {
    std::vector<std::string> problems;
    for (const auto& [name, slot] : AllSlots()) {
        if (slot->Fills() > 1)
            problems.push_back(name + " is filled " + std::to_string(slot->Fills()) + " times");
        else if (!slot->Filled())
            problems.push_back(name + " is empty");
    }
    return problems;
}

std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

struct ModulesTest : ::testing::Test {
    ModulesTest() { UninstallClientModules(); }
    // A hero made while the modules were in or going leaves with them: a later client of this
    // process makes its own, with every container its factories fill.
    ~ModulesTest() override {
        UninstallClientModules();
        Hero::ResetInstanceForTests();
    }
};

} // namespace

TEST_F(ModulesTest, OneModulePerFolderInBuildOrder) {
    std::ifstream in(std::string(CLIENT_SOURCE_DIR) + "/src/CMakeLists.txt");
    std::stringstream text;
    text << in.rdbuf();
    const std::string order = text.str();
    std::vector<std::string> folders;
    static const std::regex subdirectory(R"(add_subdirectory\s*\(\s*([^)\s]+)\s*\))");
    for (auto it = std::sregex_iterator(order.begin(), order.end(), subdirectory); it != std::sregex_iterator(); ++it)
        if ((*it)[1] != "host") folders.push_back((*it)[1]);
    std::vector<std::string> modules;
    for (const ClientModule& module : kClientModules) modules.push_back(module.folder);
    EXPECT_EQ(modules, folders);
}

TEST_F(ModulesTest, InstalledModulesFillEverySlotOfEveryGroupOnce) {
    InstallClientModules();
    std::vector<std::string> problems = WiringProblems();
    EXPECT_TRUE(problems.empty()) << Lines(problems);

    UninstallClientModules();
    for (const auto& [name, slot] : AllSlots()) {
        EXPECT_FALSE(slot->Filled()) << name;
        EXPECT_EQ(slot->Fills(), 0) << name;
    }
}

// A group that no module lists would escape the check above: every group instance made in
// the sources is one of the modules' slot groups.
TEST_F(ModulesTest, EveryGroupOfTheSourcesIsListedByItsModule) {
    static const std::regex instance(R"(HOOK_GROUP_INSTANCE\s*\(\s*(\w+)\s*\))");
    std::set<std::string> made;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(std::string(CLIENT_SOURCE_DIR) + "/src")) {
        if (entry.path().extension() != ".cpp") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string source = text.str();
        for (auto it = std::sregex_iterator(source.begin(), source.end(), instance); it != std::sregex_iterator(); ++it)
            made.insert((*it)[1]);
    }
    std::set<std::string> listed;
    for (const ClientModule& module : kClientModules)
        if (module.slotGroups)
            for (const plaf::HookGroup* group : module.slotGroups()) listed.insert(group->Name());
    EXPECT_GT(made.size(), 50u);
    EXPECT_EQ(made, listed);
}

TEST_F(ModulesTest, ASlotFilledTwiceOrLeftEmptyIsReported) {
    InstallClientModules();
    NetModule::Install();
    EXPECT_EQ(WiringProblems(), (std::vector<std::string>{"FrameHooks.SessionUpdate is filled 2 times",
                                                         "GameStartHooks.SubscribeReconnectManager is filled 2 times",
                                                         "GameStartHooks.SubscribeSession is filled 2 times",
                                                         "SessionHooks.EndReconnectDisplay is filled 2 times",
                                                         "SessionHooks.GetGameRtt is filled 2 times",
                                                         "SessionHooks.Shutdown is filled 2 times"}));
    NetModule::Uninstall();
    NetModule::Install();
    EXPECT_TRUE(WiringProblems().empty()) << "an uninstall empties the slots and their counts";
    FrameHooks::Get().SessionUpdate = nullptr;
    EXPECT_EQ(WiringProblems(), std::vector<std::string>{"FrameHooks.SessionUpdate is empty"});
}

TEST_F(ModulesTest, TheNetModuleOwnsTheRunsReconnectManager) {
    EXPECT_EQ(ReconnectManager::Instance(), nullptr);
    InstallClientModules();
    ReconnectManager* reconnect = ReconnectManager::Instance();
    ASSERT_NE(reconnect, nullptr);
    NetModule::Install();
    EXPECT_EQ(ReconnectManager::Instance(), reconnect) << "a second install keeps the run's manager";
    UninstallClientModules();
    EXPECT_EQ(ReconnectManager::Instance(), nullptr);
}
