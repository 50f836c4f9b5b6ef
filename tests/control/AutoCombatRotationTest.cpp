// The auto combat's fights on fake real and server clocks: the walk into spell range, the
// attacked state, the rotation with its rules and the target by spell type.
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
#include "data/rows/SpellRows.h"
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

// --- the walk into range ---

TEST_F(AutoCombat, OutOfCastRangeTheHeroWalksToTheBestDistanceLessAFifthNeverBelowZero) {
    // The wolf stands 30 units off, beyond the reach of both spells (10 and 0.2), so each round
    // has to begin with a walk.
    Ground();
    CreatureController* wolf = Beast(1, kWolf, {0, 0, 30});
    ASSERT_TRUE(wolf);
    RecordCasts();
    // The fifth is 0.2 units, not a share: kFar's best distance is 5 and 5 - 0.2 gives 4.8;
    // kNear's is 0.1, and 0.1 - 0.2 would be negative, so it becomes 0.
    for (auto [spell, keep] : {std::pair{kFar, 4.8f}, std::pair{kNear, 0.0f}}) {
        SCOPED_TRACE(spell);
        // The walk of the round before is cleared completely, so that the MoveToAction checked
        // below can only come from this round.
        State().StopAutoCombat();
        State().ClearMoveToAction();
        Hero::Instance().GetPathMoveComponent().StopMove4Control();
        State().m_autoCombatSpells = {spell};
        State().StartAutoCombat(0, 0, true, true);
        me->UpdateCombat();
        // Goes on to the next spell instead of reading through a null MoveToAction.
        if (!State().MoveToAction) {
            ADD_FAILURE() << "no walk";
            continue;
        }
        EXPECT_NEAR(State().MoveToAction->questNavData.keepDist, keep, 1e-4);
        EXPECT_EQ(State().MoveToAction->questNavData.tgtPos, (V{0, 0, 30}));
        EXPECT_EQ(State().m_autoCombatTargetGuid, G(wolf));
        // Out of range the hero only walks; nothing is cast on the way.
        EXPECT_TRUE(Casts().empty());
    }
    // Without ground the walk cannot start: the target is cleared for the next frame's choice.
    plaf::NavMesh::SetCurrent(nullptr);
    State().StopAutoCombat();
    State().ClearMoveToAction();
    Hero::Instance().GetPathMoveComponent().StopMove4Control();
    State().StartAutoCombat(0, 0, true, true);
    me->UpdateCombat();
    EXPECT_FALSE(State().IsAutoWay());
    EXPECT_EQ(State().m_autoCombatTargetGuid, ObjGUID::ObjGUID_NULL);
}

TEST_F(AutoCombat, APlayerStruckInPeaceModeIsTheTargetForFiveServerSecondsAndStaticObjectsWait) {
    // The wolf is nearer than the rival and the secret place is one unit away, so both would draw
    // the hero if the attacked state did not come first.
    PlayerController* rival = Rival(2, {0, 0, 2});
    CreatureController* wolf = Beast(1, kWolf, {0, 0, 1});
    StaticObjectController* secret = StaticObject(9, {1, 0, 0}, kSecret);
    ASSERT_TRUE(rival && wolf && secret);
    Hero::Instance().SetS32Value(34, 1);  // peace
    State().m_autoCombatSpells = {kA};
    State().StartAutoCombat(0, 0, true, true);
    State().SetAttackplayer(rival);
    // Whole server seconds, read right after the mark. The rival is still expected during second
    // marked + 5, and the loop ends at the first step beyond it, before the checks that no longer
    // hold.
    const int64_t marked = Now();
    for (;;) {
        Step(0.25);
        if (Now() > marked + 5) break;
        EXPECT_EQ(State().m_autoCombatTargetGuid, G(rival));
        EXPECT_FALSE(State().MoveToAction) << "no static object is tried meanwhile";
    }
    EXPECT_FALSE(State().isAttacked);
    // Only the end of the rival's turn is checked, not which target follows.
    EXPECT_NE(State().m_autoCombatTargetGuid, G(rival));
}

// --- rotation and spells ---

TEST_F(AutoCombat, TheRotationSkipsCoolingSpellsAndPassesOverZeroAndNoCastEntries) {
    State().m_autoCombatSpells = {kA, kB, kC};
    // With kB cooling, the walk through the list gives kA, steps over kB to kC, then wraps round
    // to kA again.
    Cooling(kB);
    std::vector<uint32_t> chosen;
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(State().SelectAutoCombatSpell());
        chosen.push_back(State().m_nextSpellProto->siInfo->spellID);
    }
    EXPECT_EQ(chosen, (std::vector<uint32_t>{kA, kC, kA, kC}));

    Cooling(kA);
    Cooling(kC);
    // With all three cooling, the search tries each entry once and ends where it began, so a
    // failed choice does not shift the rotation.
    const int32_t before = State().auto_index;
    State().m_nextSpellProto = nullptr;
    EXPECT_FALSE(State().SelectAutoCombatSpell());
    EXPECT_EQ(State().auto_index, before) << "once around the list";

    State().m_autoCombatSpells = {0, kNoCast, kFar};
    State().auto_index = 0;
    ASSERT_TRUE(State().SelectAutoCombatSpell());
    EXPECT_EQ(State().m_nextSpellProto->siInfo->spellID, kFar);
    // The cursor stands one past the chosen entry: index 2 was taken, so it is 3, the size of the
    // list. It may therefore lie past the end between choices, and the wrap belongs to the next
    // one.
    EXPECT_EQ(State().auto_index, 3);

    // The cursor is still 3, past the end of both the empty list and the one-entry basic list, and
    // the choice has to cope with that.
    State().m_autoCombatSpells = {};
    State().m_baseCombatSpells = {kBasic};
    ASSERT_TRUE(State().SelectAutoCombatSpell()) << "an empty chosen list falls back to the basic attack";
    EXPECT_EQ(State().m_nextSpellProto->siInfo->spellID, kBasic);
}

