// The quest storage reading the create block and the quest messages, with records written
// field by field from the wire layouts: the list order, watch statuses, fake logs, events
// and the auto-questing steps, private prototypes, and records without a table row.
#include <gtest/gtest.h>

#include <map>

#include "buffer/NetBuffer.h"
#include "data/BinaryHelper.h"
#include "data/CTableCache.h"
#include "data/rows/QuestRows.h"
#include "features/quests/QuestActionHooks.h"
#include "features/quests/QuestEventHooks.h"
#include "features/quests/QuestStorage.h"
#include "features/quests/QuestFeed.h"
#include "features/quests/QuestTestTables.h"
#include "hud/PromptBoxMgr.h"
#include "platform/Log.h"
#include "world/HeroQuestHooks.h"

namespace questtest {
namespace {

// Rows exist for the first four only; kNoRow stands for a type the server knows and the table does
// not.
constexpr uint32_t kA = 200, kB = 201, kMain = 202, kBranch = 203, kNoRow = 299;

// One quest record: the server record, then the private prototype parts its status names.
struct Record {
    // The defaults make a record with empty lists and no private parts, so a test names only the
    // fields it is about.
    uint32_t guid = 0, type = 0, status = 0;
    std::vector<int64_t> progress{};
    std::vector<std::pair<uint8_t, int64_t>> args{};
    // ForConditions: (type, ids, num) per condition, in the row-codec layout.
    std::vector<std::tuple<uint32_t, std::vector<uint32_t>, uint64_t>> conditions{};
    uint32_t timeMax = 0;

    // The private parts follow the common record only when ProtoPrivate is set. Their order is
    // fixed, conditions before the time limit, as the stream has no tags to tell them apart.
    void Write(NetBuffer& b) const {
        questfeed::WriteRecord(b, guid, type, progress, status, args);
        if (!(status & inst_quest_prop::ProtoPrivate)) return;
        if (status & inst_quest_prop::ForConditions) {
            b.Write(static_cast<uint8_t>(conditions.size()));
            for (const auto& [ctype, ids, num] : conditions) {
                b.Write(ctype);
                // The number of conditions is one byte, but the lists inside a condition carry
                // 7-bit encoded counts; mixing up the two would shift all fields after them.
                BinaryHelper::Write7BitEncodedInt(static_cast<uint32_t>(ids.size()), b);
                for (uint32_t id : ids) b.Write(id);
                b.Write(num);
                BinaryHelper::Write7BitEncodedInt(0, b);  // args
                BinaryHelper::Write7BitEncodedInt(0, b);  // flags
                // These four numbers are always present in a condition, so they are written as
                // zeros even without a navigation target.
                for (int i = 0; i < 4; ++i) b.Write(uint32_t{0});  // forNavInfo
            }
        }
        if (status & inst_quest_prop::ForTimeMax) b.Write(timeMax);
    }
};

// Hooks and event bus write into one list of text lines, so a test compares calls and events
// together, in the order they ran.
class QuestStorageTest : public QuestTest {
protected:
    // Each row differs in what a test needs: kA has a time limit a private prototype can replace,
    // kB asks for no hint, and kMain is of the class whose watch record carries an extra number.
    std::vector<fixtures::TableValues> FixtureTables() const override {
        return {{"QuestPrototype",
                 json::array({Quest(kA, {Cond(19, {}, 5)}, {}, {{"questTimeMax", 60}}), Quest(kB, {Cond(19, {}, 1)}, {"isCantSfxHint"}),
                              Quest(kMain, {Cond(19, {}, 1)}, {}, {{"questClass", 1}}),
                              Quest(kBranch, {Cond(19, {}, 1)})})}};
    }

