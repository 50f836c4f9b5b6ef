// The status text of a tracker line and the target text of the book's pages, case by case
// (first match): the level limit (red on the tracker for any quest, red mark-up on the page
// for a quest not accepted only), the intro or the giver, the done text, isDescForever, the
// finished text (green on the tracker only), the two failed texts, the treasure-map text, the
// progress, and the pairings of global values 10243 and 10244. The page's label is checked
// against the same table.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/ObjectDef.h"
#include "data/StringTextType.h"
#include "data/TextKey.h"
#include "features/quests/QuestFeed.h"
#include "features/quests/QuestLog.h"
#include "features/quests/QuestStorage.h"
#include "features/quests/QuestTaskPages.h"
#include "features/quests/RoleTaskForm.h"
#include "features/quests/QuestTestTables.h"
#include "features/quests/QuestTexts.h"
#include "features/quests/windows/QuestWindowStage.h"
#include "platform/ui/Widget.h"
#include "ui/UIMainLayer.h"
#include "ui/text/ColorTools.h"
#include "world/Hero.h"

namespace questtest::targettext {
namespace {

// The ids run on from 730, so kIntro is 732 and kMainHeld 745. The fixed underlying type lets them
// go wherever a uint32_t quest type is expected.
enum : uint32_t {
    kLowTakeable = 730, kLowHeld, kIntro, kGiver, kDoneText, kForever, kFinished, kFailedRemoved, kFailedAgain,
    kTreasure, kProgress, kVolunteer, kVolunteerPartner, kCommerce, kCommercePartner, kMainHeld
};
// kSpawn and kMap form a chain for the treasure case: the quest's condition names spawn 60, the
// spawn row gives map 6, and that map's name, "Misty Vale", fills the {0} of the quest's own text.
constexpr uint32_t kElder = 9301, kSpawn = 60, kMap = 6;
// Passed as the status when a quest is accepted; a status of 0 leaves it in progress.
constexpr uint32_t kFinishedBit = 1, kFailedBit = 2;
constexpr uint64_t kDailyLoginProgress = 5000019;  // the progress text of condition type 19

uint64_t Key(STRING_TEXT_TYPE type, uint32_t id) { return textkey::Make(type, id); }
uint64_t ClientText(uint32_t id) { return Key(STRING_TEXT_TYPE::CLIENT_TEXT, id); }
json Publisher(uint32_t type, uint32_t id) { return {{"objType", type}, {"objID", id}, {"objMinLv", 0}, {"objMaxLv", 0}}; }

class QuestTargetTextTest : public QuestTest {
protected:
    std::vector<std::string> MoreLayouts() const override { return {"spawns.layout"}; }
    std::vector<fixtures::TableValues> FixtureTables() const override {
        const json talk = json::array({Cond(19, {}, 3)});
        // Most rows share one condition and differ in a single property or text, so that each
        // reaches its own case. Take care when adding a text for one of them: an intro for kGiver,
        // for example, would hide the giver's name, since the intro comes first.
        json rows = json::array({Quest(kLowTakeable, talk, {}, {{"questReqMinLv", 40}}),
                                 Quest(kLowHeld, talk, {}, {{"questReqMinLv", 40}}), Quest(kIntro, talk),
                                 Quest(kGiver, talk, {}, {{"questPublisher", Publisher(4, kElder)}}), Quest(kDoneText, talk),
                                 Quest(kForever, talk, {"isDescForever"}), Quest(kFinished, talk),
                                 Quest(kFailedRemoved, talk, {"isRemoveFailed"}), Quest(kFailedAgain, talk),
                                 Quest(kTreasure, json::array({Cond(19, {}, 3, {0, kSpawn})})), Quest(kProgress, talk),
                                 Quest(kVolunteer, talk), Quest(kVolunteerPartner, talk), Quest(kCommerce, talk),
                                 Quest(kCommercePartner, talk), Quest(kMainHeld, talk, {}, {{"questClass", 1}})});
        // Two shapes of row are needed: 10008 holds a single quest id in value, while 10243 and
        // 10244 hold a pair in u32Vals, the quest first and its partner second.
        auto global = [](uint32_t id, uint32_t value, std::vector<uint32_t> vals) {
            return json{{"Id", id}, {"key", 0}, {"value", value}, {"u32Vals", vals}, {"strDesc", ""}};
        };
        return {{"QuestPrototype", rows},
                {"GlobalValue", json::array({global(10008, kTreasure, {}), global(10243, 0, {kVolunteer, kVolunteerPartner}),
                                             global(10244, 0, {kCommerce, kCommercePartner})})},
                {"StaticObjectSpawn", json::array({{{"spawnId", kSpawn}, {"entry", 1}, {"map_type", 1}, {"map_id", kMap},
                                                    {"x", 0.0}, {"y", 0.0}, {"z", 0.0}}})},
                {"string_text_list",
                 json::array({Text(kDailyLoginProgress, "Logins {0}/{1}"), Text(ClientText(546), "Needs level {0}"), Text(ClientText(502), "Reach level {0}"),
                              Text(ClientText(503), "Find {0}"), Text(ClientText(504), "Finished"),
                              Text(ClientText(537), "Failed"), Text(ClientText(538), "Failed, take again"),
                              Text(Key(STRING_TEXT_TYPE::CHAR_NAME, kElder), "Elder Wu"),
                              Text(Key(STRING_TEXT_TYPE::QUEST_INTRO, kIntro), "Talk to the smith"),
                              Text(Key(STRING_TEXT_TYPE::QUEST_DONE, kDoneText), "Back to town"),
                              Text(Key(STRING_TEXT_TYPE::QUEST_CUSTOMIZE, kTreasure), "Dig in {0}"),
                              Text(Key(STRING_TEXT_TYPE::MAP_NAME, kMap), "Misty Vale"),
                              Text(Key(STRING_TEXT_TYPE::QUEST_DESC, kCommercePartner), "Guard the caravan")})}};
    }
    void SetUp() override {
        QuestTest::SetUp();
        stage = std::make_unique<questwindowtest::QuestWindowStage>();
        // Level 20 lies below the 40 that the two low-level quests ask for.
        Hero::Instance().SetS32Value(static_cast<uint32_t>(ObjectDef::UNIT_PROPERTIES::UNIT_FIELD_LEVEL), 20);
        QuestStorage& storage = stage->Storage();
        uint32_t key = 1;
        // The key is captured by reference and counted up over all three loops, so the thirteen
        // quests get the distinct keys 1 to 13.
        auto accept = [&](uint32_t type, uint32_t status = 0) { questfeed::Accept(storage, key++, type, {1}, status); };
        // kLowTakeable, kIntro and kGiver are left out of these loops on purpose: they must stay
        // unaccepted, so that Log() gives them a fake log and the takeable cases apply.
        for (uint32_t type : {kLowHeld, kTreasure, kProgress, kVolunteer, kVolunteerPartner, kCommerce, kCommercePartner, kMainHeld})
            accept(type);
        for (uint32_t type : {kDoneText, kForever, kFinished}) accept(type, kFinishedBit);
        for (uint32_t type : {kFailedRemoved, kFailedAgain}) accept(type, kFailedBit);
    }
    void TearDown() override { stage.reset(); }

