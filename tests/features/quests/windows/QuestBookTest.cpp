// The quest book from its built-in templates on a stepped clock: the page each opening shows
// (plain, from the tracker, from the family window, after a close), the branch and family
// lists, the daily tab, the page target texts and the reward filter; and against the scripted
// game server the activity requests of every opening, the liveness page with its boxes and
// bar, a box claim, a quest click, and the daily page's fast finish.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "app/MPEventManager.h"
#include "data/ObjectDef.h"
#include "data/StringTextType.h"
#include "data/TextKey.h"
#include "features/activities/ActivityMgr.h"
#include "features/items/ItemTestTables.h"
#include "features/quests/ActiveTaskView.h"
#include "features/quests/DailyTaskView.h"
#include "features/quests/QuestBookCells.h"
#include "features/quests/QuestFeed.h"
#include "features/quests/QuestLog.h"
#include "features/quests/QuestTaskPages.h"
#include "features/quests/QuestTestTables.h"
#include "features/quests/RoleTaskForm.h"
#include "features/quests/RoleTaskWindow.h"
#include "features/quests/windows/QuestWindowStage.h"
#include "net/PeerHarness.h"
#include "platform/GameObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Widget.h"
#include "ui/FormParamter.h"
#include "ui/MessageBox.h"
#include "ui/UIGameItemData.h"
#include "ui/UIItemGrid.h"
#include "ui/UIMainLayer.h"
#include "world/Hero.h"

