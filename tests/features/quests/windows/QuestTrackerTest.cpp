// The quest tracker built from MainWindow.json's tracker branch on a stepped clock, over the
// hero's quest storage fed with the quest messages: which quests are listed and in which
// order, the status texts, the main-line captions, the line layout by the labels' printed
// sizes, the clicks (against the scripted game server for the cancel and the spell
// interrupt; a cut scene), the team toggle and the tracker shown again after a refine-tower run.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "app/MPEventManager.h"
#include "data/StringTextType.h"
#include "data/TextKey.h"
#include "data/ObjectDef.h"
#include "features/quests/QuestFeed.h"
#include "features/quests/QuestLog.h"
#include "features/quests/QuestTestTables.h"
#include "features/quests/RoleTaskWindow.h"
#include "features/quests/RoleTaskWindowItemSlot.h"
#include "features/quests/windows/QuestWindowStage.h"
#include "features/guild/Team.h"
#include "net/PeerHarness.h"
#include "platform/Colliders.h"
#include "platform/GameObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Widget.h"
#include "scene/TransportManager.h"
#include "ui/lists/UIItemSlotTable.h"
#include "world/Hero.h"

namespace questtest::tracker {
namespace {

// The quests differ in the property that decides whether or how the tracker lists them; the rows
// below give each its class, flag, level or missing conditions.
constexpr uint32_t kMain = 400, kLive = 401, kHidden = 402, kDone = 403, kForever = 404, kFailed = 405;
constexpr uint32_t kTakeable = 406, kNoConditions = 407, kLow = 408, kSecondMain = 409;

uint64_t ClientText(uint32_t id) { return textkey::Make(STRING_TEXT_TYPE::CLIENT_TEXT, id); }
uint64_t QuestText(STRING_TEXT_TYPE type, uint32_t id) { return textkey::Make(type, id); }

class QuestTrackerTest : public QuestTest {
protected:
    std::vector<fixtures::TableValues> FixtureTables() const override {
        const json talk = json::array({Cond(19, {}, 5)});
        json main = Quest(kMain, talk, {}, {{"questClass", 1}});
        // One cheque has a value and the other is 0, so the award line of kMain can show that an
        // empty reward is skipped.
        main["questRewardCheques"] = json::array({{{"chequeType", 1}, {"chequeValue", 500}, {"isExtra", false}, {"chance", 1.0}},
                                                  {{"chequeType", 2}, {"chequeValue", 0}, {"isExtra", false}, {"chance", 1.0}}});
        return {{"QuestPrototype",
                 json::array({main, Quest(kLive, talk, {}, {{"questClass", 6}}), Quest(kHidden, talk, {"isHideTracker"}),
                              Quest(kDone, talk), Quest(kForever, talk, {"isDescForever"}), Quest(kFailed, talk),
                              Quest(kTakeable, talk, {}, {{"questClass", 1}}), Quest(kNoConditions, json::array()),
                              Quest(kLow, talk, {}, {{"questReqMinLv", 50}}), Quest(kSecondMain, talk, {}, {{"questClass", 1}})})},
                {"string_text_list",
                 json::array({Text(ClientText(546), "Needs level {0}"), Text(ClientText(504), "Finished"),
                              Text(ClientText(18207), "Main {0}"), Text(ClientText(516), "Branch"),
                              Text(ClientText(538), "Failed, take again"), Text(ClientText(7602), "Rewards"),
                              Text(QuestText(STRING_TEXT_TYPE::QUEST_NAME, kMain), "The road"),
                              Text(QuestText(STRING_TEXT_TYPE::QUEST_INTRO, kTakeable), "See [url=npc:1]the elder[/url]"),
                              Text(QuestText(STRING_TEXT_TYPE::QUEST_INTRO, kLow), "Later")})}};
    }
    void SetUp() override {
        QuestTest::SetUp();
        stage = std::make_unique<questwindowtest::QuestWindowStage>();
        // The tracker is not shown here: each test feeds its quests first and then calls
        // ShowTracker().
        Hero::Instance().SetS32Value(static_cast<uint32_t>(ObjectDef::UNIT_PROPERTIES::UNIT_FIELD_LEVEL), 10);
    }
    void TearDown() override { stage.reset(); }

