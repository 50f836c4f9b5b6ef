// Function locks, quest marks over NPCs, the quest prompt, the chat cooldown, the mini map
// and the function buttons.
#include <gtest/gtest.h>

#include <map>

#include "app/MPEventManager.h"
#include "data/GrowthFixtures.h"
#include "data/RulesFakes.h"
#include "data/rows/MapRows.h"
#include "platform/Clock.h"
#include "platform/FrameDriver.h"
#include "platform/GameObject.h"
#include "platform/ui/Grid.h"

// Follows one lock with a quest and a level condition and one with only a level. The steps build
// on each other: status, fake and real keep their values until reassigned, so their order matters.
TEST(RulesQuest, FunctionLocksByQuestStateThenLevel) {
    RulesWorld world;
    growthfixtures::LoadInto(world.db, {{"functionlock",
                                         {R"({"Index": 1, "Condition_questId": 50, "Condition_level": 30})",
                                          R"({"Index": 2, "Condition_questId": 0, "Condition_level": 10})"}}});
    std::map<uint32_t, QUEST_STATUS> status;
    FakeQuestLog placeholder, accepted;
    placeholder.fake = true;
    // The ports capture these two pointers by reference; reassigning them changes what the next
    // call sees without installing the ports again.
    const RuleQuestLog* fake = nullptr;
    const RuleQuestLog* real = nullptr;
    QuestNpcPort& ports = QuestNpcPort::Get();
    ports.GetQuestWatchStatus = [&](uint32_t q) -> std::optional<QUEST_STATUS> {
        auto it = status.find(q);
        // A quest without an entry gives no status at all, which differs from a status of
        // QMGR_QUEST_INVALID.
        return it == status.end() ? std::nullopt : std::optional(it->second);
    };
    ports.CreateAndGetFakeQuestLog = [&](uint32_t) { return fake; };
    ports.GetQuestLogByEntry = [&](uint32_t) { return real; };

    // Without a row the lock stays shut at any level.
    EXPECT_FALSE(DataManager::IsLvReachedFuncLock(3, 100));  // no row
    // Quest id 0 means no quest condition, so the level alone decides, and the required level
    // itself is enough.
    EXPECT_FALSE(DataManager::IsLvReachedFuncLock(2, 9));
    EXPECT_TRUE(DataManager::IsLvReachedFuncLock(2, 10));

    fake = &placeholder;
    // The quest decides before the level: level 1 passes although the row asks for 30.
    EXPECT_TRUE(DataManager::IsLvReachedFuncLock(1, 1));  // no watch status: reached
    status[50] = QUEST_STATUS::QMGR_QUEST_AVAILABLE;
    // The other way round, level 99 doesn't open a lock whose quest is still available.
    EXPECT_FALSE(DataManager::IsLvReachedFuncLock(1, 99));  // still offered
    real = &accepted;
    // A quest log outweighs the watch status, which still says available.
    EXPECT_TRUE(DataManager::IsLvReachedFuncLock(1, 1));   // accepted
    real = nullptr;
    fake = nullptr;                                         // quest without prototype
    // With neither log the quest can't be judged, so the row's level 30 decides: 29 fails and 30
    // passes, although the status is still available.
    EXPECT_FALSE(DataManager::IsLvReachedFuncLock(1, 29));
    EXPECT_TRUE(DataManager::IsLvReachedFuncLock(1, 30));
    status[50] = QUEST_STATUS::QMGR_QUEST_INVALID;
    EXPECT_FALSE(DataManager::IsLvReachedFuncLock(1, 29));
}