namespace questtest::book {
namespace {

// The first five ids are one quest for each kind of list: main line, main line above the hero's
// level, branch, family and daily. kBranch exists in the table but is neither accepted nor watched
// in these tests, so a branch list has to come out empty.
constexpr uint32_t kMain = 500, kTakeLow = 501, kBranch = 502, kFamily = 503, kDaily = 504;
// Four quests of the liveness class, one for each state: held, reported done by the server,
// needing level 30, and open to the hero but neither held nor done. The last one must not appear
// on the page.
constexpr uint32_t kLiveHeld = 510, kLiveDone = 511, kLiveLocked = 512, kLiveOpen = 513;
// Rewards of the main quest, of which the filter should leave the sword.
constexpr uint32_t kSword = 3001, kBow = 3002, kRobe = 3003;

uint64_t ClientText(uint32_t id) { return textkey::Make(STRING_TEXT_TYPE::CLIENT_TEXT, id); }

json Reward(uint32_t type, uint32_t careers, uint32_t gender) {
    return {{"itemTypeID", type}, {"itemCount", 1}, {"onlyCareer", careers}, {"onlyGender", gender}, {"isExtra", false},
            {"isBinding", false}, {"chance", 1.0}};
}
// The value is 64 bits wide so that a test can use an amount above 4294967295 and notice if it is
// cut on the way to the reward list.
json Cheque(uint32_t type, uint64_t value) { return {{"chequeType", type}, {"chequeValue", value}, {"isExtra", false}, {"chance", 1.0}}; }
// The boxes differ in their need point alone. The award arrays stay empty, as the tests look at
// order, claim state and the bar, not at a box's content.
json Gift(uint32_t needpoint) {
    return {{"needpoint", needpoint}, {"box_picture", 1}, {"box_picture_open", 2}, {"AWARD_Condition", json::array()},
            {"AWARD_item", json::array()}, {"AWARD_item_num", json::array()}, {"AWARD_ITEM_Flags", json::array()}};
}

// The tables, the hero and the stage are set up anew for each test. Tests without a server move
// the windows with the stage's Run, and those with a scripted peer use Pump, which moves session
// and windows together. Pages are looked up again through Book and Shown after a change, since a
// toggle or a close can replace what is on screen.
class QuestBookTest : public QuestTest {
protected:
    std::vector<fixtures::TableValues> FixtureTables() const override {
        // The one condition asks for 4, which is where the totals in "3/4" and "0/4" on the
        // liveness lines come from.
        const json talk = json::array({Cond(19, {}, 4)});
        // Career 3 is the hero's (bit 3 = 8); gender 1 is the hero's.
        json main = Quest(kMain, talk, {}, {{"questClass", 1}});
        // For a hero of career 3 and gender 1, the sword passes (career bit 8, gender 0 for
        // either), the bow fails because its career mask is 0, and the robe fails on gender 2.
        main["questRewardItems"] = json::array({Reward(kSword, 8, 0), Reward(kBow, 0, 0), Reward(kRobe, 8, 2)});
        main["questRewardCheques"] = json::array({Cheque(1, 5000000000ull)});
        // The expected numbers come from these rows. The three prices 100, 200 and 300 are indexed
        // by the finishes already made and also set the daily limit of 3. The largest box, 60, is
        // the full length of the liveness bar. Required levels 40 and 30 both lie above the hero's
        // 20. The two level texts differ in wording, so a test can tell which page's text was
        // used.
        return {{"QuestPrototype",
                 json::array({main, Quest(kTakeLow, talk, {}, {{"questClass", 1}, {"questReqMinLv", 40}}), Quest(kBranch, talk),
                              Quest(kFamily, talk, {}, {{"questClass", 8}}), Quest(kDaily, talk, {}, {{"questClass", 3}}),
                              Quest(kLiveHeld, talk, {}, {{"questClass", 6}}), Quest(kLiveDone, talk, {}, {{"questClass", 6}}),
                              Quest(kLiveLocked, talk, {}, {{"questClass", 6}, {"questReqMinLv", 30}}),
                              Quest(kLiveOpen, talk, {}, {{"questClass", 6}})})},
                {"ItemPrototype", json::array({itemtest::Proto(kSword, 1, 0, 2, 1), itemtest::Proto(kBow, 1, 0, 2, 1),
                                               itemtest::Proto(kRobe, 1, 0, 2, 1), itemtest::Proto(500001, 0, 0, 1, 0)})},
                {"liveness_gift", json::array({Gift(20), Gift(40), Gift(60)})},
                {"GlobalValue", json::array({{{"Id", 45}, {"key", 0}, {"value", 1}, {"u32Vals", {100, 200, 300}}, {"strDesc", ""}}})},
                {"string_text_list",
                 json::array({Text(ClientText(502), "Reach level {0}"), Text(ClientText(10487), "Pay {0} {1}?"),
                              Text(ClientText(10488), "No more today"), Text(ClientText(802), "OK"),
                              Text(ClientText(5909), "From level {0}"), Text(ClientText(8022), "Done today")})}};
    }
    void SetUp() override {
        QuestTest::SetUp();
        stage = std::make_unique<questwindowtest::QuestWindowStage>();
        using PP = ObjectDef::PLAYER_PROPERTIES;
        // The hero is a shared instance, so the level, career and gender that the pages filter by
        // are written for every test and not taken over from an earlier one.
        Hero& hero = Hero::Instance();
        hero.SetS32Value(static_cast<uint32_t>(ObjectDef::UNIT_PROPERTIES::UNIT_FIELD_LEVEL), 20);
        hero.SetS32Value(static_cast<uint32_t>(PP::PLAYER_FIELD_CAREER), 3);
        hero.SetS32Value(static_cast<uint32_t>(PP::PLAYER_FIELD_GENDER), 1);
        // The activity manager is shared as well. Liveness and claimed boxes left by an earlier
        // test would fill the page before any reply came, so it starts from an empty value.
        ActivityMgr::Instance() = {};
    }
    void TearDown() override {
        // The windows go first and the manager's data after them, so no page is still up when the
        // data it shows is emptied.
        stage.reset();
        ActivityMgr::Instance() = {};
    }
    static CodeShare::UIMainLayer& Main() { return *CodeShare::UIMainLayer::Instance(); }
    // The short run gives the book its first frames, in which it chooses and builds a page. The
    // result is null if the top form is not an open book.
    RoleTaskForm* Open(CodeShare::FormParamterPtr arg = nullptr) {
        Main().PushForm("RoleTaskForm", arg);
        stage->Run(0.2);
        return Book();
    }
    static RoleTaskForm* Book() {
        auto* book = dynamic_cast<RoleTaskForm*>(Main().TopForm());
        return book && !book->IsClosed() ? book : nullptr;
    }
    // Null when there is no open book, when the current page is of another type, or when that page
    // is closed. A check against null therefore also tells which page is showing.
    template <class Page> Page* Shown() {
        RoleTaskForm* book = Book();
        auto* page = book ? dynamic_cast<Page*>(book->GetCurTable()) : nullptr;
        return page && !page->IsClosed() ? page : nullptr;
    }
    // Keeps the list's order, so comparing the result checks the sorting as well as the content.
    // Records that are not quests are left out.
    static std::vector<uint32_t> Types(const CodeShare::UIItemDataList& list) {
        std::vector<uint32_t> types;
        for (const auto& record : list)
            if (auto* log = dynamic_cast<QuestLog*>(record.get())) types.push_back(log->GetQuestTypeID());
        return types;
    }
    // Needs an open book, as the result of Book is used without a check. The run afterwards lets
    // the close finish before the next opening.
    void Close() {
        Book()->OnClickClose();
        stage->Run(0.2);
    }
    // Runs the session and the windows' frames until `done` holds (10 s of real time at most),
    // the fake clock no faster than real time.
    bool Pump(nettest::Client& client, const std::function<bool()>& done) {
        // The windows are stepped inside the condition that PumpUntil keeps asking, so each look
        // at the condition comes after a new frame, and replies and page refreshes can take turns.
        nettest::RealTimeStep step(0.1);
        return client.PumpUntil([&] {
            stage->driver.Step(step.Next());
            return done();
        });
    }