    // The accepted log, else the quest's fake log.
    QuestLog& Log(uint32_t type) {
        QuestStorage& storage = stage->Storage();
        QuestLog* log = storage.GetQuestLogByEntry(type);
        return log ? *log : *storage.CreateAndGetFakeQuestLog(type);
    }
    // The expected progress is read from the log instead of being spelled out, so these cases
    // check which text is chosen and not how it is worded.
    std::string Progress(uint32_t type) { return Log(type).GetQuestConditionsStatus(); }
    // Takes condition 0 only. The call needs a variable for its second argument, but its result is
    // of no interest here.
    std::string FirstCondition(uint32_t type) {
        bool customize = false;
        return Log(type).GetQuestConditionStatus(0, customize);
    }

    std::unique_ptr<questwindowtest::QuestWindowStage> stage;
};

TEST_F(QuestTargetTextTest, EachCaseGivesItsTrackerAndPageText) {
    // If the progress text were empty, the progress cases would compare one empty string with
    // another and prove nothing.
    ASSERT_FALSE(Progress(kProgress).empty()) << "the progress cases need a progress text";
    // The tracker's and the page's level texts differ in wording as well as in colour: text 546
    // here, text 502 with literal mark-up in the table below. Swapping the two methods would
    // therefore fail even if colours were ignored.
    const std::string red = ColorTools::GetStringWithColorByColorType("Needs level 40", CommonColorType::Text_Red);
    struct Case {
        const char* name;
        uint32_t quest;
        // Functions instead of strings, so that fixed texts and texts read from a log fit the same
        // table, and a log is read only when its own row is checked.
        std::function<std::string()> tracker, page;
    };
    // The text is taken and captured by value, so each function owns its copy after the temporary
    // string is gone.
    auto is = [](std::string text) { return [text] { return text; }; };
    auto progress = [this](uint32_t type) { return [this, type] { return Progress(type); }; };
    // Several quests would also fit a later case, which is what tests the order. kDoneText and
    // kForever are finished like kFinished, but their done text and flag win over "Finished";
    // kTreasure is in progress like kProgress, but its map text wins. kLowHeld splits the methods:
    // red on the tracker, plain progress on the page.
    const std::vector<Case> cases = {
        {"a takeable quest below the level", kLowTakeable, is(red), is("[FF0000]Reach level 40[-]")},
        {"an accepted quest below the level", kLowHeld, is(red), progress(kLowHeld)},
        {"a takeable quest's intro", kIntro, is("Talk to the smith"), is("Talk to the smith")},
        {"a takeable quest without an intro names its giver", kGiver, is("Find Elder Wu"), is("Find Elder Wu")},
        {"a finished quest's done text", kDoneText, is("Back to town"), is("Back to town")},
        {"a finished quest with isDescForever", kForever, progress(kForever), progress(kForever)},
        {"a finished quest", kFinished, is("[00FF00FF]Finished[-]"), is("Finished")},
        {"a failed quest with isRemoveFailed", kFailedRemoved, is("Failed"), is("Failed")},
        {"a failed quest", kFailedAgain, is("Failed, take again"), is("Failed, take again")},
        {"the treasure-map quest", kTreasure, is("Dig in Misty Vale"), is("Dig in Misty Vale")},
        {"a quest in progress", kProgress, progress(kProgress), progress(kProgress)},
    };
    for (const Case& c : cases) {
        // Adds the case's name to a failure message, which would otherwise not tell which row of
        // the table failed.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(QuestTexts::TrackerStatusText(Log(c.quest)), c.tracker());
        EXPECT_EQ(QuestTexts::PageTargetText(Log(c.quest)), c.page());
    }
    // 10243: the text, then the partner's first condition; 10244: the quest's first condition,
    // then the partner's description.
    const std::string volunteer = Progress(kVolunteer) + "\n" + FirstCondition(kVolunteerPartner);
    const std::string commerce = FirstCondition(kCommerce) + "\n" + "Guard the caravan";
    // Only the first quest of each pair is asked for its text; the partner merely supplies the
    // second line. Both methods must give the same joined text, without colour on either side.
    EXPECT_EQ(QuestTexts::TrackerStatusText(Log(kVolunteer)), volunteer);
    EXPECT_EQ(QuestTexts::PageTargetText(Log(kVolunteer)), volunteer);
    EXPECT_EQ(QuestTexts::TrackerStatusText(Log(kCommerce)), commerce);
    EXPECT_EQ(QuestTexts::PageTargetText(Log(kCommerce)), commerce);
}

TEST_F(QuestTargetTextTest, TheMainLinePageShowsTheTargetTextOfItsSelectedQuest) {
    // The form is pushed and the clock run before the form is looked up. The casts give null for
    // another form or page, so the assertions also check that the book opens on its main-line
    // page.
    CodeShare::UIMainLayer::Instance()->PushForm("RoleTaskForm", nullptr);
    stage->Run(0.2);
    auto* book = dynamic_cast<RoleTaskForm*>(CodeShare::UIMainLayer::Instance()->TopForm());
    ASSERT_NE(book, nullptr);
    auto* main = dynamic_cast<MainLineTaskView*>(book->GetCurTable());
    ASSERT_NE(main, nullptr);
    ASSERT_NE(main->currQuest, nullptr);
    // kMainHeld is the only quest in the table with questClass 1, so it is the one the page can be
    // expected to select without a click.
    EXPECT_EQ(main->currQuest->GetQuestTypeID(), kMainHeld);
    // Compares with the method whose results the first test pins down, so this needs to show only
    // that the label is filled from it.
    EXPECT_EQ(main->taskTarget->Text(), QuestTexts::PageTargetText(*main->currQuest));
}

} // namespace
} // namespace questtest::targettext
