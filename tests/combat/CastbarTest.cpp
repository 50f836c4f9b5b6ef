// The cast bar on the stepped clock: bars that end by time, by the server and by movement,
// the teleport bars, the auto-play wait, the emptying bar and the player moves that stop or
// interrupt a bar.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/AppGame.h"
#include "app/AppTime.h"
#include "app/AppWorldHooks.h"
#include "combat/CombatModule.h"
#include "combat/model/Castbar.h"
#include "combat/model/CastbarHooks.h"
#include "combat/CastbarTemplate.h"
#include "control/PlayerController.h"
#include "data/ports/QuestNpcPort.h"
#include "data/rows/ItemRows.h"
#include "platform/Audio.h"
#include "platform/Time.h"
#include "presentation/SoundGateScope.h"
#include "ui/UiTestSupport.h"

namespace {

// Runs the real cast bar window on a stepped clock. The hooks for waiting, placing the hero,
// stopping and starting an automatic walk only write down their calls, so a test can tell what the
// end of a bar set off.
class CastbarTest : public uitest::UiTest {
protected:
    effecttest::SoundGateScope soundGate;  // the core's sounds reach the sound gate
    CastbarTest() {
        CombatModule::Install();
        app = plaf::GameObject::Create("AppRoot")->AddComponent<AppGame>();
        app->StartAudio();
        // Forgets what was played during the set-up, so that PickUps counts only sounds from the
        // test itself.
        plaf::Audio::Instance().ClearPlays();
        plaf::GameObject* root = combattest::MakeCastbarTemplate();
        AddTemplate("Castbar", root);
        AddTestTemplate("Cover", 1);

        auto& hooks = CastbarHooks::Get();
        // The recorders replace the hooks after the module is installed; each captures this and
        // writes into a member of the fixture.
        hooks.SetAutoPlayWait = [this](int64_t t) { waits.push_back(t); };
        hooks.PlaceHero = [this](const plaf::Vector3& p, const plaf::Vector3&) { placed.push_back(p); };
        hooks.StopAutoWay = [this] { ++stops; };
        HeroControllerPort::Get().RunMoveToAction = [this](const MoveToAction& a) { autoWays.push_back(a.NpcId); };
    }
    // HeroGuid is set by one test only but cleared here for all of them, so it is also reset when
    // that test stops early at a failed assertion.
    ~CastbarTest() override {
        AppWorldHooks::Get().HeroGuid = nullptr;
        HeroControllerPort::Get().Clear();
        CombatModule::Uninstall();
    }

    // Pushes the bar, then a second window over it, and steps once before handing it out. Tests
    // have to call this before they start a bar, and the shared instance must be the window that
    // was pushed.
    Castbar& Open() {
        Castbar* bar = dynamic_cast<Castbar*>(Push("Castbar"));
        EXPECT_NE(bar, nullptr);
        Push("Cover");  // the shared bar is not the topmost window, so its end leaves it open
        Step();
        EXPECT_EQ(Castbar::Instance(), bar);
        return *bar;
    }
    // Counts the plays by the sound's name; the comparison adds 1 for a match and 0 for any other
    // sound.
    size_t PickUps() const {
        size_t n = 0;
        for (const plaf::AudioPlay& play : plaf::Audio::Instance().Plays()) n += play.name == "1020_ui_pickup";
        return n;
    }
    // The current frame number, in the type MoveInterupt takes, for telling a move in the opening
    // frame from a later one.
    int32_t Frame() const { return static_cast<int32_t>(plaf::Time::FrameCount()); }