    std::unique_ptr<questwindowtest::QuestWindowStage> stage;
};

TEST_F(QuestBookTest, EveryOpeningStartsOnTheMainLinePageUnlessABranchChoiceFollows) {
    questfeed::Accept(stage->Storage(), 1, kMain, {0});
    questfeed::Accept(stage->Storage(), 2, kFamily, {0});
    // A watched quest is not accepted, yet the main line page lists it after the held one. The
    // accepted family quest must stay out of that list.
    questfeed::Watch(stage->Storage(), kTakeLow, 1, 0u);
    RoleTaskWindow::OnClickOpenTaskForm();
    stage->Run(0.2);
    ASSERT_NE(Book(), nullptr);
    MainLineTaskView* main = Shown<MainLineTaskView>();
    ASSERT_NE(main, nullptr) << "opened from the tracker";
    EXPECT_EQ(Types(main->taskList), (std::vector<uint32_t>{kMain, kTakeLow}));
    ASSERT_NE(main->currQuest, nullptr);
    EXPECT_EQ(main->currQuest->GetQuestTypeID(), kMain) << "the first quest is selected";
    // The hero's career and gender only; an onlyCareer of 0 never; every cheque.
    ASSERT_EQ(main->awardList.size(), 2u) << "the sword and the cheque";
    // Items come before cheques in the award list, so the cheque is the second entry after the one
    // item that passed the filter.
    auto cheque = std::dynamic_pointer_cast<CodeShare::UIGameItemData>(main->awardList[1]);
    ASSERT_NE(cheque, nullptr);
    EXPECT_EQ(cheque->chequeValue, 5000000000ull) << "an amount past 32 bits is kept whole";
    Close();

    // The family window passes its class as the parameter. As the book has no entry to select for
    // it, the opening falls back to the main line page.
    Open(std::make_shared<CodeShare::FormParamter>(QuestClass::Family));
    ASSERT_NE(Shown<MainLineTaskView>(), nullptr) << "the class list has no family entry";
    Close();
    ASSERT_NE(Open(), nullptr);
    ASSERT_NE(Shown<MainLineTaskView>(), nullptr);

    // A family choice, then the branch entry: the branch page lists branch quests again.
    CodeShare::UIItemSlot* fakeFamily = Book()->taskTypeGrid->getComponentsInChildren(false).at(1);
    // The class list offers no family entry, so the data of its second cell is rewritten to act as
    // one. Selecting that cell then leads to the branch page with the family class as its filter.
    std::static_pointer_cast<TaskTypeData>(fakeFamily->nItemData)->questClass = QuestClass::Family;
    Book()->OnSelectItem(fakeFamily);
    stage->Run(0.2);
    auto* branch = Shown<BranchLineTaskView>();
    ASSERT_NE(branch, nullptr);
    EXPECT_EQ(Types(branch->taskList), (std::vector<uint32_t>{kFamily}));
    EXPECT_FALSE(branch->m_noQuestHint->ActiveSelf());
    // The cell gets its own class back, and the detour over the main line page makes the branch
    // page be entered afresh. The list must now be empty: a filter still set to family would show
    // the family quest again.
    std::static_pointer_cast<TaskTypeData>(fakeFamily->nItemData)->questClass = QuestClass::BranchLine;
    Book()->mainLineToggle->SetValue(true);
    stage->Run(0.2);
    Book()->OnSelectItem(fakeFamily);
    stage->Run(0.2);
    branch = Shown<BranchLineTaskView>();
    ASSERT_NE(branch, nullptr);
    EXPECT_TRUE(branch->taskList.empty());
    EXPECT_TRUE(branch->m_noQuestHint->ActiveSelf()) << "the hint on an empty list";

    Book()->dailyToggle->SetValue(true);
    stage->Run(0.2);
    EXPECT_NE(Shown<DailyTaskView>(), nullptr) << "the daily tab reaches the daily page";
}

TEST_F(QuestBookTest, TheLevelTextIsShownForATakeableQuestOnly) {
    // Watching gives the page a quest that can be taken but is not held. It needs level 40 and the
    // hero has 20, so the target text is the level hint in red.
    questfeed::Watch(stage->Storage(), kTakeLow, 1, 0u);
    Open();
    MainLineTaskView* main = Shown<MainLineTaskView>();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->taskTarget->Text(), "[FF0000]Reach level 40[-]");
    Close();
    // The same quest is now really held while the hero's level stays too low. What hides the hint
    // is the acceptance, not the level.
    questfeed::Accept(stage->Storage(), 1, kTakeLow, {0});
    Open();
    main = Shown<MainLineTaskView>();
    ASSERT_NE(main->currQuest, nullptr);
    ASSERT_FALSE(main->currQuest->IsFake());
    EXPECT_EQ(main->taskTarget->Text().find("Reach level"), std::string::npos) << "an accepted quest never shows it";
}

TEST_F(QuestBookTest, LivenessPageAgainstThePeer) {
    // The steps are played in order. The two pairs of 369 and 366 are the book's opening and the
    // page's entry. In the reply marked sn 3, 30 is the liveness, the 1 followed by 20 is one
    // claimed box, and the 1 followed by 511 is one finished quest, kLiveDone. The claim's reply
    // lists two boxes, 20 and 40. The last pair belongs to the reopening at the end.
    nettest::ScriptedPeer peer(R"({"steps": [
        {"step": "expect", "opcode": 9},
        {"step": "expect", "opcode": 369, "rpc": true},
        {"step": "expect", "opcode": 366, "rpc": true},
        {"step": "expect", "opcode": 369, "rpc": true},
        {"step": "expect", "opcode": 366, "rpc": true},
        {"step": "reply_rpc", "fields": [["u16", 0]]},
        {"step": "reply_rpc", "sn": 3, "fields": [["u64", 0], ["u32", 30], ["u8", 1], ["u32", 20],
            ["u16", 0], ["u16", 1], ["u32", 511]]},
        {"step": "expect", "opcode": 371, "rpc": true, "checks": {"liveness": 40}},
        {"step": "reply_rpc", "fields": [["u32", 0], ["u8", 2], ["u32", 20], ["u32", 40]]},
        {"step": "expect", "opcode": 369, "rpc": true},
        {"step": "expect", "opcode": 366, "rpc": true},
        {"step": "close"}]})");
    nettest::Client client;
    client.session->ConnectServer("127.0.0.1", peer.Port());
    // The opening sends its requests at once, so the connection has to stand before the book is
    // pushed.
    ASSERT_TRUE(client.PumpUntil([&] { return client.connects == 1; }));
    questfeed::Accept(stage->Storage(), 1, kLiveHeld, {3});
    // The book's opening asks for the activity data, and so does the page when it is entered.
    ASSERT_NE(Open(), nullptr);
    Book()->activeToggle->SetValue(true);
    stage->Run(0.2);
    ActiveTaskView* live = Shown<ActiveTaskView>();
    ASSERT_NE(live, nullptr);
    // The session has not been pumped since the opening, so no reply can have been read yet and
    // the page has to cope with empty data.
    EXPECT_TRUE(live->taskList.empty() && live->awardList.empty()) << "nothing before the reply";
    auto pump = [&](const std::function<bool()>& done) { return Pump(client, done); };
    // The two replies may come in different frames, and either refreshes the page: wait for
    // the activity data's (its liveness), not only for the first refresh.
    ASSERT_TRUE(pump([&] { return !live->awardList.empty() && live->allActiveValue->Text() == "30"; })) << peer.Output();
    // Held comes first, then done, then locked, and the open quest is missing although its level
    // would fit.
    EXPECT_EQ(Types(live->taskList), (std::vector<uint32_t>{kLiveHeld, kLiveDone, kLiveLocked}));
    std::vector<uint32_t> needs;
    for (const auto& box : live->awardList) needs.push_back(std::static_pointer_cast<LivenessGiftData>(box)->BaseData().needpoint);
    EXPECT_EQ(needs, (std::vector<uint32_t>{60, 40, 20}));
    // 30 points out of the 60 of the largest box give half a bar.
    EXPECT_FLOAT_EQ(live->slider->Value(), 0.5f);
    EXPECT_EQ(live->allActiveValue->Text(), "30");

    // Lines are found by quest id, not by position, and cells without data are skipped. The size
    // check that follows matters, because indexing the map with a missing id would insert a null
    // line and the next access would crash.
    std::map<uint32_t, ActiveTaskItemSlot*> lines;
    for (CodeShare::UIItemSlot* cell : live->taskGrid->getComponentsInChildren(false))
        if (auto* line = dynamic_cast<ActiveTaskItemSlot*>(cell); line && line->data) lines[line->data->GetQuestTypeID()] = line;
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[kLiveLocked]->state->Text(), "From level 30");
    EXPECT_EQ(lines[kLiveLocked]->bgSpr->spriteName, "select_bg_red");
    EXPECT_EQ(lines[kLiveLocked]->progressRate->Text(), "0/4");
    EXPECT_TRUE(lines[kLiveHeld]->goBtn->ActiveSelf());
    EXPECT_FALSE(lines[kLiveHeld]->state->GetGameObject()->ActiveSelf());
    EXPECT_EQ(lines[kLiveHeld]->bgSpr->spriteName, "txtSelectBg");
    EXPECT_EQ(lines[kLiveHeld]->progressRate->Text(), "3/4");
    EXPECT_EQ(lines[kLiveDone]->state->Text(), "Done today");
    EXPECT_EQ(lines[kLiveDone]->bgSpr->spriteName, "txtBg");
    // This quest is not held, so there is no progress record to read: being reported as done is
    // enough to show the full count.
    EXPECT_EQ(lines[kLiveDone]->progressRate->Text(), "4/4");

    ActiveTaskAwardItemSlot* box40 = nullptr;
    for (CodeShare::UIItemSlot* cell : live->awardGrid->getComponentsInChildren(false))
        if (auto* box = dynamic_cast<ActiveTaskAwardItemSlot*>(cell); box && box->data && box->data->BaseData().needpoint == 40) box40 = box;
    ASSERT_NE(box40, nullptr);
    // The request carries the box's need point, which the script checks to be 40. The reply brings
    // the whole list of claimed boxes, so the manager goes from one entry to two.
    box40->OnClickItem();
    ASSERT_TRUE(pump([&] { return ActivityMgr::Instance().m_livenessReceives.size() == 2; })) << peer.Output();
    // The award list is read again in every frame, as the page may fill it with new records when
    // it refreshes. The box counts as claimed once the page's own record says so, which can be
    // later than the manager's.
    ASSERT_TRUE(pump([&] {
        for (const auto& box : live->awardList)
            if (auto gift = std::static_pointer_cast<LivenessGiftData>(box); gift->BaseData().needpoint == 40) return gift->isGetAward;
        return false;
    }));

    // The claim has refreshed the page since the lines were collected, so the cells are gathered
    // again before one is clicked.
    lines.clear();
    for (CodeShare::UIItemSlot* cell : live->taskGrid->getComponentsInChildren(false))
        if (auto* line = dynamic_cast<ActiveTaskItemSlot*>(cell); line && line->data) lines[line->data->GetQuestTypeID()] = line;
    lines[kLiveDone]->OnClickItem();
    stage->Run(0.2);
    EXPECT_EQ(stage->autoQuests, (std::vector<uint32_t>{kLiveDone})) << "a done line also walks";
    EXPECT_EQ(Book(), nullptr) << "the book is closed";

    ASSERT_NE(Open(), nullptr) << "every opening asks for the activity data again";
    stage->Run(0.2);
    // The script's last expected requests come from the reopening, so the session is shut down
    // after that opening has had its frames. Finish then tells whether the peer got through its
    // script.
    client.session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
    EXPECT_TRUE(peer.Finish()) << peer.Output();
}

