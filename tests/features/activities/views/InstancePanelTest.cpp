// The Dazade Vidavi and Red Fortress side panel over generated map, sound and text rows on a
// stepped server clock: the phase countdowns with their sounds and the phase events, the
// progress texts by map type and stage, the leave countdown after the finish, the events
// lost while the panel is inactive, the tabs and the leader rule; and the three result
// windows from their built-in templates, the Red Fortress exit reaching the scripted game
// server.
#include "InstancePanelFixture.h"
#include "features/activities/views/CastleResultForms.h"
#include "features/activities/views/DemonSquareMainForm.h"
#include "features/activities/views/DemonSquareSettlementForm.h"
#include "features/activities/views/FortressPanels.h"
#include "features/activities/views/SpiderHatachView.h"
#include "features/guild/Team.h"
#include "world/HeroHooks.h"
#include <algorithm>

namespace instancepaneltest {

// The four numbers posted by Info are the start, the preparation, the whole length and the wait.
// Preparation ends at 1000 + 60 = 1060 and the wait at 1060 + 30 = 1090. Play ends at 1000 + 900 =
// 1900, because the whole length is counted from the start and already contains the first two
// phases.
TEST_F(InstancePanel, CountsThePhasesAgainstTheServerClockWithOneSoundAndOneEventPerPhase) {
    Info(1000, 60, 900, 30);
    Post(MPETypes::RED_FORTRESS_INFO_REFRESH, {uint8_t{8}, uint8_t{5}});
    EXPECT_EQ(panel->infoLbl.Get()->Text(), "left 5/8");
    // This local type hides the fixture's Step(seconds) for the rest of the test, so the frames
    // here are run through Countdown.
    struct Step {
        int64_t now;
        std::string lastTime, title, info;
    };
    // The rows must stay in time order, since sounds and events come from phase changes. At 1075
    // the wait has 1090 - 1075 = 15 s left, and at 1100 play has 1900 - 1100 = 800 s, shown as
    // 00:13:20. From 1900 on the text stays at zero instead of going negative, and 1950 checks
    // that the end cue is not repeated.
    for (const Step& s : {Step{1030, "prepare 00:00:30 RF", "wait", "left 5/8"}, Step{1031, "prepare 00:00:29 RF", "wait", "left 5/8"},
                          Step{1075, "wait 00:00:15", "wait", "waiting"}, Step{1100, "play 00:13:20", "play", "waiting"},
                          Step{1101, "play 00:13:19", "play", "waiting"}, Step{1900, "00:00:00", "play", "waiting"},
                          Step{1950, "00:00:00", "play", "waiting"}}) {
        EXPECT_EQ(Countdown(s.now), s.lastTime) << s.now;
        EXPECT_EQ(panel->timeLbl.Get()->Text(), s.title) << s.now;
        EXPECT_EQ(panel->infoLbl.Get()->Text(), s.info) << s.now;
    }
    EXPECT_EQ(phases, (std::vector<int32_t>{1, 2})) << "one Ready, one Play; the waiting phase announces none";
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"Sound/prepare", "Sound/play", "Sound/end"}))
        << "the silent waiting cue plays nothing; each cue once";

    // The next run of the same map replays nothing until its phase changes.
    Info(3000, 60, 900, 30);
    // With the new start of 3000, preparation runs until 3060, so 3010 and 3020 lie in the same
    // phase. The first frame adds one event and the fourth sound, and the second adds nothing.
    Countdown(3010);
    EXPECT_EQ(phases, (std::vector<int32_t>{1, 2, 1}));
    EXPECT_EQ(Sounds().size(), 4u);
    Countdown(3020);
    EXPECT_EQ(Sounds().size(), 4u);
}

// Without an Info message there is no phase left to count, so the first frame is already past the
// end. The end has a sound but no phase event, which is why the list of phases stays empty.
TEST_F(InstancePanel, BeforeAnyInfoTheCountdownIsOverAndTheEndCuePlaysOnce) {
    At(5000);
    EXPECT_EQ(Countdown(5000), "00:00:00");
    Countdown(5001);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"Sound/end"}));
    EXPECT_TRUE(phases.empty());
}