    // The handlers capture this fixture and append to seen. Hook lines read "step key type when",
    // "switch type" and "continue key".
    void SetUp() override {
        QuestTest::SetUp();
        auto& hooks = QuestEventHooks::Get();
        hooks.TryTriggerNextStepAutoQuesting = [this](uint32_t key, uint32_t type, QuestWhenType when) {
            seen.push_back("step " + std::to_string(key) + " " + std::to_string(type) + " " +
                           std::to_string(static_cast<int>(when)));
        };
        hooks.TrySwitchAutoQuesting = [this](uint32_t type) { seen.push_back("switch " + std::to_string(type)); };
        hooks.TryContinueNextConditionAutoQuesting = [this](QuestLog& log) {
            seen.push_back("continue " + std::to_string(log.GetQuestGuid()));
        };
        bus.AddEventHandlerOfObj(this, [this](const MPEventArgs& e) {
            std::string line = "event " + std::to_string(static_cast<int>(e.Type)) + " " + std::to_string(e.UID);
            // Type and UID describe most events fully. A parameter is printed for two cases only:
            // the add event with UID 0, which the create block raises with its closing number, and
            // the acceptable update with its map.
            if (e.Type == MPETypes::QUEST_ADD && e.UID == 0) line += " " + std::to_string(e.Param<uint32_t>(0));
            if (e.Type == MPETypes::QUEST_ACCEPTABLE_UPDATE) {
                // The map is ordered by quest type, so the printed pairs come in a fixed order.
                for (auto [type, number] : e.Param<std::map<uint32_t, uint32_t>>(0))
                    line += " " + std::to_string(type) + ":" + std::to_string(number);
            }
            seen.push_back(line);
        });
    }
    // The bus and the hooks would otherwise keep calling into a destroyed fixture.
    void TearDown() override {
        bus.RemoveAllMPEventHandlerOfObj(this);
        QuestEventHooks::Get().Clear();
    }

    // Puts the records back to back in one buffer. Reading the second one correctly proves that
    // the first was consumed to its exact end.
    static NetBuffer Records(const std::vector<Record>& records) {
        NetBuffer b;
        for (const Record& r : records) r.Write(b);
        return b;
    }
    // The keys in storage order, which makes the order of the list itself testable.
    std::vector<uint32_t> Keys() const {
        std::vector<uint32_t> keys;
        for (const auto& log : storage.GetAllQuestLog()) keys.push_back(log->GetQuestGuid());
        return keys;
    }
    // Runs what the messages queued on the bus and hands the lines over, leaving seen empty, so
    // each call shows only what happened since the last one.
    std::vector<std::string> Deliver() {
        bus.Update();
        return std::exchange(seen, {});
    }