TEST_F(QuestBookTest, DailyFastFinishAgainstThePeer) {
    // After the opening's pair, the daily page asks for its count with 380 and gets 2. The fast
    // finish is 379, and its outcome 1 leads to a second 380, answered with 3. The third 380 is
    // sent by the test itself and answered with -1.
    nettest::ScriptedPeer peer(R"({"steps": [
        {"step": "expect", "opcode": 9},
        {"step": "expect", "opcode": 369, "rpc": true},
        {"step": "expect", "opcode": 366, "rpc": true},
        {"step": "expect", "opcode": 380, "rpc": true},
        {"step": "reply_rpc", "fields": [["i32", 2]]},
        {"step": "expect", "opcode": 379, "rpc": true},
        {"step": "reply_rpc", "fields": [["u32", 0], ["u8", 1]]},
        {"step": "expect", "opcode": 380, "rpc": true},
        {"step": "reply_rpc", "fields": [["i32", 3]]},
        {"step": "expect", "opcode": 380, "rpc": true},
        {"step": "reply_rpc", "fields": [["i32", -1]]},
        {"step": "close"}]})");
    nettest::Client client;
    client.session->ConnectServer("127.0.0.1", peer.Port());
    ASSERT_TRUE(client.PumpUntil([&] { return client.connects == 1; }));
    questfeed::Accept(stage->Storage(), 1, kDaily, {0});
    ASSERT_NE(Open(), nullptr);
    Book()->dailyToggle->SetValue(true);
    stage->Run(0.2);
    DailyTaskView* daily = Shown<DailyTaskView>();
    ASSERT_NE(daily, nullptr);
    EXPECT_TRUE(daily->dailBtn->ActiveSelf());
    auto pump = [&](const std::function<bool()>& done) { return Pump(client, done); };
    ASSERT_TRUE(pump([&] { return daily->dailyFinshCount == 2; })) << peer.Output();
    // Reads the text of the message box on top. The placeholder keeps the comparisons and their
    // failure output usable when no box is open.
    auto question = [&]() -> std::string {
        auto* box = dynamic_cast<MessageBox*>(Main().TopForm());
        return box && box->m_Args ? box->m_Args->des : std::string("<no box>");
    };
    daily->OnClickDailFinish();
    // Two finishes are made, so the third price, 300, is asked, and the second line shows 2 of 3.
    EXPECT_EQ(question().rfind("Pay 300 ", 0), 0u) << question();
    EXPECT_NE(question().find("\n[59E159](2/3)[-]"), std::string::npos) << question();
    auto* box = dynamic_cast<MessageBox*>(Main().TopForm());
    ASSERT_NE(box, nullptr);
    // The confirm listener is called directly instead of through a click, so the test closes the
    // box itself afterwards. It must be gone before the later check that no question is on top.
    box->m_Args->b1listener(box);
    CodeShare::Form::SafeClose(box, false);
    ASSERT_TRUE(pump([&] { return daily->dailyFinshCount == 3; })) << "outcome 1 rebuilds and asks again: " << peer.Output();
    // At a count of 3 there is no fourth price to ask: a prompt appears and no box opens.
    daily->OnClickDailFinish();
    EXPECT_EQ(stage->prompts, (std::vector<std::string>{"No more today"}));
    EXPECT_EQ(dynamic_cast<MessageBox*>(Main().TopForm()), nullptr) << "no question at the limit";
    // Asked for directly, because the page has no reason of its own to fetch the count again here.
    daily->GetDailyFinshCount();
    ASSERT_TRUE(pump([&] { return daily->dailyFinshCount == -1; })) << peer.Output();
    daily->OnClickDailFinish();
    // A count of -1 must not be used as an index into the prices. It is treated like zero
    // finishes, which gives 100.
    EXPECT_EQ(question().rfind("Pay 100 ", 0), 0u) << "a negative count asks the first price: " << question();
    client.session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
    EXPECT_TRUE(peer.Finish()) << peer.Output();
}

} // namespace
} // namespace questtest::book