    AppGame* app = nullptr;
    std::vector<int64_t> waits;
    std::vector<plaf::Vector3> placed;
    std::vector<uint32_t> autoWays;
    int stops = 0;
};

TEST_F(CastbarTest, ABarEndsOnTheFirstFramePastItsTimeWithThePickUpSound) {
    Castbar& bar = Open();
    // A bar of 2000 ms ends once the clock is past 1.998 s. The steps stop on both sides of that,
    // at 1.9 s and at 1.999 s, so an end that is too early or too late fails.
    bar.BeginShowProgressBar(2000, 0, true, 0);
    EXPECT_TRUE(bar.bIsDoing());
    for (int i = 0; i < 19; ++i) StepSeconds(0.1);  // 1.9 s
    EXPECT_TRUE(bar.bIsDoing());
    StepSeconds(0.099);  // 1.999 s: past 1.998
    EXPECT_FALSE(bar.bIsDoing());
    EXPECT_EQ(PickUps(), 1u);
    EXPECT_TRUE(waits.empty()) << "not under automatic control";
}

TEST_F(CastbarTest, ABarEndedByTheServerIsSilentAndLeavesNoOpenType) {
    Castbar& bar = Open();
    bar.TargetOpenType(Castbar::OpenType::Make_Item_Type);
    bar.BeginShowProgressBar(2000, 1, true, 0);
    StepSeconds(0.5);
    // Ends the bar from outside after a quarter of its time. The sound belongs to a bar that runs
    // out by itself, so none may be counted here.
    bar.EndShowProgreesBar(false, false, SpellInterruptBy::None);
    EXPECT_FALSE(bar.bIsDoing());
    EXPECT_EQ(bar.TargetOpenType(), Castbar::OpenType::Open_None);
    EXPECT_EQ(PickUps(), 0u);
    EXPECT_EQ(bar._Icon->spriteName, "gather");
}

TEST_F(CastbarTest, UnderAutomaticControlTheAutoPlayWaitsTheBarsWholeSecondsPlusOne) {
    Castbar& bar = Open();
    AppTime::SetRealServerTime(1'700'000'000'000);
    // Set before automatic control is switched on; the assertion below makes sure the switch took
    // effect, as without it no wait would be recorded.
    AppWorldHooks::Get().HeroGuid = [] { return ObjGUID::MakeGuid(0, 10, 7); };
    app->SetIsAutoControl(true);
    ASSERT_TRUE(app->IsAutoControl());
    bar.BeginShowProgressBar(1500, 0, false, 0);
    ASSERT_EQ(waits.size(), 1u);
    // 1500 ms hold one whole second, and one more makes 2. The value handed over is a moment on
    // the server clock and not a length of time.
    EXPECT_EQ(waits[0], AppTime::RealServerTime() + 2);
}

TEST_F(CastbarTest, ATeleportActionSurvivesAMoveInItsOpeningFrameAndEndsOnALaterOne) {
    Castbar& bar = Open();
    MoveToAction action;
    action.NpcId = 77;
    EXPECT_TRUE(bar.ShowTeleportAction(action, {5, 0, 6}, 1000, 0));
    EXPECT_EQ(stops, 1);
    // The repeated call reports success but does not stop the automatic walk a second time, which
    // shows that the running bar was not set up anew.
    EXPECT_TRUE(bar.ShowTeleportAction(action, {5, 0, 6}, 1000, 0)) << "already running: unchanged";
    EXPECT_EQ(stops, 1);
    // No frame has passed since the bar opened, so this move counts as part of opening it. After
    // the step below the same call ends the bar.
    bar.MoveInterupt(Frame());
    EXPECT_TRUE(bar.IsTeleportAction());
    Step();
    bar.MoveInterupt(Frame());
    EXPECT_FALSE(bar.IsTeleportAction());
    EXPECT_FALSE(bar.bIsDoing());
    EXPECT_TRUE(placed.empty()) << "an interrupted bar places nobody";
    EXPECT_TRUE(autoWays.empty());

    // The same action left to run out: two steps of 0.6 s pass its 1000 ms, and only then is the
    // hero placed at the target and the walk to the NPC started, once each.
    ASSERT_TRUE(bar.ShowTeleportAction(action, {5, 0, 6}, 1000, 0));
    StepSeconds(0.6);
    StepSeconds(0.6);
    EXPECT_FALSE(bar.bIsDoing());
    EXPECT_EQ(placed, (std::vector<plaf::Vector3>{{5, 0, 6}}));
    EXPECT_EQ(autoWays, (std::vector<uint32_t>{77}));
}

// StopCasebar and UpdateChangePos act on different bars: the first drops an item-making bar and
// leaves a teleport hint alone, the second interrupts the hint when the player has moved.
TEST_F(CastbarTest, ThePlayersMovesStopAnItemMakingBarAndInterruptTheOthersOncePerMove) {
    Castbar& bar = Open();
    auto& player = *plaf::GameObject::Create("Player", app->GetGameObject())->AddComponent<PlayerController>();
    int lifeSkill = 0;
    bar.TargetOpenType(Castbar::OpenType::Teleport_Hint_Type);
    bar.BeginShowProgressBar(2000, 0, true, 0);
    player.StopCasebar();  // not an item-making bar: left alone
    EXPECT_TRUE(bar.bIsDoing());

    bar.TargetOpenType(Castbar::OpenType::Make_Item_Type);
    bar.LifeSkilCallBack = [&] { ++lifeSkill; };
    player.StopCasebar();
    EXPECT_FALSE(bar.bIsDoing());
    EXPECT_EQ(lifeSkill, 0) << "the life-skill callback is dropped, not run";

    bar.TargetOpenType(Castbar::OpenType::Teleport_Hint_Type);
    bar.BeginShowProgressBar(2000, 0, true, 0);
    // Leaves the frame in which the bar was opened, since a move in the opening frame may be let
    // through without ending it.
    Step();
    player.UpdateChangePos();  // no move: nothing
    EXPECT_TRUE(bar.bIsDoing());
    // The flag marks one move and is cleared when it is handled, so a single move cannot interrupt
    // a later bar as well.
    player.IsChangePos = true;
    player.UpdateChangePos();
    EXPECT_FALSE(player.IsChangePos);
    EXPECT_FALSE(bar.bIsDoing());
    plaf::GameObject::DestroyImmediate(player.GetGameObject());
}

TEST_F(CastbarTest, AMineHintIgnoresMovesAndAMapTeleportIsNotRestarted) {
    Castbar& bar = Open();
    bar.TargetOpenType(Castbar::OpenType::Mine_Hint_Type);
    // Leaves the opening frame first, so that the hint survives because of its type and not
    // because the move came too early.
    Step();
    bar.MoveInterupt(Frame());
    EXPECT_EQ(bar.TargetOpenType(), Castbar::OpenType::Mine_Hint_Type);
    // Clears the hint, so that the map teleport starts from a bar without an open type.
    bar.TargetOpenType(Castbar::OpenType::Open_None);

    const InstGUID map{0x55};
    EXPECT_TRUE(bar.ShowTeleportMap(map, 3000, 0));
    StepSeconds(1);
    // The clock does not move between the two readings, so they can be compared exactly. A restart
    // would put the time left back to the full 3 s.
    const float left = bar.CdTimeLeft();
    EXPECT_TRUE(bar.ShowTeleportMap(map, 3000, 0));
    EXPECT_EQ(bar.CdTimeLeft(), left) << "the running bar goes on";
    EXPECT_EQ(bar.TargetInstanceGuid(), map);
}

TEST_F(CastbarTest, TheInvertedBarStartsAtTheEndOfTheFrameAndEmptiesOnScaledTime) {
    Castbar& bar = Open();
    bar.BeginShowInvertBar(2000);
    EXPECT_FALSE(bar.bIsDoing()) << "not before the end of the calling frame";
    // At double speed 0.5 s of real time takes 1 s off the 2 s bar and leaves the slider at 0.5.
    // The next 0.51 s take off 1.02 s, which brings the bar past its end.
    plaf::Time::SetTimeScale(2);
    Step();
    EXPECT_TRUE(bar.bIsDoing());
    StepSeconds(0.5);  // 1 s of scaled time
    EXPECT_NEAR(bar._InvertSlider->Value(), 0.5f, 0.01f);
    StepSeconds(0.51);
    EXPECT_FALSE(bar.bIsDoing());
    // The time scale is global and would speed up the tests that follow.
    plaf::Time::SetTimeScale(1);
}

// A quest log entry whose finish the test sets.
class HintLog : public RuleQuestLog {
public:
    // Drives IsFinished and IsStatusProcessing together, so the entry is in exactly one of the two
    // states.
    bool finished = false;
    bool IsFake() const override { return false; }
    bool IsFinished() const override { return finished; }
    bool IsStatusProcessing() const override { return !finished; }
    bool IsStatusFailed() const override { return false; }
    QuestClass GetQuestClass() const override { return QuestClass{}; }
    QuestObjType VerifierType() const override { return QuestObjType{}; }
    uint32_t VerifierObjID() const override { return 0; }
    std::string QuestNotDone() const override { return ""; }
};

TEST_F(CastbarTest, AQuestHintWithItsItemEndsWhenItsQuestIsFinished) {
    HintLog log;
    // Only entry 7 is known; asking for 8 gives null, as for a quest the hero does not hold. The
    // function refers to the local log, so the port is cleared before the test ends.
    QuestNpcPort::Get().GetQuestLogByEntry = [&](uint32_t id) -> const RuleQuestLog* { return id == 7 ? &log : nullptr; };
    Castbar& bar = Open();
    bar.ShowQuest(true, 7);
    EXPECT_EQ(bar.TargetOpenType(), Castbar::OpenType::Quest_Hint_Type);
    EXPECT_EQ(bar.QuestHintLog(), &log);
    EXPECT_TRUE(bar._QuestSpell->ActiveSelf());
    // Without an item the finished quest leaves the hint in place.
    log.finished = true;
    StepSeconds(0.1);
    EXPECT_EQ(bar.TargetOpenType(), Castbar::OpenType::Quest_Hint_Type);

    ItemPrototype item;
    item.spellId = 40;
    bar.QuestHintItem(&item);
    // Set back to unfinished before the next step, so the first check with the item finds an open
    // quest and the hint has to stay.
    log.finished = false;
    StepSeconds(0.1);
    EXPECT_EQ(bar.TargetOpenType(), Castbar::OpenType::Quest_Hint_Type);
    log.finished = true;
    StepSeconds(0.1);
    EXPECT_EQ(bar.TargetOpenType(), Castbar::OpenType::Open_None);
    EXPECT_FALSE(bar._QuestSpell->ActiveSelf());
    EXPECT_FALSE(bar.bIsDoing());

    // A hint of a quest the hero does not hold ends at once once its item is held.
    bar.ShowQuest(true, 8);
    EXPECT_EQ(bar.QuestHintLog(), nullptr);
    // With no log entry there is no finish to wait for, so the first check after the item is set
    // ends the hint.
    bar.QuestHintItem(&item);
    StepSeconds(0.1);
    EXPECT_EQ(bar.TargetOpenType(), Castbar::OpenType::Open_None);
    QuestNpcPort::Get().Clear();
}

} // namespace