TEST_F(InstancePanel, TheFinishCountsTheLeaveTimeOfTheMapTypeUntilThePanelOpensAgain) {
    Info(1000, 60, 900, 30);
    // The clock has to be set before the finish is posted, because the leave time is measured from
    // that moment: 1200 + 120 = 1320, which leaves 30 s at 1290.
    At(1200);
    Post(MPETypes::RED_FORTRESS_FINISH);
    EXPECT_EQ(Countdown(1200), "leave:00:02:00") << "Red Fortress: 120 s";
    EXPECT_EQ(Countdown(1290), "leave:00:00:30");
    EXPECT_EQ(panel->state, GameCopyInfoView::PlayerState::Finish);
    // Only the finish is dropped here; the times from Info survive. At 1300 the panel is therefore
    // back in the play phase with 1900 - 1300 = 600 s left.
    panel->Open();
    EXPECT_EQ(Countdown(1300), "play 00:10:00") << "the open operation clears the finish";

    // The same panel is used on another map without being built again, so the leave time has to
    // follow the map that is current when the finish arrives.
    EnterMap(kBloodyCastleMap);
    At(1400);
    Post(MPETypes::RED_FORTRESS_FINISH);
    EXPECT_EQ(Countdown(1400), "leave:00:01:00") << "Dazade Vidavi: 60 s";
    EXPECT_EQ(panel->infoLbl.Get()->Text(), "done");
}

TEST_F(InstancePanel, DazadeVidaviStagesTextsBarAndTheEquipWalk) {
    EnterMap(kBloodyCastleMap);
    Info(1000, 60, 900, 30);
    EXPECT_EQ(Countdown(1030), "prepare 00:00:30 DV");
    // One row is one stage message and what the panel shows after it. The rows share one panel and
    // their order matters: the row with stage 9 expects the Equip state that the row with stage 5
    // left behind.
    struct Case {
        uint8_t stage;
        uint32_t kills, needed;
        std::string info;
        float fill;
        GameCopyInfoView::PlayerState state;
    };
    using S = GameCopyInfoView::PlayerState;
    // The fill is killNum / 10 in whole tens; the bar shows at most a full bar.
    for (const Case& c : {Case{1, 25, 40, "monsters 25/40", 1, S::Monster}, Case{2, 9, 40, "monsters 9/40", 0, S::Monster},
                          Case{3, 14, 20, "gate 14/20", 1, S::Gate}, Case{4, 3, 5, "coffin 3/5", 0, S::Sarcophagus},
                          Case{0, 0, 0, "none", 0, S::None}, Case{5, 30, 0, "equip 30/1", 0, S::Equip},
                          Case{9, 1, 2, "equip 1/1", 0, S::Equip}, Case{6, 0, 0, "done", 0, S::Finish}}) {
        // Emptying the bar first keeps one row's fill from passing for the next one's. It also
        // shows that the equipment stage leaves the bar alone: 30 kills would give 30 / 10 = 3, a
        // full bar, yet 0 is expected.
        panel->jindutiao.Get()->SetFillAmount(0);
        Stage(c.stage, c.kills, c.needed);
        EXPECT_EQ(panel->infoLbl.Get()->Text(), c.info) << int{c.stage};
        EXPECT_EQ(panel->jindutiao.Get()->FillAmount(), c.fill) << int{c.stage};
        EXPECT_EQ(panel->state, c.state) << int{c.stage} << ": a stage above 6 keeps the state";
        // The walk is requested in two stages so that the list of walks can show that the monster
        // stage ignores the click while the equipment stage starts exactly one.
        if (c.stage == 5 || c.stage == 1) panel->OnClickAutoFind();
    }
    EXPECT_EQ(walks, (std::vector<uint32_t>{1039})) << "only in the equipment stage";
    Stage(1, 10, 40);
    // This message carries just the new kill count. The needed 40 must be remembered from the
    // stage message before it, and the bar is worked out again as 19 / 10 = 1.
    Post(MPETypes::BLOODY_CASTLE_CREATURE_INFO_REFRESH, {uint32_t{19}});
    EXPECT_EQ(panel->infoLbl.Get()->Text(), "monsters 19/40");
    EXPECT_EQ(panel->jindutiao.Get()->FillAmount(), 1);
}

