// The navigation indexes of story-mode quests in and out of the story map type, the sub-quest
// choice of finish-quest conditions (with a cycle) and the condition of a navigation target.
#include <gtest/gtest.h>

#include "buffer/NetBuffer.h"
#include "data/CTableCache.h"
#include "data/rows/QuestRows.h"
#include "features/quests/QuestStorage.h"
#include "features/quests/QuestTestTables.h"
#include "world/Hero.h"
#include "world/HeroQuestHooks.h"

namespace questtest {
namespace {

// The ids name the case each row stands for. The two story flags and isStoryMode alone are kept on
// separate quests because each combination gives its own set of navigation indexes.
constexpr uint32_t kPlain = 400, kStoryEnter = 401, kStoryLeave = 402, kStory = 403;
constexpr uint32_t kParent = 410, kSubA = 411, kSubB = 412, kCycA = 420, kCycB = 421;

// Runs the queries against the hero's own storage, since the logs find their sub-quests through
// it; the map type comes from a hook the tests steer.
class QuestNavigationTest : public QuestTest {
protected:
    std::vector<fixtures::TableValues> FixtureTables() const override {
        const json one = json::array({Cond(19, {}, 1)});
        json target = Cond(2, {5}, 3);
        // Only this condition, at index 1 of kPlain, carries the target 2, 77 that the last test
        // searches for.
        target["forNavInfo"] = {{"objType", 2}, {"objID", 77}, {"objMinLv", 0}, {"objMaxLv", 0}};
        return {{"QuestPrototype",
                 json::array({Quest(kPlain, {Cond(19, {}, 1), target}), Quest(kStoryEnter, one, {"isStoryMode", "isEnterSceneAeap"}),
                              Quest(kStoryLeave, one, {"isStoryMode", "isLeaveSceneAeap"}),
                              Quest(kStory, one, {"isStoryMode"}), Quest(kParent, {Cond(11, {kSubA, kSubB}, 1)}),
                              Quest(kSubA, one), Quest(kSubB, {Cond(2, {5}, 1)}), Quest(kCycA, {Cond(11, {kCycB}, 1)}),
                              Quest(kCycB, {Cond(11, {kCycA}, 1)})})}};
    }
    // The base loads the tables first, as the storage resolves rows when records arrive. The hook
    // reads the member at each call, so a test can change the map type between two queries.
    void SetUp() override {
        QuestTest::SetUp();
        Hero& hero = Hero::Instance();
        hero.m_QuestStorage = std::make_shared<QuestStorage>(&hero);
        HeroQuestHooks::Get().MapType = [this] { return mapType; };
    }
    // The hook captures this fixture and the hero is a singleton, so both must be reset before the
    // next test builds its own.
    void TearDown() override {
        HeroQuestHooks::Get().Clear();
        Hero::ResetInstanceForTests();
    }
    QuestStorage& Storage() { return *Hero::Instance().GetQuestStorage(); }
    // Writes a create block of bare records: keys count up from 1, status 0, and zero counts for
    // progress and arguments, so the conditions read progress 0.
    void Accept(std::vector<uint32_t> types) {
        NetBuffer b;
        b.Write(static_cast<uint16_t>(types.size()));
        uint32_t key = 1;
        for (uint32_t type : types) {
            b.Write(key++);
            b.Write(type);
            b.Write(uint32_t{0});
            b.Write(int64_t{0});
            b.Write(uint8_t{0});
            b.Write(uint8_t{0});
        }
        // The block ends with the number of watch statuses, none here, and one u32; without them
        // the reader would run past the buffer.
        b.Write(uint16_t{0});
        b.Write(uint32_t{0});
        Storage().LoadFromCreatePacket(b);
    }
    static const QuestPrototype* Row(uint32_t id) { return DBMgr::Instance().tblQuestPrototype->GetEntry(id); }

    uint32_t mapType = 1;
};

// On map type 2 the four quests agree on -1, -2 and 0. On map type 1 the value -3 appears by flag:
// kStoryEnter has it in all three columns, kStoryLeave only for the condition, kStory for verifier
// and condition.
TEST_F(QuestNavigationTest, StoryModeQuestsLeadIntoTheirSceneOutsideMapType2) {
    struct Case {
        uint32_t quest, mapType;
        int publisher, verifier, condition;
    } cases[] = {
        {kPlain, 1, -1, -2, 0},      {kPlain, 2, -1, -2, 0},      {kStoryEnter, 1, -3, -3, -3},
        {kStoryEnter, 2, -1, -2, 0}, {kStoryLeave, 1, -1, -2, -3}, {kStoryLeave, 2, -1, -2, 0},
        {kStory, 1, -1, -3, -3},     {kStory, 2, -1, -2, 0},
    };
    for (const Case& c : cases) {
        mapType = c.mapType;
        EXPECT_EQ(QuestLog::GetNavIdx4Publisher(Row(c.quest)), c.publisher) << c.quest << " on " << c.mapType;
        EXPECT_EQ(QuestLog::GetNavIdx4Verifier(Row(c.quest)), c.verifier) << c.quest << " on " << c.mapType;
        EXPECT_EQ(QuestLog::GetNavIdx4Condition(Row(c.quest), 0), c.condition) << c.quest << " on " << c.mapType;
    }
}

TEST_F(QuestNavigationTest, FinishQuestConditionsChooseTheSubQuest) {
    Accept({kParent, kPlain});
    QuestLog* parent = Storage().GetQuestLogByEntry(kParent);
    ASSERT_NE(parent, nullptr);
    // Neither sub-quest is in the storage, so the result is the first id of the condition, kSubA,
    // as a fake log.
    QuestLog* final = parent->GetFinalQuest4AutoAction(-1);
    ASSERT_NE(final, nullptr);
    EXPECT_TRUE(final->IsFake()) << "none accepted: the first sub-quest's fake log";
    EXPECT_EQ(final->GetQuestTypeID(), kSubA);
    EXPECT_EQ(Storage().GetQuestLogByEntry(kPlain)->GetFinalQuest4AutoAction(-1), nullptr) << "not a finish condition";

    // kSubB is second in the condition's id list, yet it is chosen because it is the one accepted;
    // the order of ids decides only when none is.
    Accept({kParent, kSubB});
    parent = Storage().GetQuestLogByEntry(kParent);
    EXPECT_EQ(parent->GetFinalQuest4AutoAction(0), Storage().GetQuestLogByEntry(kSubB))
        << "the accepted one, whose own next condition is a kill";

    // Each of the two names the other as its sub-quest, so following the conditions must stop when
    // it comes back to the starting log.
    Accept({kCycA, kCycB});
    QuestLog* cycA = Storage().GetQuestLogByEntry(kCycA);
    EXPECT_EQ(cycA->GetFinalQuest4AutoAction(-1), cycA) << "a cycle returns the log itself";
}

TEST_F(QuestNavigationTest, ConditionOfANavigationTarget) {
    Accept({kPlain});
    const QuestLog* log = Storage().GetQuestLogByEntry(kPlain);
    EXPECT_EQ(log->GetConditionIdxByNavTarget(2, 77), 1);
    // Type and id must both match: 78 differs from the row's 77 and gives -1.
    EXPECT_EQ(log->GetConditionIdxByNavTarget(2, 78), -1);
    EXPECT_EQ(log->GetConditionIdxByNavTarget(0, 0), 0);
}

} // namespace
} // namespace questtest
