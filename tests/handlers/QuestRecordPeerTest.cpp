// The hero's quests from the scripted game server on 127.0.0.1, with records of its quest
// writer (the create block of message 62 and field type "quest"): the create block's list,
// watch statuses and queued steps, a record without table row dropped, private prototypes,
// and the quest messages 112 to 119 and 121 with their events, steps and guide triggers.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/rows/QuestRows.h"
#include "features/quests/QuestActionHooks.h"
#include "features/quests/QuestEventHooks.h"
#include "features/quests/QuestFlags.h"
#include "features/quests/QuestRequestMessages.h"
#include "features/quests/QuestStorage.h"
#include "features/quests/QuestsModule.h"
#include "handlers/TeamSocialFixture.h"
#include "world/Hero.h"

namespace questrecordpeer {
namespace {

using socialtest::F;
using socialtest::json;

// The expected notes below spell these ids as plain numbers ("switch 202", "step 1 200 0"), so a
// changed id needs its strings changed too. kNoRow gets no row in AddTables.
constexpr uint32_t kA = 200, kB = 201, kMain = 202, kBranch = 203, kTimed = 204, kOwnConditions = 205, kNoRow = 299;
constexpr uint64_t kRenamed = 9000;

// The navigation part is all zeros, so the objID 77 found at the end of the test can only have
// come from message 121.
json Cond(uint32_t type, std::vector<uint32_t> ids, uint64_t num) {
    return {{"conditionType", type}, {"conditionIds", ids}, {"conditionNum", num}, {"conditionArgs", json::array()},
            {"conditionFlags", json::array()},
            {"forNavInfo", {{"objType", 0}, {"objID", 0}, {"objMinLv", 0}, {"objMaxLv", 0}}}};
}

// A row starts with exactly one condition, of type 19 and number 5. The test compares records
// against this when they bring conditions or a time limit of their own.
json Quest(uint32_t id, uint32_t questClass, uint32_t timeMax = 0) {
    json flags = questtest::QuestFlags();
    flags["isCantSfxHint"] = true;  // no banners
    return {{"questTypeID", id}, {"questClass", questClass}, {"questTimeMax", timeMax},
            {"questConditions", json::array({Cond(19, {}, 5)})}, {"questFlags", flags}};
}

// The caller's braces make a JSON array, so {2} becomes [2] and {1, 0} holds one number per
// condition. Keys in `more` are merged last and would replace those set here; time_max and
// conditions are present only when given that way.
json Record(uint32_t key, uint32_t type, json progress, uint32_t status = 0, json more = json::object()) {
    json q = {{"key", key}, {"type", type}, {"status", status}, {"progress", std::move(progress)}};
    q.update(more);
    return q;
}

// Replaces the auto-quest and guide hooks with lambdas that write text lines, so a test can
// compare hook calls and bus events in one sequence.
class QuestRecordPeer : public socialtest::TeamSocialTest {
protected:
    void AddTables(std::vector<std::string>& layouts, std::vector<fixtures::TableValues>& tables,
                   nlohmann::json& texts) override {
        TeamSocialTest::AddTables(layouts, tables, texts);
        layouts.push_back("quests.layout");
        // kTimed's 60 and kOwnConditions' single condition differ on purpose from what their
        // records send (900 and two conditions), which lets the test tell a private prototype from
        // the table row.
        tables.push_back({"QuestPrototype", json::array({Quest(kA, 2), Quest(kB, 2), Quest(kMain, 1), Quest(kBranch, 2),
                                                         Quest(kTimed, 2, 60), Quest(kOwnConditions, 2)})});
        texts.push_back({{"stringID", kRenamed}, {"stringEN", "Renamed"}, {"stringCN", "Renamed"}, {"stringVN", "Renamed"}});
    }
    // The hook slots are saved after Install and put back before Uninstall, so the module is
    // removed with its slots as Install left them.
    void SetUp() override {
        TeamSocialTest::SetUp();
        QuestsModule::Install();
        Hero& me = Hero::Instance();
        me.m_QuestStorage = std::make_shared<QuestStorage>(&me);
        QuestEventHooks& steps = QuestEventHooks::Get();
        savedStep = Fn<void(uint32_t, uint32_t, QuestWhenType)>(steps.TryTriggerNextStepAutoQuesting);
        savedSwitch = Fn<void(uint32_t)>(steps.TrySwitchAutoQuesting);
        savedContinue = Fn<void(QuestLog&)>(steps.TryContinueNextConditionAutoQuesting);
        savedGuide = Fn<void(TutorialTrigger::TUTORIAL_TRIGGER_TYPE, uint32_t)>(QuestActionHooks::Get().TriggerTutorial);
        // The note holds key, type and the enum's number: "step 4 204 0" is quest key 4 of type
        // 204 with a QuestWhenType of 0.
        steps.TryTriggerNextStepAutoQuesting = [this](uint32_t key, uint32_t type, QuestWhenType when) {
            notes.push_back("step " + std::to_string(key) + " " + std::to_string(type) + " " +
                            std::to_string(static_cast<int>(when)));
        };
        steps.TrySwitchAutoQuesting = [this](uint32_t type) { notes.push_back("switch " + std::to_string(type)); };
        steps.TryContinueNextConditionAutoQuesting = [this](QuestLog& log) {
            notes.push_back("continue " + std::to_string(log.GetQuestGuid()));
        };
        QuestActionHooks::Get().TriggerTutorial = [this](TutorialTrigger::TUTORIAL_TRIGGER_TYPE type, uint32_t value) {
            notes.push_back("guide " + std::to_string(static_cast<int>(type)) + " " + std::to_string(value));
        };
    }
    // The note-taking lambdas capture this fixture, so they must leave the global slots before it
    // is destroyed; a later call would otherwise reach a dead object.
    void TearDown() override {
        QuestEventHooks& steps = QuestEventHooks::Get();
        steps.TryTriggerNextStepAutoQuesting = savedStep;
        steps.TrySwitchAutoQuesting = savedSwitch;
        steps.TryContinueNextConditionAutoQuesting = savedContinue;
        QuestActionHooks::Get().TriggerTutorial = savedGuide;
        Hero::Instance().m_QuestStorage.reset();
        QuestsModule::Uninstall();
        TeamSocialTest::TearDown();
    }
    // Views a hook slot as a std::function and returns a copy, so the saved value survives the
    // slot being overwritten. Sig has to be named by the caller because it cannot be deduced from
    // the slot.
    template <class Sig, class Slot> static std::function<Sig> Fn(const Slot& slot) {
        return static_cast<const std::function<Sig>&>(slot);
    }
    // The address of `notes` is the owner key of the handler; the test removes the handler with
    // the same key.
    void NoteEvents(MPEventManager& bus) {
        bus.AddEventHandlerOfObj(&notes, [this](const MPEventArgs& e) {
            const int type = static_cast<int>(e.Type);
            // These are event types with a numbering of their own, not opcodes:
            // QUEST_ACCEPTABLE_UPDATE is noted as 114, while message 114 carries a quest record.
            if (type < 112 || (type > 123 && type != 398)) return;
            std::string line = "event " + std::to_string(type) + " " + std::to_string(e.UID);
            // QUEST_ADD with UID 0 is the one raised for the create block, and its parameter is
            // the main-line number, giving "event 112 0 12". With a quest type as UID the
            // parameter is not read, as in "event 112 204".
            if (e.Type == MPETypes::QUEST_ADD && e.UID == 0) line += " " + std::to_string(e.Param<uint32_t>(0));
            // The map is walked in key order, so the text is stable; the single pair 202 and 12
            // gives "event 114 0 202:12".
            if (e.Type == MPETypes::QUEST_ACCEPTABLE_UPDATE)
                for (auto [quest, number] : e.Param<std::map<uint32_t, uint32_t>>(0))
                    line += " " + std::to_string(quest) + ":" + std::to_string(number);
            notes.push_back(line);
        });
    }
    bool Noted(const std::string& line) const { return std::find(notes.begin(), notes.end(), line) != notes.end(); }
    // Gives the index of the first match, or notes.size() when the line is missing, so a missing
    // line counts as later than every noted one.
    size_t At(const std::string& line) const {
        return static_cast<size_t>(std::find(notes.begin(), notes.end(), line) - notes.begin());
    }
    static QuestStorage& Storage() { return *Hero::Instance().GetQuestStorage(); }
    // Keys in storage order, unsorted, because the order itself is checked.
    static std::vector<uint32_t> Keys() {
        std::vector<uint32_t> keys;
        for (const auto& log : Storage().GetAllQuestLog()) keys.push_back(log->GetQuestGuid());
        return keys;
    }