// The related quests are ranked and the first one gives the mark, named after its state and, for
// offered quests, its class.
TEST(RulesQuest, QuestMarkOverAnNpc) {
    RulesWorld world;
    FakeQuestLog offeredMain, finishedBranch, openBranch, offeredDaily;
    // Leaves the class at its default, main line; the fake flag is what makes a quest count as
    // offered.
    offeredMain.fake = true;
    finishedBranch.finished = true;
    finishedBranch.questClass = QuestClass::BranchLine;
    finishedBranch.verifierObjID = 12;
    openBranch.processing = true;
    openBranch.questClass = QuestClass::BranchLine;
    offeredDaily.fake = true;
    offeredDaily.questClass = QuestClass::Daily;
    std::vector<const RuleQuestLog*> related;
    // Reads related at the time of the call, so each case only has to assign its quests.
    QuestNpcPort::Get().GetAllNPCRelationQuests = [&](const RuleLocatable&) { return related; };

    struct Case {
        std::vector<const RuleQuestLog*> quests;
        uint32_t conditionId;
        const char* sfx;
    };
    const Case cases[] = {
        {{&offeredMain}, 0, "sfx_gantanhao_huang"},
        {{&offeredDaily}, 0, "sfx_gantanhao_lan"},
        {{&finishedBranch}, 0, "sfx_wenhao_lv"},
        {{&finishedBranch}, 12, "sfx_wenhao_lv"},  // the verifier is this NPC
        {{&finishedBranch}, 13, ""},               // another NPC verifies it
        {{&openBranch}, 0, "sfx_wenhao_hui"},
        // Finished first, then main-line first: the offered main-line quest wins.
        {{&finishedBranch, &offeredMain}, 0, "sfx_gantanhao_huang"},
        {{&openBranch, &finishedBranch}, 0, "sfx_wenhao_lv"},
    };
    for (const Case& c : cases) {
        related = c.quests;
        // A new NPC and holder for each case keep the recorded calls apart; the checks below
        // expect exactly one of each.
        FakeCreature npc;
        npc.conditionId = c.conditionId;
        FakeSfxHolder holder;
        DataManager::SetQuestTipByCreature(&npc, &holder);
        // The holder is switched on even where the name is empty, as for the quest that another
        // NPC verifies. Only an NPC without quests switches it off.
        EXPECT_EQ(holder.activeCalls, std::vector<bool>{true}) << c.sfx;
        EXPECT_EQ(holder.names, std::vector<std::string>{c.sfx}) << c.sfx;
    }

    related.clear();
    FakeCreature npc;
    FakeSfxHolder holder;
    DataManager::SetQuestTipByCreature(&npc, &holder);
    EXPECT_EQ(holder.activeCalls, std::vector<bool>{false});
    // Without quests no name is set, not even an empty one.
    EXPECT_TRUE(holder.names.empty());
    DataManager::SetQuestTipByCreature(nullptr, &holder);
    DataManager::SetQuestTipByCreature(&npc, nullptr);
    // Still the one call from before: a null NPC or a null holder ends the function before the
    // holder is touched.
    EXPECT_EQ(holder.activeCalls.size(), 1u);
}

// A result of -1 puts the first quest ahead. The pairs give finished, processing, plain, offered,
// with failed also ahead of plain. Four pairs appear in both directions, since a sort needs the
// sign to flip when the arguments are swapped.
TEST(RulesQuest, AcceptedOrNotComparison) {
    FakeQuestLog finished, processing, failed, offered, plain;
    finished.finished = true;
    processing.processing = true;
    failed.failed = true;
    offered.fake = true;
    struct Case {
        const FakeQuestLog *x, *y;
        int result;
    };
    for (Case c : {Case{&finished, &processing, -1}, Case{&processing, &finished, 1}, Case{&plain, &processing, 1},
                   Case{&processing, &plain, -1}, Case{&plain, &failed, 1}, Case{&offered, &plain, 1},
                   Case{&plain, &plain, 0}, Case{&plain, &offered, -1}, Case{&failed, &plain, -1}})
        EXPECT_EQ(DataManager::SortByAcceptedOrNot(*c.x, *c.y), c.result);
    FakeQuestLog branch;
    branch.questClass = QuestClass::BranchLine;
    // Main line goes ahead of branch line, and equal classes give 0, which leaves the decision to
    // another criterion.
    EXPECT_EQ(DataManager::SortByQuestClass(plain, branch), -1);
    EXPECT_EQ(DataManager::SortByQuestClass(branch, plain), 1);
    EXPECT_EQ(DataManager::SortByQuestClass(branch, branch), 0);
}

TEST(RulesQuest, QuestPromptPostsItsNotDoneText) {
    RulesWorld world;
    MPEventManager events;
    std::vector<std::string> texts;
    // Only its address is used, as the object the handler belongs to.
    int owner = 0;
    events.AddEventHandlerOfObj(&owner, [&](const MPEventArgs& e) {
        if (e.Type == MPETypes::QUEST_POPTIP) texts.push_back(e.Param<std::string>(0));
    });
    FakeQuestLog quest, silent;
    quest.notDone = "Bring five pelts";
    DataManager::PopQuestTip(&quest);
    // A quest with an empty text adds no prompt, and neither does null.
    DataManager::PopQuestTip(&silent);
    DataManager::PopQuestTip(nullptr);
    // Must run before the comparison, so that posted events have reached the handler.
    events.Update();
    EXPECT_EQ(texts, std::vector<std::string>{"Bring five pelts"});
    // Pins the number of the event, which would shift if an enumerator were inserted before it.
    EXPECT_EQ(static_cast<int>(MPETypes::QUEST_POPTIP), 122);
}