    QuestStorage storage;
    // Filled by the handlers while the bus runs; a test reads it directly only to show that
    // nothing ran early.
    std::vector<std::string> seen;
};

// The block carries three records, the watch statuses and a closing number. The records come with
// keys 1, 3, 2; key 3 has no row and is dropped, and the rest is listed as 2, 1.
TEST_F(QuestStorageTest, CreateBlockListsNewestFirstAndQueuesItsSteps) {
    NetBuffer b;
    b.Write(uint16_t{3});
    Record{1, kA, 0, {2}}.Write(b);
    Record{3, kNoRow, 0, {0}}.Write(b);
    Record{2, kB, 0, {0}}.Write(b);
    // Four statuses arrive and one is kept. kBranch with 5, kNoRow without a row and kA with 0
    // leave no entry, and asking for kBranch then gives 0. In this block kMain has no number of
    // its own after the status, unlike in the watch message.
    b.Write(uint16_t{4});
    for (auto [type, status] : std::vector<std::pair<uint32_t, int8_t>>{{kMain, 4}, {kBranch, 5}, {kNoRow, 4}, {kA, 0}}) {
        b.Write(type);
        b.Write(status);
    }
    // The closing number comes back as the parameter of the add event: "event 112 0 12".
    b.Write(uint32_t{12});
    storage.LoadFromCreatePacket(b);
    EXPECT_TRUE(b.IsReadableEmpty());
    EXPECT_EQ(Keys(), (std::vector<uint32_t>{2, 1}));
    EXPECT_EQ(log.Count(plaf::LogLevel::Warning), 1u) << "the record without row";
    EXPECT_EQ(storage.GetAllQuestWatchStatus(), (std::unordered_map<uint32_t, int8_t>{{kMain, 4}}));
    EXPECT_EQ(storage.GetQuestStatus(kBranch), 0);
    EXPECT_TRUE(seen.empty()) << "nothing runs before the next delivery";
    // The add event runs first, then one step per listed quest in the order of the records, not of
    // the list, and last the switch to the watched quest kMain.
    EXPECT_EQ(Deliver(), (std::vector<std::string>{"event 112 0 12", "step 1 200 0", "step 2 201 0", "switch 202"}));
}

// A private prototype is a copy of the row with the sent parts replaced. The three records send
// only the time limit, only the conditions, and both for a type without row.
TEST_F(QuestStorageTest, PrivatePrototypesReplaceOnlyTheCopy) {
    const QuestPrototype* rowA = DBMgr::Instance().tblQuestPrototype->GetEntry(kA);
    constexpr uint32_t kPrivate = inst_quest_prop::ProtoPrivate;
    // Only the time limit is sent: it becomes 900 while the conditions still equal those of the
    // row.
    Record timeOnly{1, kA, kPrivate | inst_quest_prop::ForTimeMax, {0}};
    timeOnly.timeMax = 900;
    NetBuffer b1 = Records({timeOnly});
    auto log1 = QuestStorage::CreateQuestByPacket(b1, "SMSG_CREATE_QUEST");
    ASSERT_TRUE(log1);
    EXPECT_TRUE(b1.IsReadableEmpty());
    EXPECT_EQ(log1->GetQuestProto()->questTimeMax, 900u);
    EXPECT_EQ(log1->GetQuestProto()->questConditions, rowA->questConditions);
    EXPECT_NE(log1->GetQuestProto(), rowA);

    // Only the conditions are sent: two replace the row's one, and the time limit stays at the
    // row's 60.
    Record twoConditions{2, kA, kPrivate | inst_quest_prop::ForConditions, {1, 0}};
    twoConditions.conditions = {{2, {7, 8}, 3}, {1, {}, 1}};
    NetBuffer b2 = Records({twoConditions});
    auto log2 = QuestStorage::CreateQuestByPacket(b2, "SMSG_CREATE_QUEST");
    ASSERT_TRUE(log2);
    EXPECT_TRUE(b2.IsReadableEmpty());
    ASSERT_EQ(log2->GetQuestProto()->questConditions.size(), 2u);
    EXPECT_EQ(log2->GetQuestProto()->questConditions[0].conditionIds, (std::vector<uint32_t>{7, 8}));
    EXPECT_EQ(log2->GetQuestProto()->questTimeMax, 60u);
    EXPECT_EQ(rowA->questTimeMax, 60u) << "the table row stays as loaded";
    EXPECT_EQ(rowA->questConditions.size(), 1u);

    // The private parts have to be read even though no log can be made; otherwise the record of
    // key 4 behind them would be read from the wrong offset.
    Record noRow{3, kNoRow, kPrivate | inst_quest_prop::ForConditions | inst_quest_prop::ForTimeMax, {0}};
    noRow.conditions = {{2, {7}, 3}};
    NetBuffer b3 = Records({noRow, Record{4, kB, 0, {0}}});
    EXPECT_EQ(QuestStorage::CreateQuestByPacket(b3, "SMSG_CREATE_QUEST"), nullptr);
    auto next = QuestStorage::CreateQuestByPacket(b3, "SMSG_CREATE_QUEST");
    ASSERT_TRUE(next) << "the record without row was read to its end";
    EXPECT_EQ(next->GetQuestGuid(), 4u);
}

// One long sequence on one storage: the later steps rely on quests 1 and 2 accepted here, and each
// Deliver closes one message.
TEST_F(QuestStorageTest, QuestMessages) {
    // The queue is static and may hold banners of other tests, while the end of this one compares
    // its whole content.
    PromptBoxMgr::TextBubblingQueue().clear();
    QuestLog* fake = storage.CreateAndGetFakeQuestLog(kA);
    ASSERT_NE(fake, nullptr);
    EXPECT_EQ(storage.CreateAndGetFakeQuestLog(kNoRow), nullptr);
    EXPECT_EQ(storage.GetQuestLogAsFarAsPossible(0, 0), nullptr);
    // Key 0 finds no accepted quest, so the type id leads to the fake log.
    EXPECT_EQ(storage.GetQuestLogAsFarAsPossible(0, kA), fake);

    // The argument is sent so that the later message with an empty list has something to remove.
    NetBuffer create = Records({Record{1, kA, 0, {0}, {{1, 5}}}});
    storage.HandleCreateQuestPacket(create);
    EXPECT_EQ(storage.FindFakeQuestLog(kA), nullptr) << "the fake log is dropped";
    // The quest's next step runs before the add event, the reverse of the create block, where the
    // event comes first.
    EXPECT_EQ(Deliver(), (std::vector<std::string>{"step 1 200 0", "event 112 200"}));
    NetBuffer create2 = Records({Record{2, kB, 0, {0}}});
    storage.HandleCreateQuestPacket(create2);
    Deliver();
    EXPECT_EQ(Keys(), (std::vector<uint32_t>{2, 1}));

    // The key belongs to quest 1 but the type id is kB's, so the log refuses the update. The
    // continue step and the event still run, and the event carries the type id of the record, 201,
    // not that of the log.
    NetBuffer update = Records({Record{1, kB, inst_quest_prop::IsFinished, {0}}});
    storage.HandleUpdateQuestPacket(update);
    EXPECT_FALSE(storage.GetQuestLogByKey(1)->IsStatusFinished()) << "another type id: unchanged";
    EXPECT_EQ(Deliver(), (std::vector<std::string>{"continue 1", "event 117 201"}));

    NetBuffer finish;
    finish.Write(uint32_t{1});
    storage.HandleQuestFinishPacket(finish);
    EXPECT_FALSE(storage.GetQuestLogByKey(1)->IsStatusFinished()) << "the status bits stay";
    // The finish message only starts the step with reason 1 and raises its event; the finished bit
    // arrives through an update.
    EXPECT_EQ(Deliver(), (std::vector<std::string>{"step 1 200 1", "event 118 200"}));

    NetBuffer args;
    args.Write(uint32_t{1});
    // A count of 0 turns the stored arguments into an absent list.
    args.Write(uint8_t{0});
    storage.HandleUpdateQuestArgsPacket(args);
    EXPECT_FALSE(storage.GetQuestLogByKey(1)->GetQuestProp().questArgs.has_value());
    EXPECT_EQ(Deliver(), (std::vector<std::string>{"event 117 200"}));

    NetBuffer unknown;
    unknown.Write(uint32_t{99});
    // The readers share one signature, so a list of member pointers runs them all against the same
    // unknown key.
    for (auto reader : {&QuestStorage::HandleRemoveQuestPacket, &QuestStorage::HandleSubmitQuestPacket,
                        &QuestStorage::HandleQuestFinishPacket, &QuestStorage::HandleQuestFailedPacket,
                        &QuestStorage::HandleQueryQuestNavigationRespPacket}) {
        // Reading consumes the buffer, so each reader gets a new one.
        NetBuffer copy;
        copy.Write(uint32_t{99});
        (storage.*reader)(copy);
    }
    EXPECT_TRUE(Deliver().empty()) << "an unknown key changes and raises nothing";
    EXPECT_EQ(Keys(), (std::vector<uint32_t>{2, 1}));

    // The message has no count and is read until the buffer is empty. Only kMain, being of
    // questClass 1, has a number after its status; whether that number follows is known from the
    // row alone.
    NetBuffer watch;
    watch.Write(kMain);
    watch.Write(int8_t{4});
    watch.Write(uint32_t{12});
    watch.Write(kNoRow);
    watch.Write(int8_t{4});
    watch.Write(kBranch);
    watch.Write(int8_t{6});
    for (uint32_t i = 0; i < 3; ++i) {  // more entries without a table row: still one report
        watch.Write(kNoRow + 1000 + i);
        watch.Write(int8_t{4});
    }
    // A capture of its own counts the warnings from here on and leaves out those of the earlier
    // steps.
    plaf::LogCapture log;
    storage.HandleUpdateQuestWatchStatusPacket(watch);
    EXPECT_EQ(storage.GetQuestStatus(kMain), 4);
    EXPECT_EQ(Deliver(), (std::vector<std::string>{"switch 202", "event 114 0 202:12"}));
    EXPECT_EQ(log.Count(plaf::LogLevel::Warning), 1u);
    // kNoRow and the three types after it make the 4 that the single warning reports.
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Warning, "of 4 quest types without table row (the first "), 1u);
    NetBuffer empty;
    // An empty message still raises the event, with an empty map and so no pairs in its line.
    storage.HandleUpdateQuestWatchStatusPacket(empty);
    EXPECT_EQ(Deliver(), (std::vector<std::string>{"event 114 0"}));

