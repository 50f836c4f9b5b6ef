// The modules of the client: one per folder in layer order, and after installing them all
// every hook slot and port is filled exactly once, or empty and listed here with the
// subsystem that will fill it, which must be one still to come.
#include <gtest/gtest.h>

#include <algorithm>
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

namespace {

// The subsystems still to come. A slot may stay empty only for one of them; the issue that
// builds one takes its name off this list, and from then on every slot with that label is
// filled by its module.
const std::set<std::string> kSubsystemsToCome = {
    "items", "effects", "model assembly", "quests", "NPC dialogs", "chat",
    "pets", "stores", "VIP", "audio",
};

// "Group.Slot" -> the subsystem that will fill it.
using StillEmptyList = std::map<std::string, std::string>;

// The slots no module fills yet. A subsystem that fills one takes its line off the list.
const StillEmptyList kStillEmpty = {
    {"HudPort.MainViewShowChatGangPanel", "chat"},
};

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

// What is wrong with the slots as they stand against a list of those still empty.
std::vector<std::string> WiringProblems(const StillEmptyList& stillEmpty = kStillEmpty) {
    std::vector<std::string> problems;
    const auto slots = AllSlots();
    for (const auto& [name, slot] : slots) {
        const bool listed = stillEmpty.count(name) > 0;
        if (slot->Fills() > 1)
            problems.push_back(name + " is filled " + std::to_string(slot->Fills()) + " times");
        else if (!slot->Filled() && !listed)
            problems.push_back(name + " is empty and not on the list");
        else if (slot->Filled() && listed)
            problems.push_back(name + " is filled: take it off the list");
    }
    for (const auto& [name, subsystem] : stillEmpty) {
        if (!slots.count(name)) problems.push_back(name + " is on the list but no module declares it");
        if (!kSubsystemsToCome.count(subsystem))
            problems.push_back(name + " waits for \"" + subsystem +
                               "\", which is no subsystem still to come: its owner fills it, or it goes");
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
    ~ModulesTest() override { UninstallClientModules(); }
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

TEST_F(ModulesTest, InstalledModulesLeaveOnlyTheListedSlotsEmpty) {
    InstallClientModules();
    std::vector<std::string> problems = WiringProblems();
    EXPECT_TRUE(problems.empty()) << Lines(problems);

    UninstallClientModules();
    for (const auto& [name, slot] : AllSlots()) {
        EXPECT_FALSE(slot->Filled()) << name;
        EXPECT_EQ(slot->Fills(), 0) << name;
    }
}

TEST_F(ModulesTest, AnEmptySlotWaitingForALandedSubsystemIsReported) {
    InstallClientModules();
    StillEmptyList list = kStillEmpty;
    ASSERT_FALSE(list.empty());
    const std::string slot = list.begin()->first;
    list[slot] = "world";
    const std::vector<std::string> before = WiringProblems();
    std::vector<std::string> added;
    for (const std::string& problem : WiringProblems(list))
        if (std::find(before.begin(), before.end(), problem) == before.end()) added.push_back(problem);
    EXPECT_EQ(added, std::vector<std::string>{slot + " waits for \"world\", which is no subsystem still to "
                                              "come: its owner fills it, or it goes"});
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
    EXPECT_EQ(WiringProblems(), std::vector<std::string>{"FrameHooks.SessionUpdate is empty and not on the list"});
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
