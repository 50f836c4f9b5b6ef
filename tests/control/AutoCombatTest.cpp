// The auto combat's machine on fake real and server clocks: switching on through Pause, the
// map and safe-zone refusals, the pauses of player input and of a stand after a move, the
// leash, and the manual press with its restart.
#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <thread>

#include "app/AppGame.h"
#include "app/AppTime.h"
#include "app/MPEventArgs.h"
#include "combat/model/CoolDownMgr.h"
#include "combat/records/BuffDataInfo.h"
#include "combat/records/SpellPrototypeView.h"
#include "scene/MapState.h"
#include "control/AutoCombatFills.h"
#include "control/AutoCombatFixture.h"
#include "control/TargetingFixture.h"
#include "data/StringTextType.h"
#include "data/TextKey.h"
#include "data/rows/MapRows.h"
#include "features/guild/Team.h"
#include "features/items/ItemStorage.h"
#include "features/items/records/ItemRecordWriter.h"
#include "net/GameSession.h"
#include "net/PeerHarness.h"
#include "platform/NavMesh.h"
#include "world/PathMoveComponent.h"
#include "world/StaticObjectController.h"

namespace targettest {
namespace {

using V = plaf::Vector3;

// --- switching on and off ---

TEST_F(AutoCombat, StartPostsTheSwitchEventsEntersPauseThenFightsAnchoredAtTheHero) {
    // The anchor is read from the hero's position at the moment of the start, so the hero is
    // placed first and (4, 0, 2) is expected back from GetAutopos().
    Place(*me, {4, 0, 2});
    State().StartAutoCombat(0, 0, true, true);
    EXPECT_TRUE(AutoControl());
    EXPECT_EQ(State().autoCombatState, GameState::AutoCombat);
    ASSERT_TRUE(State().AutoCombatTargetInst);
    EXPECT_EQ(State().AutoCombatTargetInst->objType, 0u);
    EXPECT_EQ(State().GetAutopos(), (V{4, 0, 2}));
    // Started with 0, 0 there is no combat target. The second start below passes 3, 77 and the
    // same query turns true.
    EXPECT_FALSE(State().IsHaveCombattarget());
    // The posted events are read after a step. That is why each check of Events() in this test has
    // a Step() before it.
    Step();
    EXPECT_EQ(Events(), (std::vector<std::string>{"314", "300"}));

    // With the journal emptied here, the later list holds just what follows. A lone "301"
    // therefore proves two things: the second start posted no event, and of the two stops one did.
    journal.clear();
    Place(*me, {9, 0, 9});
    State().StartAutoCombat(3, 77, true, true);  // already on: the continuation at once, no event
    EXPECT_TRUE(State().IsHaveCombattarget());
    EXPECT_EQ(State().GetAutopos(), (V{9, 0, 9}));
    State().StopAutoCombat();
    State().StopAutoCombat();
    Step();
    EXPECT_EQ(Events(), (std::vector<std::string>{"301"})) << "a second stop posts nothing";
    EXPECT_EQ(State().autoCombatState, GameState::None);
    // A stop also resets the anchor to the origin, so the (9, 0, 9) of the last start does not
    // survive into the next one.
    EXPECT_EQ(State().GetAutopos(), V{});

    app->SetIsAutoControl(true);  // the switch alone: Pause through the auto-control setter
    EXPECT_EQ(State().autoCombatState, GameState::Pause);
}

// Runs each combination of map row, safe zone and earlier auto control through one start. A
// refusal has two forms: with auto control off the player gets a prompt, with auto control already
// on it is switched off silently.
TEST_F(AutoCombat, WhereTheMapOrTheSafeZoneForbidsItTheStartPromptsOrSwitchesOff) {
    MapSpecial noAuto;
    noAuto.allow_auto_combat = false;
    MapSpecial allowed;
    allowed.allow_auto_combat = true;
    // The field starts is the expected value of both AutoControl() and IsAutoCombat(). The prompt
    // has no column of its own, as it follows from starts and onBefore.
    struct Case {
        const MapSpecial* map;
        bool safeZone;
        bool onBefore;
        bool starts;
    } cases[] = {
        {nullptr, false, false, true},  // no special row: no rule against it
        {&allowed, false, false, true},
        {&noAuto, false, false, false},
        {&noAuto, false, true, false},
        {&allowed, true, false, false},
        {&allowed, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "map " << (c.map ? c.map->allow_auto_combat : -1) << " safe " << c.safeZone
                                        << " on " << c.onBefore);
        // The order of this reset matters. The stop clears the previous row, the setter then turns
        // auto control on where the row wants it, and since that setter also enters Pause, the
        // state is put back to None afterwards. The rows thus differ in auto control but not in
        // state.
        State().StopAutoCombat();
        if (c.onBefore) app->SetIsAutoControl(true);
        State().autoCombatState = GameState::None;
        Hero::Instance().SetS32Value(33, c.safeZone ? 8 : 0);
        // The state keeps a bare pointer to a row that is a local of this test.
        State().mapSpecial = c.map;
        prompts.clear();
        State().StartAutoCombat(0, 0, true, true);
        EXPECT_EQ(AutoControl(), c.starts);
        EXPECT_EQ(State().IsAutoCombat(), c.starts);
        // For example, noAuto with onBefore false gives starts false and a prompt. The same map
        // with onBefore true gives no prompt, and AutoControl() must have gone from true to false.
        const bool prompted = !c.starts && !c.onBefore;
        EXPECT_EQ(prompts, prompted ? std::vector<std::string>{"Auto combat is not allowed here."} : std::vector<std::string>{});
    }
    // Cleared before noAuto and allowed go out of scope, or the state would be left pointing at
    // dead objects.
    State().mapSpecial = nullptr;
}

// --- pauses and their resume ---

TEST_F(AutoCombat, PlayerInputPausesWithANewAnchorAndStandingStillResumesWithoutMovingIt) {
    State().StartAutoCombat(0, 0, true, true);
    CreatureController* wolf = Beast(1, kWolf, {0, 0, 40});
    ASSERT_TRUE(wolf);
    // Moved away from where auto combat started, so that the new anchor (5, 0, 5) can be told from
    // the old one.
    Place(*me, {5, 0, 5});
    // The run state is what holds the pause in the first Step() below. Without it the machine
    // would resume at once and the check for Pause would fail.
    me->GetAnimationComponent()->EnterState(STATE_ID::ACTION_STATE_RUN);
    State().LeaveAutoPlayState();
    EXPECT_EQ(State().autoCombatState, GameState::Pause);
    EXPECT_FALSE(State().IsAutoCombat());
    EXPECT_EQ(State().GetAutopos(), (V{5, 0, 5}));
    Step();
    EXPECT_EQ(State().autoCombatState, GameState::Pause) << "still running";

    me->GetAnimationComponent()->EnterState(STATE_ID::ACTION_STATE_IDLE);
    // The hero moves once more before the resume. Had the resume taken a fresh anchor,
    // GetAutopos() would give (6, 0, 6) instead of (5, 0, 5).
    Place(*me, {6, 0, 6});
    Step();
    EXPECT_EQ(State().autoCombatState, GameState::AutoCombat);
    EXPECT_TRUE(State().IsAutoCombat());
    EXPECT_EQ(State().GetAutopos(), (V{5, 0, 5})) << "the resume keeps the anchor";
    EXPECT_TRUE(AutoControl());

    State().StopAutoCombat();
    State().LeaveAutoPlayState();  // auto control off and not paused: a stop
    EXPECT_EQ(State().autoCombatState, GameState::None);
}

// Checks the decision LeaveAutoPlayState2() takes from four inputs. The fields are written
// directly, so rows can hold combinations such as auto control off with the state still
// AutoCombat.
TEST_F(AutoCombat, TheStandAfterAMoveFollowsItsTableRowByRow) {
    // Nothing leaves state and anchor alone, the two Pause outcomes differ in whether the anchor
    // moves to the hero, and Quiet ends in None with auto combat off but the old anchor kept.
    enum Outcome { Nothing, PauseNewAnchor, PauseKeepAnchor, Quiet };
    // With useSkill set, auto control on or a Pause state leads to a pause at a new anchor, other
    // running states go quiet, and None stays. Without it the target decides: AutoCombat with a
    // target is left alone, and Pause with a target stays paused at the old anchor, where the same
    // row without a target goes quiet.
    struct Case {
        bool useSkill;
        bool autoControl;
        GameState::AutoCombatState state;
        bool haveTarget;
        Outcome outcome;
    } cases[] = {
        {true, true, GameState::AutoCombat, false, PauseNewAnchor},
        {true, false, GameState::Pause, false, PauseNewAnchor},
        {true, false, GameState::AutoCombat, false, Quiet},
        {true, false, GameState::SitInMed, false, Quiet},
        {true, false, GameState::None, false, Nothing},
        {false, true, GameState::AutoCombat, false, PauseKeepAnchor},
        {false, true, GameState::AutoCombat, true, Nothing},  // a quest object's run goes on
        {false, false, GameState::Pause, false, Quiet},       // paused, then quiet
        {false, false, GameState::Pause, true, PauseKeepAnchor},
        {false, false, GameState::AutoCombat, false, Quiet},
        {false, false, GameState::AutoCombat, true, Nothing},
        {false, false, GameState::None, false, Nothing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "skill " << c.useSkill << " on " << c.autoControl << " state " << c.state
                                        << " target " << c.haveTarget);
        State().StopAutoCombat();
        if (c.autoControl) app->SetIsAutoControl(true);
        // Written after SetIsAutoControl(true), because that setter enters Pause by itself and
        // would overwrite the row's state.
        State().autoCombatState = c.state;
        // Auto combat has to count as on before the call even in the rows whose state is None,
        // since the outcome Nothing expects IsAutoCombat() to be true there too.
        State().AutoCombatTargetInst = QuestObjInst{};
        State().isUseSkill = c.useSkill;
        State().isHaveCombattarget = c.haveTarget;
        // The anchor (1, 0, 1) and the hero at (7, 0, 7) are kept apart so that the position read
        // afterwards shows which of the two was used.
        State().m_autoCombatPos = {1, 0, 1};
        Place(*me, {7, 0, 7});
        // An auto trigger is started in each row because the stand must end it whatever else the
        // row decides, including the outcome Nothing.
        State().StartAutoTrigger(2, 9, 100);
        State().LeaveAutoPlayState2();
        EXPECT_FALSE(State().IsAutoTrigger());
        switch (c.outcome) {
        case Nothing:
            EXPECT_EQ(State().autoCombatState, c.state);
            EXPECT_TRUE(State().IsAutoCombat());
            break;
        case PauseNewAnchor:
        case PauseKeepAnchor:
            EXPECT_EQ(State().autoCombatState, GameState::Pause);
            EXPECT_FALSE(State().IsAutoCombat());
            EXPECT_EQ(State().GetAutopos(), (c.outcome == PauseNewAnchor ? V{7, 0, 7} : V{1, 0, 1}));
            break;
        case Quiet:
            EXPECT_EQ(State().autoCombatState, GameState::None);
            EXPECT_FALSE(State().IsAutoCombat());
            EXPECT_EQ(State().GetAutopos(), (V{1, 0, 1}));
            break;
        }
        // Going quiet or pausing changes the state, not the switch: a row that began with auto
        // control on still has it on here.
        EXPECT_EQ(AutoControl(), c.autoControl) << "auto control stays";
    }
}

// --- the leash ---

TEST_F(AutoCombat, TheLeashIsComparedStrictlyAndASettingOffMeansNoLeash) {
    Ground();
    State().m_autoCombatSpells = {kA};
    struct Case {
        bool limit;
        float distance;
        V heroAt;
        bool walksBack;
    } cases[] = {
        {true, 10, {11, 0, 1}, false},  // exactly at the leash
        {true, 10, {11.5f, 0, 1}, true},
        {false, 10, {90, 0, 1}, false},
    };
    // The hero leaves the anchor (1, 0, 1) along x, so the distance is x minus 1. At 11 it is 10,
    // which is not more than the leash of 10; at 11.5 it is 10.5 and the hero walks back; at 90 it
    // is 89, but the limit is off.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "limit " << c.limit << " at " << c.heroAt.x);
        State().StopAutoCombat();
        // The second row starts a walk back. Both its pending action and the path movement are
        // ended here, or IsAutoWay() could still be true in the third row and fail it.
        State().ClearMoveToAction();
        Hero::Instance().GetPathMoveComponent().StopMove4Control();
        setting->m_LimitAutoCombatDistance_save = c.limit;
        setting->m_AutoCombatDistance_save = c.distance;
        Place(*me, {1, 0, 1});
        // Started at (1, 0, 1) and moved out afterwards, because a start takes the hero's current
        // place as the anchor. The other order would give a distance of 0.
        State().StartAutoCombat(0, 0, true, true);
        Place(*me, c.heroAt);
        me->UpdateCombat();
        EXPECT_EQ(State().IsAutoWay(), c.walksBack);
        if (c.walksBack && State().MoveToAction) {
            EXPECT_EQ(State().MoveToAction->questNavData.tgtPos, (V{1, 0, 1}));
        }
    }
}

// --- the manual press ---

TEST_F(AutoCombat, APressWithAutoControlOnCastsAtTheNextStepAndRestartsInTheSecondServerSecond) {
    const SpellPrototype* strike = SpellMgr::Instance().GetSpellPrototype(kA);
    CreatureController* wolf = Beast(1, kWolf, {0, 0, 2});
    ASSERT_TRUE(strike && wolf);
    RecordCasts();
    State().StartAutoCombat(0, 0, true, true);
    me->SelectedTarget(wolf, true, false);
    // Lets the start's own events come through before the journal is emptied, so that "301" stands
    // alone after the press.
    Step();
    journal.clear();
    // Auto combat may already have cast in the step above, so the press is measured as one cast
    // more than this count and not as an absolute number.
    const size_t castsBefore = Casts().size();

    // Now() counts whole server seconds and the press can fall anywhere within one. The restart is
    // therefore due more than one and at most two seconds later.
    const int64_t pressed = Now();
    State().UseSkillAutoCombat();
    ASSERT_TRUE(State().ManualPressSpell(strike));
    EXPECT_FALSE(AutoControl());
    EXPECT_TRUE(State().mIsPressSpell);
    Step();
    EXPECT_EQ(Events(), (std::vector<std::string>{"301"}));
    const std::vector<nlohmann::json> casts = Casts();
    ASSERT_EQ(casts.size(), castsBefore + 1) << "cast at the next step";
    EXPECT_EQ(casts.back().value("spell_id", 0u), kA);
    EXPECT_EQ(casts.back().value("target", uint64_t{0}), G(wolf).value);
    EXPECT_EQ(State().m_nextSpellProto, nullptr);

    // Moved after the cast so that the restart shows its own anchor, (3, 0, 3), and not the place
    // of the first start.
    Place(*me, {3, 0, 3});
    for (;;) {
        Step(0.25);
        // Leaves the loop before the quiet check, as the restart belongs to this very step. If the
        // press came at second 100, the steps reading 100 and 101 must find auto control off, and
        // the first one reading 102 must find it on.
        if (Now() >= pressed + 2) break;
        EXPECT_FALSE(AutoControl()) << "quiet up to the second after the press";
    }
    EXPECT_TRUE(AutoControl()) << "restarted in the second server second";
    EXPECT_EQ(State().autoCombatState, GameState::AutoCombat);
    EXPECT_EQ(State().GetAutopos(), (V{3, 0, 3}));
    EXPECT_FALSE(State().isUseSkill);
    Step();
    const std::vector<std::string> events = Events();
    // Compares the last two entries only: the restart posts the same pair as a first start, and
    // whatever came earlier in the journal is left out of it.
    EXPECT_EQ(std::vector<std::string>(events.end() - 2, events.end()), (std::vector<std::string>{"314", "300"}));
}

// Follows a press that cannot cast where the hero stands. The walk goes on after the pending spell
// is dropped, so the two are checked separately.
TEST_F(AutoCombat, APressOutOfRangeWalksAndTheQuietStepDropsTheSpellAndAPressIsRefusedInASafeZone) {
    Ground();
    const SpellPrototype* strike = SpellMgr::Instance().GetSpellPrototype(kA);
    CreatureController* wolf = Beast(1, kWolf, {0, 0, 30});
    ASSERT_TRUE(strike && wolf);
    RecordCasts();
    State().StartAutoCombat(0, 0, true, true);
    me->SelectedTarget(wolf, true, false);
    State().UseSkillAutoCombat();
    ASSERT_TRUE(State().ManualPressSpell(strike));
    Step();
    EXPECT_TRUE(Casts().empty());
    EXPECT_TRUE(State().IsAutoWay()) << "walking to the wolf";
    EXPECT_EQ(State().m_nextSpellProto, nullptr) << "dropped by the same frame's quiet step";

    // The press below returns false but is not without effect. It first stops the walk begun above
    // and then refuses, which is why IsAutoWay() is checked again.
    Hero::Instance().SetS32Value(33, 8);
    EXPECT_FALSE(State().ManualPressSpell(strike));
    EXPECT_FALSE(State().IsAutoWay()) << "the walk was stopped before the refusal";
}

// Takes the animation component away, so that nothing about the hero's animation can be the reason
// for a refused press. The two remaining blocks are then set and lifted one at a time.
TEST_F(AutoCombat, AHeroWithoutAnimationsIsHeldBackOnlyByItsCastFlagAndTheMapsForegroundCast) {
    const SpellPrototype* strike = SpellMgr::Instance().GetSpellPrototype(kA);
    CreatureController* wolf = Beast(1, kWolf, {0, 0, 2});
    ASSERT_TRUE(strike && wolf);
    RecordCasts();
    // Removed at once and not at the end of the frame, so the assertion below and the presses
    // after it already see a hero without the component.
    plaf::GameObject::DestroyImmediate(me->GetAnimationComponent());
    ASSERT_EQ(me->GetAnimationComponent(), nullptr);
    me->SelectedTarget(wolf, true, false);

    Hero::Instance().SetIsCastSpell(true, kA, 1);
    EXPECT_FALSE(State().ManualPressSpell(strike)) << "its own cast runs";
    // Lifted before the next block is set, so each refusal has a single cause.
    Hero::Instance().SetIsCastSpell(false, 0, 1);
    MapState::Instance().SetFgSpellSNCasting(40);
    EXPECT_FALSE(State().ManualPressSpell(strike)) << "a foreground cast waits for its answer";
    // Zero lifts the block. The same press that was just refused now succeeds, which shows that
    // this value alone was holding it back.
    MapState::Instance().SetFgSpellSNCasting(0);

    ASSERT_TRUE(State().ManualPressSpell(strike));
    Step();
    const std::vector<nlohmann::json> casts = Casts();
    // Auto combat was not started in this test, so the count can be exact: the one cast comes from
    // the press.
    ASSERT_EQ(casts.size(), 1u) << "cast at the next step";
    EXPECT_EQ(casts.back().value("spell_id", 0u), kA);
    EXPECT_EQ(casts.back().value("target", uint64_t{0}), G(wolf).value);
}

} // namespace
} // namespace targettest