    storage.RefreshPublisherAndVerifierStateByQuestId(kNoRow);
    storage.RefreshPublisherAndVerifierStateByQuestId(kA);
    storage.RefreshPublisherAndVerifierStateByQuestId(kB);
    EXPECT_EQ(Deliver(), (std::vector<std::string>{"event 398 0"})) << "type only, once per delivery, none without row";

    // Quest 1 fails and is then handed in, quest 2 is removed. All three messages are queued
    // before one delivery, which shows how their effects are ordered.
    NetBuffer failed, submit, remove;
    failed.Write(uint32_t{1});
    storage.HandleQuestFailedPacket(failed);
    submit.Write(uint32_t{1});
    storage.HandleSubmitQuestPacket(submit);
    remove.Write(uint32_t{2});
    storage.HandleRemoveQuestPacket(remove);
    EXPECT_TRUE(Keys().empty());
    // The three steps run first, with reasons 2 for failed, 4 for handed in and 3 for removed, and
    // the events follow in message order. A hand-in and a removal raise the same event 113.
    EXPECT_EQ(Deliver(), (std::vector<std::string>{"step 1 200 2", "step 1 200 4", "step 2 201 3", "event 123 200",
                                                   "event 113 200", "event 113 201"}));
    // kB was accepted too but has isCantSfxHint, so only the two banners of kA are queued.
    EXPECT_EQ(PromptBoxMgr::TextBubblingQueue(), (std::vector<int32_t>{2, 3}))
        << "the accept and hand-in banners of the quest that asks for hints";
    PromptBoxMgr::TextBubblingQueue().clear();
}