    // The listed quests' type ids, in line order.
    std::vector<uint32_t> Listed() {
        std::vector<uint32_t> types;
        for (const auto& record : *Tracker().mQuestTrackList->DataProvider())
            types.push_back(dynamic_cast<QuestLog&>(*record).GetQuestTypeID());
        return types;
    }
    // Dereferences the window's instance, so it is for use after ShowTracker().
    RoleTaskWindow& Tracker() { return *RoleTaskWindow::Instance(); }
    // Finds a line by its quest and not by position. Cells that hold no log are skipped, and null
    // means that the quest is not listed. Look the line up again after a rebuild instead of
    // keeping the pointer, since a cell may then hold another quest.
    RoleTaskWindowItemSlot* Line(uint32_t type) {
        for (CodeShare::UIItemSlot* cell : Tracker().mQuestTrackList->getComponentsInChildren(false))
            if (auto* line = dynamic_cast<RoleTaskWindowItemSlot*>(cell); line && line->mQuestLog &&
                                                                          line->mQuestLog->GetQuestTypeID() == type)
                return line;
        return nullptr;
    }
    // A status of 1 makes the quest finished and 2 makes it failed, as the expected texts below
    // show; 0 leaves it in progress.
    void Accept(uint32_t key, uint32_t type, uint32_t status = 0) { questfeed::Accept(stage->Storage(), key, type, {0}, status); }
    // Call this after adding events and before checking the window. The bus is updated first, so
    // that the clock step which follows can draw what the handlers changed.
    void Deliver() {
        bus.Update();
        stage->driver.Step(0.1);
    }