// Both messages sent while the root is inactive are lost, not queued: after reactivation the start
// is still 1000 instead of 7000 and the surplus is still 0 instead of 2. The countdown goes on
// from the old values, 1060 - 1030 = 30 s.
TEST_F(InstancePanel, AnInactivePanelLosesEventsAndKeepsItsValues) {
    Info(1000, 60, 900, 30);
    root->SetActive(false);
    Info(7000, 10, 20, 5);
    Post(MPETypes::RED_FORTRESS_ROLE_INFO_REFRESH, {uint8_t{2}});
    root->SetActive(true);
    EXPECT_EQ(panel->startTime, 1000);
    EXPECT_EQ(panel->surplusNum, 0);
    EXPECT_EQ(Countdown(1030), "prepare 00:00:30 RF");
}

TEST_F(InstancePanel, TabsActOnlyWhenTheirToggleIsOnAndTheLeaderSwitchesTheToggleOn) {
    plaf::GameObject* task = panel->task.Get();
    plaf::GameObject* team = panel->team.Get();
    // Setting the toggle's value is enough to run the tab's handler. Turning it on shows the team
    // object and hides the task object, so one of the two is visible at a time.
    panel->m_teamToggle.Get()->SetValue(true);
    EXPECT_TRUE(team->ActiveSelf());
    EXPECT_FALSE(task->ActiveSelf());
    panel->m_teamToggle.Get()->SetValue(false);
    EXPECT_TRUE(team->ActiveSelf()) << "a toggle turned off does nothing";

    Team party;
    party.m_leaderGuid = Id(4, 2);
    // The hero keeps a pointer to this local team, so changing the leader below is seen by the
    // next event without assigning the team again.
    Hero::Instance().m_Team = &party;
    Post(MPETypes::TEAM_LIST_UPDATE);
    EXPECT_FALSE(panel->m_toggle.Get()->Value()) << "a member who is not the leader";
    // This id is the hero's own, so the same check that left the toggle off for Id(4, 2) now turns
    // it on, and the toggle in turn switches the visible object from team to task.
    party.m_leaderGuid = Id(4, 1);
    Post(MPETypes::TEAM_CHANGE_LEADER);
    EXPECT_TRUE(panel->m_toggle.Get()->Value());
    EXPECT_TRUE(task->ActiveSelf());
    EXPECT_FALSE(team->ActiveSelf());
}