// The guides' triggers of the accept and the hand-in, the quest that triggers none (global
// value 10330), and the treasure-map quest (10008) asking its way at once.
constexpr uint32_t kNoGuide = 204, kTreasure = 205;

// Adds the guide and auto-questing hooks to the recorded lines, so their place among the steps can
// be checked.
class QuestStorageStepsTest : public QuestStorageTest {
protected:
    // The global values tie the special behaviour to quest types: one row lists the quests without
    // an accept guide, the other names the treasure-map quest.
    std::vector<fixtures::TableValues> FixtureTables() const override {
        return {{"QuestPrototype", json::array({Quest(kA, {Cond(19, {}, 1)}), Quest(kNoGuide, {Cond(19, {}, 1)}),
                                                Quest(kTreasure, {Cond(5, {1}, 1, {0, 77})})})},
                {"GlobalValue", json::array({{{"Id", 10330}, {"u32Vals", {kNoGuide}}}, {{"Id", 10008}, {"value", kTreasure}}})}};
    }
    void SetUp() override {
        QuestStorageTest::SetUp();
        QuestActionHooks::Get().TriggerTutorial = [this](TutorialTrigger::TUTORIAL_TRIGGER_TYPE type, uint32_t value) {
            seen.push_back("guide " + std::to_string(static_cast<int>(type)) + " " + std::to_string(value));
        };
        HeroQuestHooks::Get().StartAutoQuesting = [this](uint32_t key, uint32_t type) {
            seen.push_back("auto quest " + std::to_string(key) + " " + std::to_string(type));
        };
    }
    // Clears the hooks added here first and then lets the base remove its own; they all capture
    // this fixture.
    void TearDown() override {
        QuestActionHooks::Get().Clear();
        HeroQuestHooks::Get().Clear();
        QuestStorageTest::TearDown();
    }
};