    std::unique_ptr<questwindowtest::QuestWindowStage> stage;
};

TEST_F(QuestTrackerTest, ListsTheAcceptedQuestsInStorageOrderThenTheTakeableOnesWithConditions) {
    Accept(1, kMain);
    Accept(2, kLive);
    Accept(3, kHidden);
    Accept(4, kDone, 1);
    questfeed::Watch(stage->Storage(), kTakeable, 1, 0u);
    for (uint32_t type : {kNoConditions, kLow}) questfeed::Watch(stage->Storage(), type, 1);
    stage->ShowTracker();
    const std::vector<uint32_t> listed = Listed();
    // Seven quests are fed, four accepted and three watched, and four remain: kLive, kHidden and
    // kNoConditions drop out. The size is asserted because the iterator ranges below need at least
    // two entries.
    ASSERT_EQ(listed.size(), 4u);
    // The accepted quests are compared in exact order: kDone stands before kMain although its key
    // is the higher one. The takeable ones are compared as a set, so that only their place after
    // the accepted ones matters and not the order between them.
    EXPECT_EQ((std::vector<uint32_t>(listed.begin(), listed.begin() + 2)), (std::vector<uint32_t>{kDone, kMain}));
    EXPECT_EQ((std::set<uint32_t>(listed.begin() + 2, listed.end())), (std::set<uint32_t>{kTakeable, kLow}));

    RoleTaskWindowItemSlot* low = Line(kLow);
    ASSERT_NE(low, nullptr);
    EXPECT_NE(low->mContent->Text().find("Needs level 50"), std::string::npos);
    // rfind with a start of 0 can match only at the very beginning, so this is a test for a
    // prefix; the same form is used for the award line and the captions.
    EXPECT_EQ(low->mContent->Text().rfind("[", 0), 0u) << "the level limit is coloured: " << low->mContent->Text();
    EXPECT_EQ(low->mContent->Text().find("Later"), std::string::npos);
    low->OnClickItem();
    EXPECT_TRUE(stage->autoQuests.empty()) << "a click below the level only prompts";
    EXPECT_EQ(stage->prompts, (std::vector<std::string>{"Needs level 50"}));
    // The click is turned down with a prompt, but it still selects the line's quest.
    EXPECT_TRUE(Line(kLow)->mQuestLog->isSelected);

    EXPECT_EQ(Line(kDone)->mContent->Text(), "[00FF00FF]Finished[-]");
    EXPECT_EQ(Line(kMain)->m_awardInfo->Text().rfind("Rewards:", 0), 0u);
    // Counts spaces to find how many rewards are printed: the single one belongs to the cheque of
    // 500, and a printed zero cheque would add to the count.
    EXPECT_EQ(std::count(Line(kMain)->m_awardInfo->Text().begin(), Line(kMain)->m_awardInfo->Text().end(), ' '), 1)
        << "a cheque of value 0 is left out: " << Line(kMain)->m_awardInfo->Text();
}

TEST_F(QuestTrackerTest, StatusTextsOfFinishedAndFailedQuests) {
    Accept(1, kForever, 1);
    Accept(2, kFailed, 2);
    stage->ShowTracker();
    // The quest is finished, so without isDescForever this line would read "Finished" in green, as
    // kDone's does in the test above.
    EXPECT_EQ(Line(kForever)->mContent->Text(), Line(kForever)->mQuestLog->GetQuestConditionsStatus())
        << "isDescForever shows the progress";
    EXPECT_EQ(Line(kFailed)->mContent->Text(), "Failed, take again");
}

TEST_F(QuestTrackerTest, MainLineCaptionsUseTheCreateNumberUntilAWatchUpdateListsThem) {
    Accept(1, kMain);
    Accept(2, kSecondMain);
    stage->ShowTracker();
    // The event carries 7 and the captions show 8, as the number displayed is one higher. It
    // applies to both main-line quests at once.
    bus.AddNewEvent(MPETypes::QUEST_ADD, 0, {uint32_t{7}});
    Deliver();
    EXPECT_EQ(Line(kMain)->mTitle->Text(), "[Main 8]The road");
    EXPECT_EQ(Line(kSecondMain)->mTitle->Text().rfind("[Main 8]", 0), 0u);
    // The map gives kSecondMain the value 3, shown as 4 by the same step of one. kMain is not in
    // the map and so keeps the 8 from the earlier event.
    bus.AddNewEvent(MPETypes::QUEST_ACCEPTABLE_UPDATE, 0, {std::map<uint32_t, uint32_t>{{kSecondMain, 3}}});
    Deliver();
    EXPECT_EQ(Line(kMain)->mTitle->Text(), "[Main 8]The road") << "a main-line quest not listed keeps its number";
    EXPECT_EQ(Line(kSecondMain)->mTitle->Text().rfind("[Main 4]", 0), 0u);
}

TEST_F(QuestTrackerTest, LinesAreLaidOutByTheirLabelsAndOnlyALinkMakesTheContentClickable) {
    Accept(1, kMain);
    questfeed::Watch(stage->Storage(), kTakeable, 1, 0u);
    stage->ShowTracker();
    for (uint32_t type : {kMain, kTakeable}) {
        RoleTaskWindowItemSlot* line = Line(type);
        ASSERT_NE(line, nullptr);
        // The sizes are read from the labels themselves, so the positions below are checked as
        // formulas and hold for whatever the font measures.
        const plaf::Vector2 title = line->mTitle->PrintedSize(), content = line->mContent->PrintedSize(),
                            award = line->m_awardInfo->PrintedSize();
        // Each label starts 6 below the end of the one above it. With a title 26 high the content
        // lies at 54 - 32 = 22, and with content 26 high the award line at 22 - 32 = -10.
        const float contentY = 54 - (title.y + 6);
        EXPECT_FLOAT_EQ(line->mContent->GetTransform().LocalPosition().y, contentY);
        EXPECT_FLOAT_EQ(line->mContent->GetTransform().LocalPosition().x, -151.2f);
        EXPECT_FLOAT_EQ(line->m_awardInfo->GetTransform().LocalPosition().y, contentY - (content.y + 6));
        // The background is 105 high when the three labels are 26 high each, and grows by whatever
        // a label has beyond that: content of 52 gives 131. The cast drops any fraction.
        EXPECT_EQ(line->bg->height, static_cast<int>(105 + (content.y - 26) + (title.y - 26) + (award.y - 26)));
        auto* collider = line->mContent->GetGameObject()->GetComponent<plaf::BoxCollider>();
        EXPECT_FLOAT_EQ(collider->size.x, content.x);
        // The centre lies half the text's height below the label's origin, so the box covers text
        // that runs downwards: content 26 high gives -13.
        EXPECT_FLOAT_EQ(collider->center.y, content.y * -0.5f);
        // Both quests get a collider of the right size, but only kTakeable's text has a link, so
        // only its collider is enabled; on kMain the content does not take the click from the
        // line.
        EXPECT_EQ(collider->Enabled(), type == kTakeable) << type;
    }
    Tracker().mQuestTrackList->ResetScrollViewPosition();
    // Selects the line so that the rebuild has something to clear. Both the list's selection and
    // the flag on the log must go, as the log outlives the cell that was clicked.
    Line(kMain)->OnClickItem();
    bus.AddNewEvent(MPETypes::QUEST_UPDATE);
    Deliver();
    EXPECT_EQ(Tracker().mQuestTrackList->SelectItem(), nullptr) << "a rebuild leaves no line selected";
    EXPECT_FALSE(Line(kMain)->mQuestLog->isSelected);
}

TEST_F(QuestTrackerTest, ClicksOutsideTheWorldOnlyLogAndTeamEventsSwitchTheToggleForALeaderOnly) {
    Accept(1, kMain);
    RoleTaskWindow& tracker = stage->ShowTracker();
    // The same line is clicked three times: outside the world, during a cut scene and with neither
    // in the way. The single entry in autoQuests after the third click also proves that the first
    // two left nothing behind to start later.
    stage->inWorld = false;
    Line(kMain)->OnClickItem();
    EXPECT_TRUE(log.Contains("Player Not Enter Map"));
    EXPECT_TRUE(stage->autoQuests.empty());
    stage->inWorld = true;
    TransportManager::Instance().m_nCutSceneId = 7;  // a transport cut scene plays
    TransportManager::Instance().m_loadComplete = true;
    Line(kMain)->OnClickItem();
    // The manager is a shared instance, so the cut scene has to be cleared before the third click,
    // which would otherwise be refused as well.
    TransportManager::Instance().Reset();
    EXPECT_TRUE(log.Contains("Player Is Play CutScene"));
    EXPECT_TRUE(stage->autoQuests.empty()) << "only the log line during a cut scene";
    Line(kMain)->OnClickItem();
    EXPECT_EQ(stage->autoQuests, (std::vector<uint32_t>{kMain}));

    tracker.m_teamToggle->SetValue(true);
    // Turning the team toggle on must turn the quest toggle off. This is asserted because the
    // checks that follow ask whether an event turns it back on, which means something only from
    // this state.
    ASSERT_FALSE(tracker.m_toggle->Value());
    EXPECT_FALSE(tracker.task->ActiveSelf());
    bus.AddNewEvent(MPETypes::TEAM_LIST_UPDATE);
    Deliver();
    EXPECT_FALSE(tracker.m_toggle->Value()) << "no team";
    // A local object that the hero refers to by address, so m_Team has to be set back to null
    // before the test ends. The checks in between use EXPECT and not ASSERT, which would return
    // early and skip that line.
    Team team;
    team.m_leaderGuid = ObjGUID(12345);
    Hero::Instance().m_Team = &team;
    bus.AddNewEvent(MPETypes::TEAM_CHANGE_LEADER);
    Deliver();
    EXPECT_FALSE(tracker.m_toggle->Value()) << "the hero does not lead";
    // The same event is sent as before and only the leader differs, so it is the hero's leadership
    // that switches the toggle and not the event alone.
    team.m_leaderGuid = Hero::Instance().Guid();
    bus.AddNewEvent(MPETypes::TEAM_CHANGE_LEADER);
    Deliver();
    EXPECT_TRUE(tracker.m_toggle->Value());
    EXPECT_TRUE(tracker.task->ActiveSelf());
    EXPECT_FALSE(tracker.team->ActiveSelf());
    Hero::Instance().m_Team = nullptr;
}

TEST_F(QuestTrackerTest, AFailedQuestIsCancelledAndASitSpellInterruptedBeforeAutoQuesting) {
    // The script expects its messages in this order: after the first one on connecting, the spell
    // interrupt with instance 77 must arrive before the cancel with quest_key 5. These values
    // match the spell and the quest key set up below and must be changed together with them.
    nettest::ScriptedPeer peer(R"({"steps": [
        {"step": "expect", "opcode": 9},
        {"step": "expect", "opcode": 167, "checks": {"spell_inst": 77}},
        {"step": "expect", "opcode": 108, "checks": {"npc": 0, "quest_key": 5}},
        {"step": "close"}]})");
    nettest::Client client;
    client.session->ConnectServer("127.0.0.1", peer.Port());
    // Waits for the connection before anything is clicked, as the click has to send its messages
    // over it.
    ASSERT_TRUE(client.PumpUntil([&] { return client.connects == 1; }));
    Accept(5, kFailed, 2);
    stage->ShowTracker();
    Hero::Instance().SetSitSpellInstGuid(77);
    Line(kFailed)->OnClickItem();
    // The hero is a shared instance, so the spell is cleared right after the click and does not
    // reach a later test.
    Hero::Instance().SetSitSpellInstGuid(0);
    EXPECT_EQ(stage->autoQuests, (std::vector<uint32_t>{kFailed})) << "a failed quest still starts auto-questing";
    // The messages are checked by the peer and not here; its output is added to a failure to show
    // which step was not met.
    EXPECT_TRUE(peer.Finish()) << peer.Output();
}

} // namespace
} // namespace questtest::tracker