TEST_F(InstancePanel, ImperialFortressCountsPreparationThenBattleWithTheMonstersLeftAndKeepsItsFinish) {
    constexpr int64_t kSunday = 3 * 86400 + 3600;  // 1970-01-04 01:00 UTC
    auto* fortress = Panel<ImperialFortressForm>({{&ImperialFortressForm::ResidueTime, "time"},
                                                  {&ImperialFortressForm::Location, "location"},
                                                  {&ImperialFortressForm::StateLbl, "state"}});
    At(kSunday);
    Step(0);
    EXPECT_EQ(fortress->ResidueTime.Get()->Text(), "00:00:00") << "before any info";
    EXPECT_EQ(fortress->StateLbl.Get()->Text(), "preparing");
    const auto start = static_cast<uint32_t>(kSunday);
    // The first two values are the ends of preparation and battle, 30 s and 930 s after the start.
    // The monsters left are the last value minus the fourth, held at zero: 20 - 25 gives "kill 0"
    // here, while 20 - 5 gives "kill 15" in the next message.
    Post(MPETypes::IMPERIAL_FORTRESS_START,
         {start + 30, start + 930, uint8_t{2}, uint8_t{25}, uint8_t{0}, uint8_t{20}});
    EXPECT_EQ(fortress->Location.Get()->Text(), "day 7 stage 2") << "Sunday is 7";
    struct Case {
        int64_t now;
        std::string time, state;
    };
    // At +10 s the count runs to the start of the battle, 30 - 10 = 20 s. At +30 s it already runs
    // to the end, 930 - 30 = 900 s. Once the battle time is used up the state text returns to
    // "preparing", the same text as before any message.
    for (const Case& c : {Case{kSunday + 10, "time: 00:00:20", "preparing"}, Case{kSunday + 30, "time: 00:15:00", "kill 0"},
                          Case{kSunday + 930, "00:00:00", "preparing"}}) {
        At(c.now);
        Step(0);
        EXPECT_EQ(fortress->ResidueTime.Get()->Text(), c.time) << c.now;
        EXPECT_EQ(fortress->StateLbl.Get()->Text(), c.state) << c.now;
    }
    Post(MPETypes::IMPERIAL_FORTRESS_START,
         {start + 30, start + 930, uint8_t{1}, uint8_t{5}, uint8_t{0}, uint8_t{20}});
    At(kSunday + 40);
    Step(0);
    EXPECT_EQ(fortress->StateLbl.Get()->Text(), "kill 15");
    // The finish's text outlasts the count-down's frames until the next start.
    Post(MPETypes::IMPERIAL_FORTRESS_FINISH);
    // One moment lies inside the battle time and one after it. Without the finish they would show
    // "kill 15" and "preparing", so both prove that the frames no longer write the state text.
    for (int64_t later : {kSunday + 41, kSunday + 931}) {
        At(later);
        Step(0);
        EXPECT_EQ(fortress->StateLbl.Get()->Text(), "over") << later;
    }
    EXPECT_EQ(fortress->ResidueTime.Get()->Text(), "00:00:00") << "the clock still runs";
    // The clock moves to Monday while the message still carries Sunday's times. The expected day 1
    // thus shows that the day is taken from the clock and not from the message, so the clock must
    // be set first.
    At(kSunday + 86400);
    Post(MPETypes::IMPERIAL_FORTRESS_START, {start, start, uint8_t{1}, uint8_t{0}, uint8_t{0}, uint8_t{0}});
    EXPECT_EQ(fortress->Location.Get()->Text(), "day 1 stage 1") << "Monday is 1";
    Step(0);
    EXPECT_EQ(fortress->StateLbl.Get()->Text(), "preparing") << "a new start counts again";

    // The tabs switch on every call, without the toggle check.
    fortress->ReceiveUiMessage("OnClickOpenTeam", nullptr);
    EXPECT_TRUE(fortress->team.Get()->ActiveSelf());
    EXPECT_FALSE(fortress->task.Get()->ActiveSelf());
    fortress->ReceiveUiMessage("OnClickOpenScore", nullptr);
    EXPECT_TRUE(fortress->task.Get()->ActiveSelf());
    EXPECT_FALSE(fortress->team.Get()->ActiveSelf());
}

// The message gives a remaining time, which becomes a fixed end at arrival: 5000 + 90 = 5090.
// Later frames subtract the clock from that end, and at 6000, long past it, the text is held at
// zero.
TEST_F(InstancePanel, AncientBattlefieldTurnsTheSecondsLeftIntoAnEndTime) {
    auto* field = Panel<AncientBattleFieldForm>({{&AncientBattleFieldForm::timeCount, "time"}, {&AncientBattleFieldForm::label, "label"}});
    At(5000);
    Post(MPETypes::ANCIENT_BATTLE_FIELD_START, {uint64_t{90}});
    EXPECT_EQ(field->acttime, 5090u);
    for (const auto& [now, text] : std::vector<std::pair<int64_t, std::string>>{
             {5000, "00:01:30"}, {5089, "00:00:01"}, {5090, "00:00:00"}, {6000, "00:00:00"}}) {
        At(now);
        Step(0);
        EXPECT_EQ(field->timeCount.Get()->Text(), text) << now;
    }
    EXPECT_EQ(field->label.Get()->Text(), "battlefield");
}