TEST_F(QuestStorageStepsTest, AcceptAndHandInTriggerTheGuidesAndTheTreasureMapQuestRunsToItsTarget) {
    for (auto [key, type] : std::vector<std::pair<uint32_t, uint32_t>>{{1, kA}, {2, kNoGuide}, {3, kTreasure}}) {
        NetBuffer b = Records({Record{key, type, 0, {0}}});
        storage.HandleCreateQuestPacket(b);
    }
    // Key 2 is the quest without an accept guide, so the hand-in shows whether the exception
    // covers both triggers.
    NetBuffer submit;
    submit.Write(uint32_t{2});
    storage.HandleSubmitQuestPacket(submit);
    const std::vector<std::string> steps = Deliver();
    // The steps of each quest stay together: step, for the treasure quest its auto questing, then
    // the guide. Guide 2 belongs to the accept and guide 3 to the hand-in. Quest 204 has no "guide
    // 2" line but does get "guide 3", so its exception is limited to the accept. The auto questing
    // is started by type, with key 0.
    const std::vector<std::string> expected = {"step 1 200 0", "guide 2 200", "step 2 204 0", "step 3 205 0",
                                               "auto quest 0 205", "guide 2 205", "step 2 204 4", "guide 3 204"};
    // The event lines are left out, as this test is about the order of steps and guides only.
    std::vector<std::string> noEvents;
    for (const std::string& line : steps)
        if (line.rfind("event", 0) != 0) noEvents.push_back(line);
    EXPECT_EQ(noEvents, expected);
}

} // namespace
} // namespace questtest

namespace questtest {
namespace {

// An NPC as the relation queries see it: spawn id and entry.
class TestNpc : public RuleLocatable {
public:
    TestNpc(uint32_t spawn, uint32_t entry) : m_spawn(spawn), m_entry(entry) {}
    // The id depends on the kind a quest row asks for: a publisher of objType 2 is compared with
    // the spawn id, one of objType 4 with the entry. Other kinds give 0.
    uint32_t GetQuestConditionId(QuestObjType objType) const override {
        if (objType == QuestObjType::NPC) return m_spawn;
        if (objType == QuestObjType::NPCPt) return m_entry;
        return 0;
    }

private:
    uint32_t m_spawn, m_entry;
};

constexpr uint32_t kSpawn = 50, kEntry = 8000;
// Accepted: published by spawn 50, by entry 8000, one talking to spawn 50, one elsewhere.
constexpr uint32_t kBySpawn = 300, kByEntry = 301, kTalk = 302, kElsewhere = 303;
// Watched: available without pair, hidden from the tracker, low level, with a pair whose
// follow-up is available (ends the query), with a pair whose follow-up has no row.
constexpr uint32_t kOffer = 310, kHidden = 311, kLow = 312, kPaired = 313, kFollow = 314, kPairedNoRow = 315;

// Extra columns for a quest row. The type chooses between spawn and entry, and both level limits
// stay 0.
json Publisher(uint32_t type, uint32_t id) { return {{"questPublisher", {{"objType", type}, {"objID", id}, {"objMinLv", 0}, {"objMaxLv", 0}}}}; }

// Uses its own rows, so that each quest is tied to the NPC in exactly one way or in none.
class NpcRelationTest : public QuestStorageTest {
protected:
    // kTalk is published by spawn 99 and relates to the NPC only through its talk condition;
    // kElsewhere matches on neither side. The global value is a flat list of pairs, quest then
    // follow-up: kPairedNoRow with 999, which has no row, and kPaired with kFollow.
    std::vector<fixtures::TableValues> FixtureTables() const override {
        const json one = json::array({Cond(19, {}, 1)});
        return {{"QuestPrototype",
                 json::array({Quest(kBySpawn, one, {}, Publisher(2, kSpawn)), Quest(kByEntry, one, {}, Publisher(4, kEntry)),
                              Quest(kTalk, {Cond(1, {kSpawn}, 1)}, {}, Publisher(2, 99)),
                              Quest(kElsewhere, {Cond(1, {98}, 1)}, {}, Publisher(4, 97)),
                              Quest(kOffer, one, {}, Publisher(4, kEntry)),
                              Quest(kHidden, one, {"isHideTracker"}, Publisher(4, kEntry)),
                              Quest(kLow, one, {}, Publisher(2, kSpawn)), Quest(kPaired, one, {}, Publisher(4, kEntry)),
                              Quest(kFollow, one, {}, Publisher(4, 96)),
                              Quest(kPairedNoRow, one, {}, Publisher(4, kEntry))})},
                {"GlobalValue", json::array({{{"Id", 10333}, {"u32Vals", {kPairedNoRow, 999, kPaired, kFollow}}}})}};
    }

