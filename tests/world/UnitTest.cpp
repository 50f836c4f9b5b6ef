// A unit's typed reads, speeds, reasons and aura tests, casting timer and movement steps.
#include <gtest/gtest.h>

#include <memory>

#include "app/AppModule.h"
#include "app/AppWorldHooks.h"
#include "app/AppTime.h"
#include "combat/records/FakeSpells.h"
#include "platform/Clock.h"
#include "platform/FrameDriver.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "world/WorldModule.h"
#include "world/UnitTestSupport.h"

namespace unittest {

using OT = ObjectDef::OBJECT_TYPE;
using UP = ObjectDef::UNIT_PROPERTIES;
using AS = ObjectDef::AURA_STATE;
using unittest::FakeAnimation;
using unittest::HookRecorder;

namespace {

constexpr uint32_t Cell(UP p) { return static_cast<uint32_t>(p); }

// Runs the unit's per-frame update with the frame's real step, as its controller does.
class UnitDriver : public plaf::Component {
public:
    // Must be set before the first driver step, as OnFrame follows it without a check; the unit
    // has to outlive the steps.
    Unit* unit = nullptr;

protected:
    void OnFrame() override { unit->Update(plaf::Time::UnscaledDeltaTime()); }
};

// A path component that turns and moves for fixed times, and a smooth component in its sync
// mode, so the steps' sharing of the frame's time shows.
class TimedPath : public PathMoveComponent {
public:
    using PathMoveComponent::PathMoveComponent;
    bool IsMoving() const override { return true; }
    // Like the other steps, this returns the time left over. Turn takes 0.01, move 0.02 and the
    // smooth sync 0.03, so only the full chain leaves 0.04 of 0.1.
    float UpdateTurn(float time) override { return time - 0.01f; }
    float UpdateMove(float time) override { return time - 0.02f; }
};
class Animating : public AnimMoveComponent {
public:
    using AnimMoveComponent::AnimMoveComponent;
    // Claims an animated move at all times, which makes UpdateTurnAndMoveState leave the animation
    // alone.
    bool IsAniming() const override { return true; }
};
class SyncingSmooth : public SmoothMoveComponent {
public:
    using SmoothMoveComponent::SmoothMoveComponent;
    bool IsSyncMove4NetMode() const override { return true; }
    float UpdateMove4Sync(float time) override { return time - 0.03f; }
};

} // namespace

TEST(Unit, SpeedRules) {
    struct Case {
        // k is inc + buffInc - slow. Above 0 the base is multiplied by 1 + k: 6 x 1.5 = 9. Below 0
        // it is divided by 1 - k: with slow 1, 6 / 2 = 3, and with inc -0.5, 6 / 1.5 = 4. Dividing
        // keeps a strong slow from driving the speed to 0 or below. A strict speed of 0 counts as
        // not set.
        float strict, base, inc, buffInc, slow, want;
    } cases[] = {
        {4, 6, 0.5f, 0.5f, 1, 4},  // the strict speed wins over everything
        {0, 6, 0.5f, 0, 0, 9},     // k > 0 multiplies
        {0, 6, 0.25f, 0.25f, 0, 9},
        {0, 6, 0, 0, 1, 3},        // k < 0 divides
        {0, 6, -0.5f, 0, 0, 4},
        {0, 6, 0.5f, 0, 0.5f, 6},  // k = 0 leaves the base
        {0, 6, 0, 0, 0, 6},
    };
    for (const Case& c : cases) {
        Unit unit(OT::TYPE_CREATURE);
        unit.SetF32Value(Cell(UP::UNIT_FLOAT_MOVE_SPEED_STRICT), c.strict);
        unit.SetF32Value(Cell(UP::UNIT_FLOAT_MOVE_SPEED), c.base);
        unit.SetF32Value(Cell(UP::UNIT_FLOAT_MOVE_SPEED_INC), c.inc);
        unit.SetF32Value(Cell(UP::UNIT_FLOAT_MOVE_SPEED_BUFF_INC), c.buffInc);
        unit.SetF32Value(Cell(UP::UNIT_FLOAT_SLOW_SPEED_BUFF_DEC), c.slow);
        EXPECT_FLOAT_EQ(unit.GetMoveSpeed(), c.want) << c.strict << " " << c.base << " " << c.inc << " " << c.slow;
    }

    struct TurnCase {
        // The same rule on the turning cells, with the slow cell shared with movement: 2 x (1 + 1)
        // = 4, 2 / (1 + 1) = 1, and 1 - 1 = 0 leaves 2.
        float base, inc, buffInc, slow, want;
    } turns[] = {{2, 1, 0, 0, 4}, {2, 0.5f, 0.5f, 0, 4}, {2, 0, 0, 1, 1}, {2, 0, 0, 0, 2}, {2, 1, 0, 1, 2}};
    for (const TurnCase& c : turns) {
        Unit unit(OT::TYPE_CREATURE);
        unit.SetF32Value(Cell(UP::UNIT_FLOAT_MOVE_SPEED_STRICT), 7);  // no strict override for turning
        unit.SetF32Value(Cell(UP::UNIT_FLOAT_TURN_SPEED), c.base);
        unit.SetF32Value(Cell(UP::UNIT_FLOAT_TURN_SPEED_INC), c.inc);
        unit.SetF32Value(Cell(UP::UNIT_FLOAT_TURN_SPEED_BUFF_INC), c.buffInc);
        unit.SetF32Value(Cell(UP::UNIT_FLOAT_SLOW_SPEED_BUFF_DEC), c.slow);
        EXPECT_FLOAT_EQ(unit.GetTurnSpeed(), c.want) << c.base << " " << c.inc << " " << c.slow;
    }

    Unit unit(OT::TYPE_CREATURE);
    unit.SetF32Value(Cell(UP::UNIT_FLOAT_ATTACK_SPEED_INC), 0.25f);
    unit.SetF32Value(Cell(UP::UNIT_FLOAT_ATTACK_SPEED_BUFF_INC), 0.5f);
    EXPECT_FLOAT_EQ(unit.GetAttackSpeed(), 0.75f);
}

TEST(Unit, AuraFlagsStopMovementControlAndItemUse) {
    struct Case {
        int32_t flags;
        // The three answers nest: what stops item use also stops control, and what stops control
        // also stops movement. ROOT stops only movement, while INJURED, PALSY and CHAOS leave
        // items usable. With several bits, one that blocks is enough: 64 | 128 gives PALSY's
        // answer on top of ROOT's.
        bool move, control, useItem;
    } cases[] = {
        {0, false, false, false},
        {64, true, false, false},     // ROOT
        {4, false, false, false},     // INVINCIBLE
        {8, false, false, false},     // INVISIBLE
        {2, true, true, true},        // WAIT_PLAY
        {16, true, true, false},      // INJURED
        {32, true, true, true},       // DIZZY
        {128, true, true, false},     // PALSY
        {256, true, true, true},      // FREEZE
        {512, true, true, false},     // CHAOS
        {1024, true, true, true},     // REPEL
        {4096, true, true, true},     // FLOAT
        {8192, false, false, false},  // CRIPPLE
        {64 | 4, true, false, false},
        {64 | 128, true, true, false},
        {262144 | 8192, false, false, false},
    };
    for (const Case& c : cases) {
        Unit unit(OT::TYPE_CREATURE);
        unit.SetS32Value(Cell(UP::UNIT_FIELD_AURA_FLAGS), c.flags);
        EXPECT_EQ(unit.IsOutOfMove(), c.move) << c.flags;
        EXPECT_EQ(unit.IsOutOfControl(), c.control) << c.flags;
        EXPECT_EQ(unit.IsOutOfUseItem(), c.useItem) << c.flags;
        EXPECT_EQ(Unit::IsOutOfUseItem(static_cast<uint32_t>(c.flags)), c.useItem) << c.flags;
    }
}

TEST(Unit, AuraStatesAreFlagBits) {
    struct Case {
        int32_t flags;
        // The state is a bit's position, not its value: 64 is 1 << 6, so ROOT is position 6, and
        // 38 hits the same bit because 38 - 32 = 6. NONE is position 0, an ordinary bit that flag
        // 1 sets, and not a test for empty flags.
        AS state;
        bool set;
    } cases[] = {
        {64, AS::AURA_STATE_ROOT, true},
        {64, AS::AURA_STATE_PALSY, false},
        {2 | 64, AS::AURA_STATE_WAIT_PLAY, true},
        {2 | 64, AS::AURA_STATE_ROOT, true},
        {2 | 64, AS::AURA_STATE_DIZZY, false},
        {262144, AS::AURA_STATE_QUICK_RUN, true},
        {1, AS::AURA_STATE_NONE, true},
        {0, AS::AURA_STATE_NONE, false},
        {64, static_cast<AS>(38), true},  // the state counts modulo 32
    };
    for (const Case& c : cases) {
        Unit unit(OT::TYPE_CREATURE);
        unit.SetS32Value(Cell(UP::UNIT_FIELD_AURA_FLAGS), c.flags);
        EXPECT_EQ(unit.HasAuraState(c.state), c.set) << c.flags << " " << static_cast<int>(c.state);
    }
}

TEST(Unit, NavigationAreaMask) {
    struct Case {
        uint16_t map;
        int32_t ignored, own;
        // Each want is the complement of (map & ~ignored) | own, cut to 16 bits before the
        // complement. In the fifth row 0x00F0 & ~0x0030 is 0x00C0, with own 0x00C1, and the
        // complement is 0xFFFFFF3E. The upper 16 bits therefore stay set in every row.
        uint32_t want;
    } cases[] = {
        {0, 0, 0, 0xFFFFFFFFu},
        {0x000F, 0, 0, 0xFFFFFFF0u},       // the map blocks
        {0x000F, 0x0003, 0, 0xFFFFFFF3u},  // ... unless the unit ignores it
        {0, 0, 0x0100, 0xFFFFFEFFu},       // the unit blocks by itself
        {0x00F0, 0x0030, 0x0001, 0xFFFFFF3Eu},
        {0xFFFF, 0xFFFF, 0, 0xFFFFFFFFu},
        {0, 0x10000, 0x10001, 0xFFFFFFFEu},  // only the low 16 bits of the cells count
    };
    HookRecorder hooks;
    for (const Case& c : cases) {
        hooks.mapNavFlags = c.map;
        Unit unit(OT::TYPE_CREATURE);
        unit.SetS32Value(Cell(UP::UNIT_FIELD_NAV_INGORE_PHYSICS_FLAGS), c.ignored);
        unit.SetS32Value(Cell(UP::UNIT_FIELD_NAV_PHYSICS_FLAGS), c.own);
        EXPECT_EQ(unit.NavAreaMask(), c.want) << c.map << " " << c.ignored << " " << c.own;
    }
    WorldModule::Uninstall();  // no map: its flags count as 0
    Unit unit(OT::TYPE_CREATURE);
    EXPECT_EQ(unit.NavAreaMask(), 0xFFFFFFFFu);
}

TEST(Unit, ReasonSetsAndInit) {
    Unit unit(OT::TYPE_CREATURE);
    // Movement and control keep separate reason sets; with the aura cell untouched, these sets
    // alone decide the answers.
    unit.AddCantMoveFlag(Unit::Teleporting);
    EXPECT_TRUE(unit.IsOutOfMove());
    EXPECT_FALSE(unit.IsOutOfControl());
    // 64 + n names the same reason as n, which is why removing the plain number clears it.
    unit.AddCantControlFlag(64 + Unit::BloodyCastleAni);  // modulo 64
    EXPECT_TRUE(unit.IsOutOfControl());
    unit.RemoveCantControlFlag(Unit::BloodyCastleAni);
    EXPECT_FALSE(unit.IsOutOfControl());
    unit.AddCantControlFlag(Unit::IsDuration);
    // Both sets hold a reason at this point, Teleporting and IsDuration, so Init has to empty the
    // two of them.
    unit.Init();
    EXPECT_FALSE(unit.IsOutOfMove());
    EXPECT_FALSE(unit.IsOutOfControl());
    unit.AddCantMoveFlag(Unit::RefineTowerAni);
    unit.RemoveCantMoveFlag(Unit::RefineTowerAni);
    EXPECT_FALSE(unit.IsOutOfMove());
}

TEST(Unit, TypedReadsOfTheCells) {
    using U64 = ObjectDef::UNIT64_PROPERTIES;
    Unit unit(OT::TYPE_PLAYER);
    unit.SetS32Value(Cell(UP::UNIT_FIELD_LEVEL), 57);
    unit.SetS32Value(Cell(UP::UNIT_FIELD_CAMP_TYPE), 2);
    unit.SetS32Value(Cell(UP::UNIT_FIELD_MOVE_MODE), 1);
    unit.SetS32Value(Cell(UP::UNIT_FIELD_TEAM_SIDE), -1);
    unit.SetS32Value(2, 0x10001);  // LOBJ_FIELD_UINAME_FLAGS: HIDE | INCLUDE_MASTER
    // Cells 3 to 10 get 300 to 1000, a different value each, so a getter that read its neighbour's
    // cell would show: HP is cell 3, its maximum cell 4, and so on in pairs.
    for (uint32_t i = 3; i <= 10; ++i) unit.SetS64Value(i, 100 * i);
    unit.SetS64Value(13, 5000);  // PLAYER64_FIELD_EXP
    unit.SetS64Value(14, 9000);
    EXPECT_EQ(unit.Level(), 57);
    EXPECT_EQ(unit.CampType(), CharCampType::Barnett);
    EXPECT_EQ(unit.GetMoveMode(), MoveMode::MoveByWalk);
    EXPECT_EQ(unit.GetTeamSide(), ArenaTeamSide::teamInvalid);
    EXPECT_EQ(unit.GetUINameMask(), 0x10001u);
    EXPECT_TRUE(unit.IsUINameMaskSet(1));
    EXPECT_TRUE(unit.IsUINameMaskSet(0x10001));
    EXPECT_FALSE(unit.IsUINameMaskSet(0x20000));
    EXPECT_EQ(unit.HP(), 300);
    EXPECT_EQ(unit.MaxHP(), 400);
    EXPECT_EQ(unit.MP(), 500);
    EXPECT_EQ(unit.MaxMP(), 600);
    EXPECT_EQ(unit.AG(), 700);
    EXPECT_EQ(unit.MaxAG(), 800);
    EXPECT_EQ(unit.SD(), 900);
    EXPECT_EQ(unit.MaxSD(), 1000);
    EXPECT_FLOAT_EQ(unit.HpPerc(), 0.75f);
    EXPECT_EQ(unit.Exp(), 5000);
    EXPECT_EQ(unit.UplevelExp(), 9000);
    EXPECT_EQ(unit.GetEntry(), 0u);  // no prototype
    EXPECT_EQ(unit.GetProto(), nullptr);

    for (int64_t max : {int64_t{0}, int64_t{-5}}) {
        // HP is still 300 here, so the 0 comes from the check of the maximum, which avoids a
        // division by 0 and a negative share.
        unit.SetS64Value(static_cast<uint32_t>(U64::UNIT64_FIELD_HP_MAX), max);
        EXPECT_EQ(unit.HpPerc(), 0.0f) << max;
    }

    Unit creature(OT::TYPE_CREATURE);
    EXPECT_EQ(creature.Exp(), 0);  // a client-only cell for other units
    EXPECT_FALSE(creature.IsDead());
    EXPECT_FALSE(creature.IsInCombat());
    creature.SetIsInCombat(true);
    EXPECT_TRUE(creature.IsInCombat());
    creature.m_masterName = "Kai";
    EXPECT_EQ(creature.MasterName(), "Kai");
    creature.SetSitSpellInstGuid(11);
    creature.SetRunStateSpellInstGuid(12);
    EXPECT_EQ(creature.SitSpellInstGuid(), 11u);
    EXPECT_EQ(creature.RunStateSpellInstGuid(), 12u);
}

TEST(Unit, CastingLastsTheReleaseTimeOverTheSpeed) {
    plaf::FakeClockScope clock;
    plaf::FrameDriver driver;
    combattest::FakeSpells spells;
    spells.Spell(10).releaseTime = 1500;
    spells.Spell(11).releaseTime = 0;
    spells.Spell(12);  // a first level without cast information
    Unit unit(OT::TYPE_CREATURE);
    auto* runner = plaf::GameObject::Create("unit")->AddComponent<UnitDriver>();
    runner->unit = &unit;

    // The third argument is the speed: 1500 ms / 2 = 750 ms, held in SpellGoTime as 0.75 seconds.
    // With steps of 0.1 the cast still runs at 0.7 and has ended at 0.8.
    unit.SetIsCastSpell(true, 10, 2);
    EXPECT_TRUE(unit.IsCastSpell());
    EXPECT_FLOAT_EQ(unit.SpellGoTime(), 0.75f);
    unit.SetIsCastSpell(true, 99, 1);  // already casting: nothing changes
    EXPECT_EQ(unit.CurrentSpellId(), 10u);
    EXPECT_FLOAT_EQ(unit.SpellGoTime(), 0.75f);
    for (int i = 0; i < 7; ++i) driver.Step(0.1);
    EXPECT_TRUE(unit.IsCastSpell());  // 0.7 s
    driver.Step(0.1);
    EXPECT_FALSE(unit.IsCastSpell());  // 0.8 s
    EXPECT_EQ(unit.SpellGoTime(), 0.0f);

    // The cast ends inside the call without an update, yet the id is recorded, so CurrentSpellId
    // does not tell whether a cast is running.
    unit.SetIsCastSpell(true, 11, 1);  // a release time of 0 ends at once
    EXPECT_FALSE(unit.IsCastSpell());
    EXPECT_EQ(unit.CurrentSpellId(), 11u);

    unit.SetIsCastSpell(true, 12, 1);  // no release time: the cast ends at the next update
    EXPECT_TRUE(unit.IsCastSpell());
    driver.Step(0.1);
    EXPECT_FALSE(unit.IsCastSpell());

    unit.SetIsCastSpell(true, 404, 1);  // a spell without a prototype
    EXPECT_TRUE(unit.IsCastSpell());
    // Stopping stores the id it is given as well, here 405 over 404.
    unit.SetIsCastSpell(false, 405, 1);
    EXPECT_FALSE(unit.IsCastSpell());
    EXPECT_EQ(unit.CurrentSpellId(), 405u);
}

TEST(Unit, TurnAndMoveShareTheFramesMoveTime) {
    HookRecorder hooks;
    // This is shared static state from which the units take the frame's step, so the test puts 0
    // back at its end.
    AppTime::deltaTime = 0.1f;
    {
        Unit plain(OT::TYPE_CREATURE);  // the plain components consume nothing
        EXPECT_FALSE(plain.IsPathMoveMovingOrTurning());
        EXPECT_FLOAT_EQ(plain.UpdateTurnAndMove(), 0.1f);
        EXPECT_TRUE(plain.IsMoveDirty());
        // Cleared so that the next checks show a blocked unit returning 0 without marking itself
        // dirty.
        plain.SetMoveDirty(false);
        plain.AddCantMoveFlag(Unit::Teleporting);
        EXPECT_EQ(plain.UpdateTurnAndMove(), 0.0f);
        EXPECT_FALSE(plain.IsMoveDirty());
        // Teleporting is still set: the animated move and the smooth stop mark the unit dirty even
        // while turn and move are blocked.
        plain.UpdateAnimMove();
        EXPECT_TRUE(plain.IsMoveDirty());
        plain.SetMoveDirty(false);
        plain.UpdateSmoothMove4Stop();
        EXPECT_TRUE(plain.IsMoveDirty());
    }
    // Set before the unit below is made, so that it gets these components; the plain unit above
    // was made without them.
    WorldHooks::Get().MakePathMoveComponent = [](Unit& u) { return std::make_unique<TimedPath>(u); };
    WorldHooks::Get().MakeSmoothMoveComponent = [](Unit& u) { return std::make_unique<SyncingSmooth>(u); };
    Unit unit(OT::TYPE_CREATURE);
    EXPECT_NE(dynamic_cast<TimedPath*>(&unit.GetPathMoveComponent()), nullptr);
    EXPECT_TRUE(unit.IsPathMoveMovingOrTurning());
    EXPECT_NEAR(unit.UpdateTurnAndMove(), 0.1f - 0.03f - 0.01f - 0.02f, 1e-6);
    // An aura block gives 0 like a reason does, not the unspent 0.1.
    unit.SetS32Value(Cell(UP::UNIT_FIELD_AURA_FLAGS), 64);  // rooted
    EXPECT_EQ(unit.UpdateTurnAndMove(), 0.0f);
    AppTime::deltaTime = 0;
}

TEST(Unit, MoveStateEntersRunAndIdle) {
    HookRecorder hooks;
    WorldHooks::Get().MakePathMoveComponent = [](Unit& u) { return std::make_unique<TimedPath>(u); };
    Unit moving(OT::TYPE_CREATURE);
    FakeAnimation anim;
    moving.UpdateTurnAndMoveState(anim);
    moving.UpdateTurnAndMoveState(anim);  // already running: entered once
    EXPECT_EQ(anim.entered, (std::vector<STATE_ID>{STATE_ID::ACTION_STATE_RUN}));
    EXPECT_TRUE(moving.IsPathMoveStateRuning());

    // The path factory is still the moving one, so this unit has both a path move and an animated
    // move; the animated one must win, or RUN would be entered.
    WorldHooks::Get().MakeAnimMoveComponent = [](Unit& u) { return std::make_unique<Animating>(u); };
    Unit knockedBack(OT::TYPE_CREATURE);
    FakeAnimation still;
    knockedBack.UpdateTurnAndMoveState(still);  // an animated move owns the animation
    EXPECT_TRUE(still.entered.empty());
    EXPECT_FALSE(knockedBack.IsPathMoveStateRuning());
    WorldHooks::Get().MakeAnimMoveComponent = nullptr;

    // Back to the plain path component, which does not move, so the next unit counts as standing.
    WorldHooks::Get().MakePathMoveComponent = nullptr;
    Unit standing(OT::TYPE_PLAYER);
    standing.SetGuid(ObjGUID::MakeGuid(1, 10, 5));
    FakeAnimation running;
    running.state = STATE_ID::ACTION_STATE_RUN;
    standing.UpdateTurnAndMoveState(running);
    EXPECT_EQ(running.entered, (std::vector<STATE_ID>{STATE_ID::ACTION_STATE_IDLE}));
    EXPECT_FALSE(standing.IsPathMoveStateRuning());
    EXPECT_EQ(hooks.leaveAutoPlay, 0);  // not the local player

    // This is the standing unit's own guid, which makes it the local player from now on; hence
    // leaveAutoPlay goes from 0 to 1, although the animation stays as it is.
    AppWorldHooks::Get().HeroGuid = [] { return ObjGUID::MakeGuid(1, 10, 5); };
    FakeAnimation dead;
    dead.state = STATE_ID::ACTION_STATE_DEAD;
    standing.UpdateTurnAndMoveState(dead);
    EXPECT_TRUE(dead.entered.empty());  // not a run state: stays
    EXPECT_EQ(hooks.leaveAutoPlay, 1);
    AppModule::Uninstall();
}

TEST(Unit, AnimStateRunsForTheRushSpellsOnly) {
    HookRecorder hooks;
    combattest::FakeSpells spells;
    Unit unit(OT::TYPE_CREATURE);
    FakeAnimation anim;
    unit.UpdateAnimState(anim);  // no cast yet
    EXPECT_TRUE(anim.entered.empty());
    for (uint32_t spell : {3001u, 1206u}) {
        unit.SetIsCastSpell(true, spell, 1);
        // UpdateAnimState goes by the current spell id, which outlives the cast. Without this stop
        // the next start would be ignored as already casting, and the id would stay at the first
        // spell.
        unit.SetIsCastSpell(false, spell, 1);
        // Back to a state that is not running, so each spell has to enter RUN itself.
        anim.state = STATE_ID::ACTION_STATE_IDLE;
        anim.entered.clear();
        unit.UpdateAnimState(anim);
        unit.UpdateAnimState(anim);  // in the run state now
        EXPECT_EQ(anim.entered, (std::vector<STATE_ID>{STATE_ID::ACTION_STATE_RUN})) << spell;
    }
    anim.runStatesCount = false;  // in the run state, which does not count as one: entered again
    anim.entered.clear();
    unit.UpdateAnimState(anim);
    EXPECT_EQ(anim.entered.size(), 1u);
    // Accepted because the last cast was stopped; 3002 replaces 1206 as the current id, and no run
    // follows.
    unit.SetIsCastSpell(true, 3002, 1);
    anim.entered.clear();
    anim.state = STATE_ID::ACTION_STATE_IDLE;
    unit.UpdateAnimState(anim);
    EXPECT_TRUE(anim.entered.empty());
}

} // namespace unittest