// This countdown runs on the frame time passed to Step, not on the server clock, so the test does
// not call At. While it runs, m_isWaiting blocks both new state texts and a second countdown.
TEST_F(InstancePanel, SpiderHatchStateTextsAndOneRealTimeCountdownAtATime) {
    auto* spider = Panel<SpiderHatachView>({{&SpiderHatachView::m_curInfo, "state"}, {&SpiderHatachView::m_leftTime, "time"}});
    auto info = [&](uint32_t state, uint32_t first, uint32_t second, bool done) {
        Post(MPETypes::OnSpiderHatachInfoChanged, {state, first, second, uint64_t{0}, done});
    };
    auto end = [&](uint32_t seconds) { Post(MPETypes::OnSpiderHatachEnd, {seconds}); };
    info(3, 7, 1, false);  // state 3 carries no second value: the handler gives 1
    EXPECT_EQ(spider->m_curInfo.Get()->Text(), "stage 3: 7/1");
    end(0);
    EXPECT_EQ(spider->m_curInfo.Get()->Text(), "ended");
    EXPECT_EQ(spider->m_leftTime.Get()->Text(), "");
    EXPECT_FALSE(spider->m_isWaiting) << "no countdown of 0 s";

    // The text is expected straight after the event, before a frame has run.
    end(90);
    EXPECT_EQ(spider->m_leftTime.Get()->Text(), "left 00:01:30");
    info(1, 2, 3, false);
    EXPECT_EQ(spider->m_curInfo.Get()->Text(), "ended") << "the state text waits while a countdown runs";
    end(20);  // a second countdown does not start
    std::vector<std::string> shown;
    // The limit of 1000 steps of 0.1 s is 100 s, enough for the 90 s and the extra step at zero,
    // and it stops the test from hanging if the countdown does not end. Only changed texts are
    // recorded, so each displayed second takes one entry.
    for (int i = 0; i < 1000 && spider->m_isWaiting; ++i) {
        Step(0.1);
        const std::string text = spider->m_leftTime.Get()->Text();
        if (shown.empty() || shown.back() != text) shown.push_back(text);
    }
    // The size is unsigned, so with fewer than three entries the indexes below would wrap around.
    // The assertion ends the test before that.
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(shown[shown.size() - 3], "left 00:00:01");
    EXPECT_EQ(shown[shown.size() - 2], "left 00:00:00");
    EXPECT_EQ(shown.back(), "") << "emptied after one 00:00:00 step";
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "left 00:01:29"), 1);
    // The same message that was ignored during the countdown is now shown, so the block ends
    // together with the countdown.
    info(1, 2, 3, false);
    EXPECT_EQ(spider->m_curInfo.Get()->Text(), "stage 1: 2/3");
}

TEST_F(InstancePanel, ZuvuzUvavorCountsWithTheLastThirtySecondsAndTheRank) {
    auto* demon = Panel<DemonSquareMainForm>({{&DemonSquareMainForm::lastTime, "time"}, {&DemonSquareMainForm::lastTimeT, "last"},
                                              {&DemonSquareMainForm::rankLbl, "rank"}});
    // Countdown sets the clock and runs the frame; its result is dropped because the text wanted
    // here belongs to this form.
    auto at = [&](int64_t now) {
        Countdown(now);
        return demon->lastTime.Get()->Text();
    };
    plaf::GameObject* last = demon->lastTimeT.Get()->GetGameObject();
    // The label starts hidden, so its appearance at 1095 must come from the form itself.
    last->SetActive(false);
    // Preparation ends at 1000 + 120 = 1120, the wait at 1180 and play at 1000 + 1800 = 2800. That
    // gives 70 s at 1050, 25 s at 1095, 30 s at 1150 and 1600 s at 1200. The extra label belongs
    // to preparation alone: it is hidden again at 1150 although only 30 s are left.
    Post(MPETypes::DEMONSQUARESTART, {int64_t{1000}, uint32_t{120}, uint32_t{1800}, uint32_t{60}});
    EXPECT_EQ(demon->rankLbl.Get()->Text(), "rank none");
    EXPECT_EQ(at(1050), "prepare 00:01:10 ZU");
    EXPECT_FALSE(last->ActiveSelf()) << "more than 30 s left";
    EXPECT_EQ(at(1095), "prepare 00:00:25 ZU");
    EXPECT_TRUE(last->ActiveSelf());
    EXPECT_EQ(demon->lastTimeT.Get()->Text(), "25 s to ZU");
    EXPECT_EQ(at(1150), "wait 00:00:30");
    EXPECT_FALSE(last->ActiveSelf());
    EXPECT_EQ(at(1200), "play 00:26:40");
    EXPECT_EQ(at(2800), "00:00:00");
    EXPECT_TRUE(phases.empty()) << "no phase event";
    Post(MPETypes::DEMONSQUARERANK, {uint32_t{4}});
    EXPECT_EQ(demon->rankLbl.Get()->Text(), "rank 4");
    At(3000);
    Post(MPETypes::DEMON_SQUARE_FINISH);
    EXPECT_EQ(at(3000), "leave:00:01:00");
    EXPECT_EQ(demon->rankLbl.Get()->Text(), "rank 4") << "the finish keeps the rank";
    // Opening drops the leave countdown, and since 3000 is past the end at 2800 the form falls
    // back to zero.
    demon->Open();
    EXPECT_EQ(at(3000), "00:00:00");
}