    // Keys count up from 1 in the order given, and the storage lists the newest first, so the last
    // type passed is the first in the results.
    void Accept(std::vector<uint32_t> types) {
        NetBuffer b;
        b.Write(static_cast<uint16_t>(types.size()));
        uint32_t key = 1;
        for (uint32_t type : types) Record{key++, type, 0, {0}}.Write(b);
        b.Write(uint16_t{0});
        b.Write(uint32_t{0});
        storage.LoadFromCreatePacket(b);
    }
    // Sends status pairs without a count. No quest of this fixture is a main-line quest, so no
    // number follows a status.
    void Watch(std::vector<std::pair<uint32_t, int8_t>> statuses) {
        NetBuffer b;
        for (auto [type, status] : statuses) {
            b.Write(type);
            b.Write(status);
        }
        storage.HandleUpdateQuestWatchStatusPacket(b);
    }
    // Marks fake logs by adding 1000 to the type, so one list shows order and kind together: 1310
    // is the fake log of kOffer, 310 would be an accepted one.
    static std::vector<uint32_t> Types(const std::vector<QuestLog*>& logs) {
        std::vector<uint32_t> types;
        for (const QuestLog* log : logs) types.push_back(log->GetQuestTypeID() + (log->IsFake() ? 1000 : 0));
        return types;
    }
};

TEST_F(NpcRelationTest, AcceptedQuestsThenWatchedOffersAndTheFollowUpRule) {
    const TestNpc npc(kSpawn, kEntry);
    // kBySpawn is passed last and so comes first in the storage; kElsewhere is accepted as well
    // but does not belong to this NPC.
    Accept({kElsewhere, kTalk, kByEntry, kBySpawn});
    EXPECT_EQ(Types(storage.GetNPCRelationQuests(npc)), (std::vector<uint32_t>{kBySpawn, kByEntry, kTalk}))
        << "storage order, each once";
    EXPECT_TRUE(storage.GetAllNPCRelationQuests(nullptr).empty());

    // The watch query returns all four, whatever their status or flags. The full query then drops
    // kHidden for its tracker flag and kLow for its status 1.
    Watch({{kOffer, 4}, {kHidden, 4}, {kLow, 1}, {kPairedNoRow, 4}});
    EXPECT_EQ(storage.GetNPCWatchQuests(npc).size(), 4u);
    EXPECT_EQ(Types(storage.GetAllNPCRelationQuests(&npc)),
              (std::vector<uint32_t>{kBySpawn, kByEntry, kTalk, 1000 + kOffer, 1000 + kPairedNoRow}))
        << "available and shown in the tracker; a follow-up without row stops only the scan";

    // Statuses from the earlier message stay in force, so kOffer and kPairedNoRow are still
    // available. The query stops at kPaired, whose follow-up kFollow is available, and
    // kPairedNoRow is no longer reached.
    Watch({{kPaired, 4}, {kFollow, 4}});
    EXPECT_EQ(Types(storage.GetAllNPCRelationQuests(&npc)),
              (std::vector<uint32_t>{kBySpawn, kByEntry, kTalk, 1000 + kOffer}))
        << "an available follow-up ends the whole query with the list built so far";
    // With status 5 kFollow is no longer available, so kPaired itself is offered and the query
    // goes on to kPairedNoRow. kFollow never appears, as its publisher is another entry, 96.
    Watch({{kFollow, 5}});
    EXPECT_EQ(Types(storage.GetAllNPCRelationQuests(&npc)),
              (std::vector<uint32_t>{kBySpawn, kByEntry, kTalk, 1000 + kOffer, 1000 + kPaired, 1000 + kPairedNoRow}));
}

} // namespace
} // namespace questtest
