// Auto questing against the quest storage's reports: which accepted quests run the hero on
// (the auto-quested one, or one its quest-type conditions lead to at any depth), the start at a
// giver, the on-map condition, the switch after a hand-in, the end on failure or cancel, the
// progress of a condition, and chains of quest types that loop. A run shows as the query for
// its step's target (120) that the recording game server receives.
#include <algorithm>
#include <memory>

#include "control/AutoQuestFills.h"
#include "control/PlayerControllerFixture.h"
#include "control/RecordedSession.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/rows/MapRows.h"
#include "data/rows/QuestRows.h"
#include "features/quests/QuestFeed.h"
#include "features/quests/QuestFlags.h"
#include "features/quests/QuestLog.h"
#include "features/quests/QuestStorage.h"
#include "platform/HookSlot.h"
#include "world/Hero.h"

namespace playertest {
namespace {

using nlohmann::json;

constexpr uint32_t kMain = 100, kMid = 101, kDeep = 102, kOther = 103, kOnMap = 104, kNext = 105,
                   kNextAuto = 106, kLoopA = 107, kLoopB = 108, kOtherKind = 109;
// The map that the quest kOnMap names. SetUp() puts the hero on id 13 instead, so a test has to
// move it to 12 to be on that map.
constexpr uint32_t kMapType = 3, kMapId = 12;

// A condition is reached at progress 1. Type 11 carries the quest types it leads to in ids, while
// type 25 carries a map's type and id in args.
json Condition(uint32_t type, std::vector<uint32_t> ids = {}, std::vector<uint32_t> args = {}) {
    return json{{"conditionType", type}, {"conditionIds", ids}, {"conditionNum", 1}, {"conditionArgs", args},
                {"conditionFlags", json::array()},
                {"forNavInfo", {{"objType", 0}, {"objID", 0}, {"objMinLv", 0}, {"objMaxLv", 0}}}};
}

// The subclass is 1 for all rows, so whether two quests are of the same kind depends on cls alone.
// Only kOtherKind has class 2.
json Quest(uint32_t id, uint32_t cls, json conditions, bool autoAccept = false) {
    json flags = questtest::QuestFlags();
    flags["isAutoAccept"] = autoAccept;
    return json{{"questTypeID", id}, {"questClass", cls}, {"questSubClass", 1}, {"questFlags", flags},
                {"questConditions", std::move(conditions)}};
}

// A hero with an empty quest storage and a recording server. Tests feed quest messages into the
// storage and read the hero's runs back as the queries that reached the server.
class AutoQuest : public PlayerControllerTest {
protected:
    void AddTables(std::vector<std::string>& layouts, std::vector<fixtures::TableValues>& tables,
                   json& texts) override {
        PlayerControllerTest::AddTables(layouts, tables, texts);
        layouts.push_back("quests.layout");
        const json kill = json::array({Condition(2, {9})});
        // The chain goes from kMain through kMid to kDeep. Before kDeep, kMid also names type 153,
        // which has no row, so a search must get past it. kLoopA and kLoopB lead to each other,
        // and kOther is on no chain.
        tables.push_back({"QuestPrototype",
                          json::array({Quest(kMain, 1, json::array({Condition(2, {9}), Condition(11, {kMid})})),
                                       Quest(kMid, 1, json::array({Condition(11, {kOther + 50, kDeep})})),
                                       Quest(kDeep, 1, kill), Quest(kOther, 1, kill),
                                       Quest(kOnMap, 1, json::array({Condition(25, {}, {kMapType, kMapId})})),
                                       Quest(kNext, 1, kill), Quest(kNextAuto, 1, kill, true),
                                       Quest(kLoopA, 1, json::array({Condition(11, {kLoopB})})),
                                       Quest(kLoopB, 1, json::array({Condition(11, {kLoopA})})),
                                       Quest(kOtherKind, 2, kill)})});
    }
    void SetUp() override {
        PlayerControllerTest::SetUp();
        me = SpawnHero();
        ASSERT_NE(me, nullptr);
        Hero& hero = Hero::Instance();
        hero.m_QuestStorage = std::make_shared<QuestStorage>(&hero);
        AutoQuestFills::Install(fills);
        map.type = kMapType;
        map.Id = kMapId + 1;
        // The state holds a pointer to the fixture's map, so a test that changes map.Id moves the
        // hero to another map without a further call.
        GameState::Instance().MapInfo = &map;
        ASSERT_TRUE(server.Connect()) << server.peer.Output();
    }
    void TearDown() override {
        // An expectation and not an assertion, so that the cleanup below still runs if the server
        // does not close well. The singletons must not keep the map or the storage for the next
        // test.
        EXPECT_TRUE(server.Close()) << server.peer.Output();
        fills.ClearAll();
        GameState::Instance().MapInfo = nullptr;
        Hero::Instance().m_QuestStorage.reset();
        PlayerControllerTest::TearDown();
    }
    QuestStorage& Storage() { return *Hero::Instance().GetQuestStorage(); }
    // The pointer is into the loaded table, so a test can compare it directly with the row that
    // the auto quest holds.
    static const QuestPrototype* Row(uint32_t id) { return DBMgr::Instance().tblQuestPrototype->GetEntry(id); }
    // The quest accepted (112), its conditions at progress 0.
    QuestLog& Accept(uint32_t key, uint32_t type) {
        // One zero for each condition in the quest's row: kMain, with two conditions, is accepted
        // with {0, 0}.
        questfeed::Accept(Storage(), key, type, std::vector<int64_t>(Row(type)->questConditions.size()));
        return *Storage().GetQuestLogByKey(key);
    }
    void ByKey(questfeed::KeyMessage message, uint32_t key) { questfeed::ByKey(Storage(), message, key); }
    // The quest of that type available (119); the main-line quests carry their number.
    void Available(uint32_t type) {
        questfeed::Watch(Storage(), type, 4,
                         Row(type)->questClass == 1 ? std::optional<uint32_t>(1) : std::nullopt);
    }
    // The target queries of the runs since the last ForgetRuns, in order. The server answers
    // none, so every run asks.
    std::vector<json> Queries() {
        const std::vector<json> all = server.Received(120);
        // The count is capped at the number received, so the start can't pass the end of the list.
        return {all.begin() + static_cast<std::ptrdiff_t>(std::min(forgotten, all.size())), all.end()};
    }
    // The quest types the hero ran to since the last ForgetRuns, in order.
    std::vector<uint32_t> Runs() {
        std::vector<uint32_t> types;
        for (const json& query : Queries()) types.push_back(query.value("quest_type", 0u));
        return types;
    }
    // The quest key the last run went to.
    uint32_t LastRunKey() {
        const std::vector<json> queries = Queries();
        // Zero stands both for no run and for a run to the giver of a quest not yet accepted, so a
        // test that expects 0 also checks Runs().
        return queries.empty() ? 0 : queries.back().value("quest_key", 0u);
    }
    // Removes nothing from the record. It notes how many queries there are by now, and Queries()
    // starts after them.
    void ForgetRuns() { forgotten = server.Received(120).size(); }
    GameState& State() { return GameState::Instance(); }