    // Hook calls and events share this one list; with separate lists their relative order would be
    // lost.
    std::vector<std::string> notes;
    std::function<void(uint32_t, uint32_t, QuestWhenType)> savedStep;
    std::function<void(uint32_t)> savedSwitch;
    std::function<void(QuestLog&)> savedContinue;
    std::function<void(TutorialTrigger::TUTORIAL_TRIGGER_TYPE, uint32_t)> savedGuide;
};

} // namespace

TEST_F(QuestRecordPeer, TheCreateBlockAndTheQuestMessagesKeepTheQuestsCurrent) {
    // Key 3 and the last watch entry use the type without a row. Of the watch entries only kMain's
    // 4 is expected to be held: kBranch's 5 leaves no entry either.
    const json quests = {{"records", json::array({Record(1, kA, {2}), Record(3, kNoRow, {0}), Record(2, kB, {0})})},
                         {"watched", json::array({json::array({kMain, 4}), json::array({kBranch, 5}),
                                                  json::array({kNoRow, 4})})},
                         {"main_line", 12}};
    const json timed = Record(4, kTimed, {0}, 0x110000, {{"time_max", 900}});
    // The second condition leaves out its ids, so a record condition is also sent in its shorter
    // form.
    const json own = Record(5, kOwnConditions, {1, 0}, 0x30000,
                            {{"conditions", json::array({{{"type", 2}, {"ids", {7, 8}}, {"num", 3}},
                                                         {{"type", 1}, {"num", 1}}})}});
    // Message 114 names key 1 with type kB although that key holds kA, so its progress 5 must not
    // land. In message 119 kMain's entry has a main-line number after its status and kBranch's has
    // none, so the two entries differ in length.
    const json steps = {
        {{"step", "expect"}, {"opcode", 9}},
        {{"step", "hero_create"}, {"guid", kHero.value}, {"name", "Ann"}, {"quests", quests}},
        // The rest once the client has checked the create block (its first-entry requests
        // passed over).
        {{"step", "expect"}, {"opcode", 315}, {"ignore", "all"}},
        Send(112, json::array({F("quest", timed)})),
        Send(112, json::array({F("quest", own)})),
        Send(114, json::array({F("quest", Record(1, kB, {5}, 1))})),
        Send(116, json::array({F("u32", 1)})),
        Send(117, json::array({F("u32", 2)})),
        Send(118, json::array({F("u32", 1), F("u8", 1), F("u8", 1), F("i64", kRenamed)})),
        Send(118, json::array({F("u32", 1), F("u8", 0)})),
        Send(119, json::array({F("u32", kMain), F("i8", 4), F("u32", 12), F("u32", kBranch), F("i8", 6)})),
        Send(121, json::array({F("u32", 1), F("i8", -1), F("u32", 2), F("u32", 77), F("u64", 9), F("f32", 1.0),
                               F("f32", 2.0), F("f32", 3.0), F("f32", 0.5)})),
        Send(113, json::array({F("u32", 99)})),
        Send(115, json::array({F("u32", 2)})),
        {{"step", "wait_close"}}};
    ScriptSession session(*this, json{{"steps", steps}});
    // The handler has to be in place before the first PumpUntil, or the events of the create block
    // would go unnoted.
    NoteEvents(*session.client.bus);

    // The switch is the last thing the create block sets off, so once it is noted the earlier
    // steps can be checked without further waiting.
    ASSERT_TRUE(session.client.PumpUntil([this] { return Noted("switch 202"); })) << session.peer.Output();
    EXPECT_EQ(Keys(), (std::vector<uint32_t>{2, 1})) << "newest first, the record without row dropped";
    // Type 299 comes twice in the block, as a record and as a watch entry, yet one warning is
    // expected.
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Warning, "quest type 299"), 1u);
    EXPECT_EQ(Storage().GetAllQuestWatchStatus(), (std::unordered_map<uint32_t, int8_t>{{kMain, 4}}));
    ASSERT_TRUE(Noted("event 112 0 12"));
    // At returns the list's size for a missing line, so this chain also proves that the steps
    // exist: it ends at "switch 202", which is known to be there.
    EXPECT_LT(At("event 112 0 12"), At("step 1 200 0")) << "the queued steps run after QUEST_ADD";
    EXPECT_LT(At("step 1 200 0"), At("step 2 201 0"));
    EXPECT_LT(At("step 2 201 0"), At("switch 202"));

    // This is the request the script waits for before it sends the quest messages, so none of them
    // can disturb the checks above.
    session.client.session->SendMessage(CMsgPlayExplorer{});
    // Key 2 is of type 201 and its removal by message 115 is the last thing sent, so this event
    // means the earlier messages have been handled.
    ASSERT_TRUE(session.client.PumpUntil([this] { return Noted("event 113 201"); })) << session.peer.Output();
    // The script's last step waits for the close, so the session must shut down before Finish is
    // asked for the result.
    session.client.session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
    EXPECT_TRUE(session.peer.Finish()) << session.peer.Output();
    session.client.bus->RemoveAllMPEventHandlerOfObj(&notes);

    EXPECT_EQ(Keys(), (std::vector<uint32_t>{5, 4, 1}));
    const QuestPrototype* timedRow = DBMgr::Instance().tblQuestPrototype->GetEntry(kTimed);
    const QuestLog* timedLog = Storage().GetQuestLogByKey(4);
    ASSERT_TRUE(timedRow && timedLog);
    EXPECT_EQ(timedLog->GetQuestProto()->questTimeMax, 900u) << "the private copy's time limit";
    // Only the time limit is replaced in the private copy; the conditions still equal the row's.
    EXPECT_EQ(timedLog->GetQuestProto()->questConditions, timedRow->questConditions);
    EXPECT_EQ(timedRow->questTimeMax, 60u) << "the table row stays as loaded";
    const QuestLog* ownLog = Storage().GetQuestLogByKey(5);
    ASSERT_TRUE(ownLog);
    ASSERT_EQ(ownLog->GetQuestProto()->questConditions.size(), 2u);
    EXPECT_EQ(ownLog->GetQuestProto()->questConditions[0].conditionIds, (std::vector<uint32_t>{7, 8}));
    // The record brought two conditions, but the shared row still has its one, so other quests of
    // the type are unaffected.
    EXPECT_EQ(DBMgr::Instance().tblQuestPrototype->GetEntry(kOwnConditions)->questConditions.size(), 1u);

    const QuestLog* a = Storage().GetQuestLogByKey(1);
    ASSERT_TRUE(a);
    EXPECT_FALSE(a->IsStatusFinished()) << "114 of another type id and 116 leave the status";
    // Still the 2 of the create block, not the 5 sent under the wrong type.
    EXPECT_EQ(a->ConditionProgress(0), 2);
    EXPECT_EQ(a->QuestName(), "Renamed") << "the argument's text stays when the map is cleared";
    EXPECT_FALSE(a->GetQuestProp().questArgs.has_value());
    // Index -1 is the one message 121 was sent with.
    const QuestNavData* nav = a->GetQuestNavData(-1);
    ASSERT_NE(nav, nullptr);
    EXPECT_EQ(nav->objID, 77u);
    EXPECT_EQ(Storage().GetQuestStatus(kMain), 4);
    // Message 119 sent 6 for this quest, which reads back as 0.
    EXPECT_EQ(Storage().GetQuestStatus(kBranch), 0);

    // Only the presence of these lines is checked, not their order.
    for (const char* line : {"step 4 204 0", "guide 2 204", "guide 2 205", "event 112 204", "event 117 201", "continue 1",
                             "step 1 200 1", "event 118 200", "step 2 201 2", "event 123 201", "event 117 200",
                             "event 114 0 202:12", "step 2 201 4", "guide 3 201"})
        EXPECT_TRUE(Noted(line)) << line;
    // Matching by prefix counts removals of any quest: key 2 gives the one line and key 99 must
    // add none.
    EXPECT_EQ(std::count_if(notes.begin(), notes.end(), [](const std::string& n) { return n.rfind("event 113", 0) == 0; }), 1)
        << "the unknown key raises nothing";
    // No message failed to read (the hero's joystick window is not in this scene).
    for (const plaf::LogEntry& e : log.Entries())
        if (e.level == plaf::LogLevel::Error && e.text.rfind("TouchInput:", 0) != 0) ADD_FAILURE() << e.text;
}

} // namespace questrecordpeer