TEST_F(InstancePanel, ZuvuzUvavorResultRanksScoresAndRewardsByTheHerosBand) {
    ::Hero& hero = ::Hero::Instance();
    static int controllerStand = 0;
    // The hook below ignores its argument and returns the hero, so the controller only has to be a
    // non-null address. It is set back to null at the end of the test.
    hero.Controller(reinterpret_cast<HeroController*>(&controllerStand));
    HeroHooks::Get().ControllerUnit = [](const HeroController&) -> const Unit* { return &::Hero::Instance(); };
    hero.SetS32Value(static_cast<uint32_t>(ObjectDef::UNIT_PROPERTIES::UNIT_FIELD_LEVEL), 60);
    hero.SetS32Value(static_cast<uint32_t>(ObjectDef::PLAYER_PROPERTIES::PLAYER_FIELD_CAREER), 1);
    hero.SetName("Ann");
    EXPECT_EQ(DemonSquareSettlementForm::GetGroupLvevelData(), 2u) << "50-99 of career 1";

    // The last two numbers of an entry are the score and the rank. The window shows the score
    // times ten, so 7 becomes "70". The second entry is the hero's own and also fills the window's
    // separate labels.
    const DemonSquareSettlementList ranking = {{Id(4, 42), "Aya", 0, 7, 1}, {Id(4, 1), "Ann", 0, 3, 2}, {Id(4, 43), "Cy", 0, 1, 9}};
    CodeShare::PushMainForm("DemonSquareSettlementForm", std::make_shared<CodeShare::FormParamter>(ranking));
    Step(0);
    auto* result = dynamic_cast<DemonSquareSettlementForm*>(CodeShare::UIMainLayer::Instance()->TopForm());
    ASSERT_NE(result, nullptr);
    std::vector<std::string> rows;
    for (const auto& item : result->PlayerInfoList) {
        auto row = std::dynamic_pointer_cast<DemonSquareSettlementData>(item);
        rows.push_back(row->rankNum + " " + row->playerName + " " + row->rankLbl + " " + row->expLbl + "/" + row->moneyLbl);
    }
    // Rank 1 finds row 10201 (money 500, experience 2000); rank 2 the next row up (experience
    // only); rank 9 is above global value 157.
    EXPECT_EQ(rows, (std::vector<std::string>{"1 Aya 70 2000/500", "2 Ann 30 100/", "3 Cy 10 0/0"}));
    EXPECT_EQ(result->desLbl.Get()->Text(), "Zuvuz Uvavor over");
    EXPECT_EQ(result->rankNum.Get()->Text(), "2");
    EXPECT_EQ(result->rankLbl.Get()->Text(), "30");
    EXPECT_EQ(result->expLbl.Get()->Text(), "100");
    EXPECT_EQ(result->moneyLbl.Get()->Text(), "");
    EXPECT_EQ(result->playerName.Get()->Text(), "Ann");
    // The close is followed by a frame of no time before the window is pushed again, and the form
    // is then fetched anew instead of reusing the old pointer.
    result->OnClickClose();
    Step(0);

    // An empty result: an empty list and the hero's name with empty values.
    hero.SetS32Value(static_cast<uint32_t>(ObjectDef::UNIT_PROPERTIES::UNIT_FIELD_LEVEL), 400);
    EXPECT_EQ(DemonSquareSettlementForm::GetGroupLvevelData(), 3u) << "the open band";
    CodeShare::PushMainForm("DemonSquareSettlementForm", std::make_shared<CodeShare::FormParamter>(DemonSquareSettlementList{}));
    Step(0);
    result = dynamic_cast<DemonSquareSettlementForm*>(CodeShare::UIMainLayer::Instance()->TopForm());
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->PlayerInfoList.empty());
    EXPECT_EQ(result->rankNum.Get()->Text(), "");
    EXPECT_EQ(result->playerName.Get()->Text(), "Ann");
    hero.Controller(nullptr);
}