    HeroController* me = nullptr;
    plaf::HookFills fills;
    MapInfo map;
    // Each step the session runs through this callback is one of zero seconds, so waiting for the
    // server does not move the game's clock.
    controltest::RecordedSession server{[this] { Step(0); }};
    size_t forgotten = 0;
};

// The quests are accepted one after another and none is removed, so each case is decided with the
// earlier ones still held.
TEST_F(AutoQuest, AnAcceptRunsOnOnlyForTheQuestOrATypeItLeadsTo) {
    Accept(1, kMain);
    State().StartAutoQuesting(1, kMain);
    ASSERT_TRUE(State().IsAutoQuest());
    EXPECT_EQ(State().GetQuestUniqueKey4AutoQuesting(), 1u);
    EXPECT_EQ(Runs(), std::vector<uint32_t>{kMain}) << "the start runs to the next step";

    struct Case {
        uint32_t key, type;
        bool runs;
    };
    // kMid is named by the auto-quested kMain itself and kDeep only through kMid, so the third
    // case needs the search to go two levels down. The other two are on no path from kMain.
    const Case cases[] = {{2, kOther, false}, {3, kMid, true}, {4, kDeep, true}, {5, kOtherKind, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "quest " << c.type);
        ForgetRuns();
        Accept(c.key, c.type);
        EXPECT_EQ(Runs(), c.runs ? std::vector<uint32_t>{c.type} : std::vector<uint32_t>{});
        if (c.runs) {
            EXPECT_EQ(LastRunKey(), c.key) << "the run goes to the accepted quest";
        }
        // The run goes to the accepted quest's key, for example 3 for kMid, while the key being
        // auto-quested is still that of kMain.
        EXPECT_EQ(State().GetQuestUniqueKey4AutoQuesting(), 1u) << "the auto-quested quest stays";
    }
    EXPECT_TRUE(State().IsAutoQuest()) << "runs to the quest's own steps keep auto questing on";
}

// Starts with key 0, which stands for a quest the hero does not hold yet. The key is filled in by
// the accept of that very type, and another quest's accept in between changes neither the key nor
// the runs.
TEST_F(AutoQuest, AtTheGiverOnlyTheAcceptOfThatQuestSetsTheKeyAndRuns) {
    State().StartAutoQuesting(0, kDeep);
    EXPECT_EQ(State().GetQuestUniqueKey4AutoQuesting(), 0u) << "a quest not accepted yet";
    EXPECT_EQ(Runs(), std::vector<uint32_t>{kDeep}) << "to its giver";
    EXPECT_EQ(LastRunKey(), 0u);
    Accept(7, kOther);
    EXPECT_EQ(State().GetQuestUniqueKey4AutoQuesting(), 0u);
    EXPECT_EQ(Runs().size(), 1u);
    Accept(8, kDeep);
    EXPECT_EQ(State().GetQuestUniqueKey4AutoQuesting(), 8u);
    // Nothing was forgotten in this test, so the list shows both runs: the first to the giver, the
    // second after the accept.
    EXPECT_EQ(Runs(), (std::vector<uint32_t>{kDeep, kDeep})) << "on to the first step";
    EXPECT_EQ(LastRunKey(), 8u);
}

TEST_F(AutoQuest, AFirstConditionNamingTheCurrentMapHoldsTheRunThere) {
    map.Id = kMapId;
    State().StartAutoQuesting(0, kOnMap);
    // The start itself already ran to the giver; that run is dropped so that the accept is judged
    // alone.
    ForgetRuns();
    Accept(9, kOnMap);
    EXPECT_EQ(State().GetQuestUniqueKey4AutoQuesting(), 9u);
    EXPECT_TRUE(Runs().empty()) << "already on the quest's map";
    map.Id = kMapId + 1;
    // Calls the step directly, as the quest is already accepted. The map id is the one thing that
    // changed since the check above.
    State().TryTriggerNextStepAutoQuesting(9, kOnMap, QuestWhenType::Accept);
    EXPECT_EQ(Runs(), std::vector<uint32_t>{kOnMap}) << "on another map the hero runs";
}

// A hand-in leaves auto questing on with key 0 and open for one switch. The first available quest
// of the same class uses it up, and the next hand-in opens it again.
TEST_F(AutoQuest, AfterTheHandInOneQuestOfTheSameKindTakesOver) {
    Accept(1, kMain);
    State().StartAutoQuesting(1, kMain);
    ForgetRuns();
    ByKey(questfeed::KeyMessage::Submit, 1);
    EXPECT_TRUE(State().IsAutoQuest()) << "waiting for the next quest";
    EXPECT_EQ(State().GetQuestUniqueKey4AutoQuesting(), 0u);
    Available(kOtherKind);
    EXPECT_TRUE(Runs().empty()) << "another class";
    Available(kNext);
    EXPECT_EQ(Runs(), std::vector<uint32_t>{kNext}) << "to the next quest's giver";
    EXPECT_EQ(State().m_pQuestProto4AutoQuesting, Row(kNext));
    // kNextAuto would fit as well, having the same class, but the switch was already spent on
    // kNext.
    Available(kNextAuto);
    EXPECT_EQ(Runs().size(), 1u) << "only once";
    EXPECT_EQ(State().m_pQuestProto4AutoQuesting, Row(kNext));

    Accept(2, kNext);
    ByKey(questfeed::KeyMessage::Submit, 2);
    // Placed after the accept and the hand-in, because accepting kNext makes the hero run and that
    // run would spoil the check for none.
    ForgetRuns();
    Available(kNextAuto);
    EXPECT_EQ(State().m_pQuestProto4AutoQuesting, Row(kNextAuto));
    EXPECT_TRUE(Runs().empty()) << "an auto-accepted quest waits for its accept";
}

// Both ways of ending go through the same checks. The quest offered at the end is kNext, which
// does take over after a real hand-in, so its being ignored shows that no switch was left open.
TEST_F(AutoQuest, FailureOrCancelEndsAutoQuestingAndALaterHandInIsNotMatched) {
    for (const bool cancel : {false, true}) {
        SCOPED_TRACE(cancel ? "cancel" : "failure");
        Accept(1, kMain);
        State().StartAutoQuesting(1, kMain);
        // Failing key 77, which the hero does not hold, must not end auto questing for key 1.
        ByKey(questfeed::KeyMessage::Fail, 77);  // not held: nothing
        ASSERT_TRUE(State().IsAutoQuest());
        if (cancel)
            ByKey(questfeed::KeyMessage::Remove, 1);
        else
            ByKey(questfeed::KeyMessage::Fail, 1);
        EXPECT_FALSE(State().IsAutoQuest());
        // The hand-in comes after the end, when no quest is being auto-questeded any more, so it
        // must not open the switch.
        State().TryTriggerNextStepAutoQuesting(1, kMain, QuestWhenType::Submit);
        EXPECT_FALSE(State().m_isSwitchable4AutoQuesting);
        Available(kNext);
        EXPECT_FALSE(State().IsAutoQuest());
        // After a failure the quest is still held, and it has to go before the second round
        // accepts key 1 again. In the cancel round it is already gone.
        ByKey(questfeed::KeyMessage::Remove, 1);
    }
}

// Sends progress in four stages so that each precondition is seen alone: a condition must be
// executing, it must be reached, and the quest must still be open.
TEST_F(AutoQuest, AReachedConditionOfAnOpenQuestRunsOnToTheNext) {
    QuestLog& log = Accept(1, kMain);
    State().StartAutoQuesting(1, kMain);
    ForgetRuns();
    questfeed::Progress(Storage(), 1, kMain, {0, 0});
    EXPECT_TRUE(Runs().empty()) << "no condition executing";
    // Marks the first condition as the one being executed. The same message as before then gets
    // one step further, but progress 0 is below the required 1.
    log.QuestExecuteCondIdx = 0;
    questfeed::Progress(Storage(), 1, kMain, {0, 0});
    EXPECT_TRUE(Runs().empty()) << "not reached yet";
    questfeed::Progress(Storage(), 1, kMain, {1, 0});
    // The next condition asks for quest kMid to be finished: the run goes on to that quest's
    // giver, as it is not accepted.
    EXPECT_EQ(Runs(), std::vector<uint32_t>{kMid});
    EXPECT_EQ(LastRunKey(), 0u);
    // The progress is the same as in the message before, and only the finished bit is new. The one
    // run counted is the earlier one.
    questfeed::Progress(Storage(), 1, kMain, {1, 0}, 1);
    EXPECT_EQ(Runs().size(), 1u) << "a finished quest waits for its hand-in";
}

// The loop is the case to keep in mind when changing the search: from kLoopA it goes to kLoopB and
// back to kLoopA, and it must then give up with false instead of going round for good. A null row
// also gives false.
TEST_F(AutoQuest, QuestTypeChainsAreFollowedAndALoopLeadsNowhere) {
    EXPECT_TRUE(GameState::IsFinalQuestTypeID(Row(kMain), kDeep));
    EXPECT_FALSE(GameState::IsFinalQuestTypeID(Row(kMain), kOther));
    EXPECT_FALSE(GameState::IsFinalQuestTypeID(nullptr, kDeep));
    EXPECT_TRUE(GameState::IsFinalQuestTypeID(Row(kLoopA), kLoopB));
    EXPECT_FALSE(GameState::IsFinalQuestTypeID(Row(kLoopA), kOther)) << "the loop comes back and ends";
}

TEST_F(AutoQuest, StoppingForgetsTheQuestAndAForeignRunStopsIt) {
    Accept(1, kMain);
    State().StartAutoQuesting(1, kMain);
    ASSERT_TRUE(State().IsAutoQuest());
    // A plain move to a position that auto questing did not ask for. It counts as the player going
    // elsewhere, so auto questing ends and its key returns to 0.
    me->RunMoveToPosition(GameState::Instance().InstanceGuid, {0, 0, 5}, 0, {});
    EXPECT_FALSE(State().IsAutoQuest()) << "a run that is not the quest's";
    EXPECT_EQ(State().GetQuestUniqueKey4AutoQuesting(), 0u);
}

} // namespace
} // namespace playertest