// Walks one cooldown from start to end on a fake clock. The target time belongs to the caller and
// is passed by reference, so it carries the state from call to call.
TEST(RulesQuest, ChatCooldown) {
    RulesWorld world;
    plaf::FakeClockScope clock(100.0);
    growthfixtures::LoadInto(
        world.db, {{"string_text_list",
                    {R"({"stringID": 4294968348, "stringEN": "wait {0}", "stringCN": "wait {0}", "stringVN": "wait {0}"})"}}});
    std::vector<std::string> prompts;
    PromptPort::Get().PopPromptBubblingBox = [&](const std::string& text, bool) { prompts.push_back(text); };
    int spoken = 0;
    float target = 0;
    // The target 0 lies in the past, so this call speaks and moves it to 100 + 5 = 105.
    DataManager::CheckSpeakCD(target, [&] { ++spoken; }, 5);
    EXPECT_EQ(spoken, 1);
    EXPECT_FLOAT_EQ(target, 105);
    plaf::Clock::Advance(1.5);
    // At 101.5 there are 3.5 seconds left; the prompt drops the fraction and says 3. A refused
    // call must not move the target, or the wait would grow with each attempt.
    DataManager::CheckSpeakCD(target, [&] { ++spoken; }, 5);
    plaf::Clock::Advance(3.0);  // 0.5 s before the end
    DataManager::CheckSpeakCD(target, [&] { ++spoken; }, 5);
    EXPECT_EQ(spoken, 1);
    EXPECT_EQ(prompts, (std::vector<std::string>{"wait 3", "wait 0"}));
    plaf::Clock::Advance(0.5);
    // At exactly 105 the wait is over. Without a callback nothing is spoken, yet the cooldown
    // starts again and ends at 110.
    DataManager::CheckSpeakCD(target, nullptr, 5);
    EXPECT_FLOAT_EQ(target, 110);
    EXPECT_EQ(prompts.size(), 2u);
}

// The row id joins map type and map id: 2 * 1000000 + 5 = 2000005. Map 5 is forbidden, 7 is
// allowed, and 6 has no row and therefore opens.
TEST(RulesQuest, MiniMapOpensUnlessTheMapForbidsIt) {
    RulesWorld world;
    growthfixtures::LoadInto(world.db, {{"MapSpecial", {R"({"id": 2000005, "allow_minimap_ui": false})",
                                                        R"({"id": 2000007, "allow_minimap_ui": true})"}}});
    MapInfo map;
    map.type = 2;
    std::vector<std::pair<std::string, uint32_t>> pushed;
    GameStatePort::Get().CurrentMapInfo = [&]() -> const MapInfo* { return &map; };
    MainLayerPort::Get().PushMainForm = [&](const std::string& form, std::any arg) {
        // The cast throws unless the argument holds exactly a uint32_t, so the type passed with
        // the form is checked as well.
        pushed.emplace_back(form, std::any_cast<uint32_t>(arg));
    };
    for (uint32_t id : {5u, 7u, 6u}) {
        map.Id = id;
        DataManager::PushMiniMap();
    }
    EXPECT_EQ(pushed, (std::vector<std::pair<std::string, uint32_t>>{{"MiniMapForm", 7}, {"MiniMapForm", 6}}));
}

TEST(RulesQuest, FunctionButtonsFollowTheUnlockedSet) {
    RulesWorld world;
    plaf::FrameDriver driver;  // scene objects need a frame driver
    auto* root = plaf::GameObject::Create("Functions");
    // The grid sits on the root, two levels above the buttons, so it has to be found through their
    // ancestors and not just their direct parent.
    auto* grid = root->AddComponent<plaf::Grid>();
    int repositions = 0;
    grid->onReposition = [&] { ++repositions; };
    auto* row = plaf::GameObject::Create("Row", root);
    auto* bag = plaf::GameObject::Create("Bag", row);
    auto* shop = plaf::GameObject::Create("Shop", row);
    GameStatePort::Get().IsFunctionUnlocked = [](uint32_t id) { return id == 3; };
    DataManager::ResetFunction({{3, bag}, {4, shop}});
    EXPECT_TRUE(bag->ActiveSelf());
    EXPECT_FALSE(shop->ActiveSelf());
    // One new layout for the whole set, not one for each button.
    EXPECT_EQ(repositions, 1);
    DataManager::ResetFunction({});
    // An empty set offers no button to find a grid from, so nothing is laid out.
    EXPECT_EQ(repositions, 1);
    // Takes the row and both buttons along, and has to happen while the frame driver still exists.
    plaf::GameObject::DestroyImmediate(root);
}