TEST_F(AutoCombat, TheListsKeepTheChosenSkillsTheHeroCanCastAndTheFirstSlotsAttack) {
    Hero& h = Hero::Instance();
    // kC is taken from the hero and kA raised to level 4, to tell an entry that is added from one
    // that is left alone.
    h.m_allCombatSpellInfos.erase(kC);
    h.m_allCombatSpellInfos[kA]->spellLevel = 4;
    h.mSpellPCSlot[0] = kBasic;
    // Of the four slots kB falls out because its learning costs an item, and 0 because it names no
    // spell; kC and kA stay in this order.
    setting->m_autoSkillSetting.autoSkillList() = {static_cast<int32_t>(kB), static_cast<int32_t>(kC), 0,
                                                   static_cast<int32_t>(kA)};
    // Equal to the size of the new two-entry list, and kept all the same.
    State().auto_index = 2;
    State().UpdateSpellInfos();
    EXPECT_EQ(State().m_autoCombatSpells, (std::vector<uint32_t>{kC, kA})) << "in the player's order; kB not learned";
    EXPECT_EQ(State().m_baseCombatSpells, (std::vector<uint32_t>{kBasic}));
    ASSERT_TRUE(h.m_allCombatSpellInfos.count(kC));
    EXPECT_EQ(h.m_allCombatSpellInfos[kC]->spellLevel, 1u) << "a missing entry is added at level 1";
    EXPECT_EQ(h.m_allCombatSpellInfos[kC]->pSpellProto, SpellMgr::Instance().GetSpellPrototype(kC));
    EXPECT_EQ(h.m_allCombatSpellInfos[kA]->spellLevel, 4u) << "an existing entry is not touched";
    EXPECT_EQ(State().auto_index, 2) << "the cursor is not reset";
}

TEST_F(AutoCombat, TheSwitchAndBuffRulesHoldSpellsBack) {
    // The choice succeeds first, so the refusal after switching on kSwitch can only come from the
    // switch rule.
    State().m_autoCombatSpells = {kNeedsSwitchOff};
    EXPECT_TRUE(State().SelectAutoCombatSpell());
    MapState::Instance().SwitchOnSpellStatus(kSwitch);
    EXPECT_FALSE(State().SelectAutoCombatSpell()) << "its switch spell is on";
    // MapState is a shared instance, so the switch is turned back before the buff rule is tried.
    MapState::Instance().SwitchOffSpellStatus(kSwitch);

    State().m_autoCombatSpells = {kBuffed};
    EXPECT_TRUE(State().SelectAutoCombatSpell());
    auto buff = std::make_shared<BuffDataInfo>();
    // Spell and effect index match the pair kBuffed, 2 from the fixture's GlobalValue rows.
    buff->spellID = kBuffed;
    buff->spellLevel = 1;
    buff->effectIndex = 2;
    Hero::Instance().AddBuffDataInfo(1, buff, false);
    EXPECT_FALSE(State().SelectAutoCombatSpell()) << "the hero carries its buff of effect 2";
}

TEST_F(AutoCombat, TheTargetFollowsTheSpellType) {
    Leash(10);
    State().StartAutoCombat(0, 0, true, true);
    // The deer is nearer, at 2 against 4, yet the wolf is found: distance alone does not decide.
    CreatureController* wolf = Beast(1, kWolf, {0, 0, 4});
    Beast(2, kDeer, {0, 0, 2});
    ASSERT_TRUE(wolf);
    EXPECT_EQ(State().FindTargetBySpellCastType(SpellMgr::Instance().GetSpellPrototype(kA)), wolf);
    // Without a prototype the search behaves as for an attack spell.
    EXPECT_EQ(State().FindTargetBySpellCastType(nullptr), wolf);
    EXPECT_EQ(State().FindTargetBySpellCastType(SpellMgr::Instance().GetSpellPrototype(kFriendSpell)), me)
        << "a friend-type spell without a friend in the leash targets the hero";
    // One unit past the leash of 10, with the anchor at the origin.
    Place(*wolf, {0, 0, 11});
    EXPECT_EQ(State().FindTargetBySpellCastType(nullptr), nullptr) << "beyond the leash";

    Hero& h = Hero::Instance();
    // Of a full 1000, 800 counts as in need of healing and 950 does not, so the limit lies
    // somewhere between 80 % and 95 %.
    h.SetS64Value(3, 800);
    EXPECT_EQ(State().GetMostNeedAddHpTeamMemberInMap(), me) << "out of a team the hero at 80 % heals itself";
    h.SetS64Value(3, 950);
    EXPECT_EQ(State().GetMostNeedAddHpTeamMemberInMap(), nullptr);
}

} // namespace
} // namespace targettest