TEST_F(InstancePanel, TheResultWindowsShowTheirValuesAndTheRedFortressExitAsksTheServer) {
    // The script fixes the order of the client's messages: 9 on connecting, then 713 for the exit.
    // Anything the windows sent between them would break it.
    nettest::ScriptedPeer peer(R"({"steps": [{"step": "expect", "opcode": 9}, {"step": "expect", "opcode": 713},
                                             {"step": "close"}]})");
    client.session->ConnectServer("127.0.0.1", peer.Port());
    // Connecting needs real time, so the loop runs client frames with pauses of 2 ms, for about
    // four seconds at most.
    for (int i = 0; i < 2000 && client.connects == 0; ++i) {
        client.Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_EQ(client.connects, 1) << peer.Output();

    auto open = [&](const std::string& name, CodeShare::FormParamterPtr args) {
        CodeShare::PushMainForm(name, std::move(args));
        Step(0);
        return CodeShare::UIMainLayer::Instance()->TopForm();
    };
    // The experience does not fit in 32 bits. A narrowed value would show 705032704 instead of
    // 5000000000.
    auto* castle = dynamic_cast<BloodyCastleSettlementForm*>(open(
        "BloodyCastleSettlementForm", std::make_shared<CodeShare::FormParamter>(true, false, uint64_t{5000000000}, uint32_t{88})));
    ASSERT_NE(castle, nullptr);
    EXPECT_EQ(castle->desLbl.Get()->Text(), "Dazade Vidavi over");
    EXPECT_EQ(castle->expLbl.Get()->Text(), "exp 5000000000");
    EXPECT_EQ(castle->integralLbl.Get()->Text(), "score 88");
    castle->OnClickClose();
    Step(0);

    // The four values differ from one another, so two swapped arguments would show up in the
    // labels.
    auto* fortress = dynamic_cast<RedFortressSettlementForm*>(open(
        "RedFortressSettlementForm", std::make_shared<CodeShare::FormParamter>(uint32_t{7000}, uint32_t{2}, uint32_t{31}, uint32_t{450})));
    ASSERT_NE(fortress, nullptr);
    EXPECT_EQ(fortress->desLbl.Get()->Text(), "Red Fortress over");
    EXPECT_EQ(fortress->ExpLbl.Get()->Text(), "exp 7000");
    EXPECT_EQ(fortress->KillPlayerLbl.Get()->Text(), "players 2");
    EXPECT_EQ(fortress->KillMonsterLbl.Get()->Text(), "monsters 31");
    EXPECT_EQ(fortress->moneyLbl.Get()->Text(), "money 450");
    fortress->OnClickClose();
    Step(0);
    // Fewer arguments keep the values of the missing ones.
    fortress = dynamic_cast<RedFortressSettlementForm*>(
        open("RedFortressSettlementForm", std::make_shared<CodeShare::FormParamter>(uint32_t{10})));
    ASSERT_NE(fortress, nullptr);
    EXPECT_EQ(fortress->ExpLbl.Get()->Text(), "exp 10");
    EXPECT_EQ(fortress->moneyLbl.Get()->Text(), "money 450");
    fortress->ReceiveUiMessage("SendExitRedFortress", nullptr);
    Step(0);
    // Finish is checked after the exit message, as the script can only complete once 713 has
    // arrived.
    EXPECT_TRUE(peer.Finish()) << peer.Output();
    EXPECT_EQ(CodeShare::UIMainLayer::Instance()->TopForm(), fortress) << "the server takes the player out";
}

} // namespace instancepaneltest
