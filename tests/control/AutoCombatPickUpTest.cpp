// The auto combat's errands between fights on fake real and server clocks: the drops with
// their pick-up rules, the special static objects with the cast-bar wait, and the stuck
// detector.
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

// --- drops and static objects ---

TEST_F(AutoCombat, AProtectedDropIsSkippedAndAnExpiredOneTakenNearestTheAnchorFirst) {
    // The drops here are of item 5, which is taken under the other-items switch; turning that off
    // at the end leaves nothing to pick.
    setting->m_bOtherItem(true);
    Leash(20);
    State().StartAutoCombat(0, 0, true, true);
    // Stamps are server seconds: 600 ahead is still protected, one second back has run out.
    const uint64_t later = static_cast<uint64_t>(Now() + 600), past = static_cast<uint64_t>(Now() - 1);
    Drop(1, {0, 0, 2}, 5, later);                           // protected
    // Protected like the first drop, but open to the hero as a listed picker. At distance 6 it
    // loses to the expired one at 4, and it is chosen once that one is erased, although the first
    // drop lies nearer at 2.
    StaticObjectController* mine = Drop(2, {0, 0, 6}, 5, later, {kHero.value});
    StaticObjectController* expired = Drop(3, {0, 0, 4}, 5, past);
    Drop(4, {0, 0, 21}, 5, past);                           // beyond the leash
    EXPECT_EQ(State().GetDropItemObjectController(), expired);
    app->m_DropItemDir.erase(expired->Guid);
    EXPECT_EQ(State().GetDropItemObjectController(), mine) << "the hero is on its pick-up list";
    setting->m_bOtherItem(false);
    EXPECT_EQ(State().GetDropItemObjectController(), nullptr) << "the pick-up switch is off";
}

TEST_F(AutoCombat, ThePickUpRulesAreTriedTopToBottom) {
    // Most item types come in pairs: one row sets only the bit that matters, the other sets the
    // remaining five. For kCloth, 0x02 takes it and 0x3d, which is 0x3f without 0x02, does not.
    struct Case {
        uint32_t itemType;
        bool excellent;
        int on;  // the pick-up bits
        bool taken;
    } cases[] = {
        {5000, false, 0x3f, false},  // no item row
        {kSword, true, 0x08, true},  // excellent with the special-equipment switch
        {kSword, true, 0x10, true},  // the switch off: its class, an other item
        {kSword, true, 0x00, false},
        {kCloth, false, 0x02, true},
        {kCloth, false, 0x3d, false},
        {kStone, false, 0x20, true},
        {kGem, false, 0x01, true},
        {kGem, false, 0x3e, false},
        {11, false, 0x04, true},  // money
        {11, false, 0x3b, false},
        {7, false, 0x10, true},
        {7, false, 0x2f, false},
    };
    uint32_t uid = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "item " << c.itemType << " bits " << c.on);
        // The whole mask is overwritten, so no bit carries over from the case before.
        setting->m_AutoPickup_save = c.on;
        // A new uid for each case keeps its object and its drop entry apart from the earlier ones.
        StaticObjectController* drop = Drop(uid++, {0, 0, 1}, c.itemType, 0, {}, c.excellent);
        ASSERT_TRUE(drop);
        EXPECT_EQ(State().IsAutoPickContainsSObj(*drop->GetLocatable<::StaticObject>()), c.taken);
    }
}

TEST_F(AutoCombat, ASecretPlaceJustBeyondTheSearchDistanceIsNotFoundEvenInsideTheLeash) {
    // Finding the place starts a walk to it, and a walk needs ground.
    Ground();
    Leash(20);
    Hero::Instance().SetS32Value(34, 1);
    State().StartAutoCombat(0, 0, true, true);
    // At 6 units it is well inside the leash of 20 and still not found, while at 4.9 it is, so the
    // search distance is a limit of its own.
    StaticObjectController* secret = StaticObject(9, {6, 0, 0}, kSecret);
    ASSERT_TRUE(secret);
    EXPECT_FALSE(State().FindAndAutoTriggerStaticObject());
    EXPECT_FALSE(State().MoveToAction);
    Place(*secret, {4.9f, 0, 0});
    EXPECT_TRUE(State().FindAndAutoTriggerStaticObject());
    ASSERT_TRUE(State().MoveToAction) << "walking to it";
    EXPECT_EQ(State().MoveToAction->MoveType, MoveToAction::MoveToType::MOVE_TO_LOCATABLE);
}

TEST_F(AutoCombat, ACastBarWaitKeepsStaticObjectsFromBeingTriedUntilItsServerSecond) {
    const int64_t s = Now();
    State().isCastbarCD = true;
    // For 2.5 s this is s + 3. The loop steps in quarter seconds through the seconds s, s + 1 and
    // s + 2, all of them refused; at s + 3 the search is allowed again and both fields are reset.
    State().CDtime = s + 2 + 1;  // a chant of 2.5 s: whole seconds + 1
    while (Now() < s + 3) {
        EXPECT_FALSE(State().IScanfindStaticObject());
        Step(0.25);
    }
    EXPECT_TRUE(State().IScanfindStaticObject());
    EXPECT_FALSE(State().isCastbarCD);
    EXPECT_EQ(State().CDtime, 0);
}

// --- the stuck detector ---

TEST_F(AutoCombat, AHeroRunningIntoAWallFromTheStartIsStoppedAfterTheFirstSecondButNotOneStuckLater) {
    Ground();
    State().StartAutoCombat(0, 0, true, true);
    PathMoveComponent& path = Hero::Instance().GetPathMoveComponent();
    // Both halves start from the same running hero. The assertion returns only from the lambda.
    auto run = [&] {
        me->GetAnimationComponent()->EnterState(STATE_ID::ACTION_STATE_RUN);
        me->RunMoveToPosition({0, 0, 50}, 0, {});
        ASSERT_TRUE(path.IsMoving());
    };
    run();
    // 31 frames of 1/30 s come to about 1.03 s, just past the first second. Only the detector is
    // called, not Step, so the hero has not moved at all.
    for (int frame = 0; frame < 31; ++frame) me->UpdateChickisRunstate(1.0f / 30);
    EXPECT_FALSE(path.IsMoving()) << "the move status was cleared";

    run();
    float x = 0;
    // Starts the detector's time afresh, so the second run gets a first second of its own.
    State().CheckPostime = 0;
    // 90 frames are 3 s. The hero covers 4.5 units in the first 45 and then stands for 1.5 s,
    // longer than the second that stopped the first run, but it had moved during its own first
    // second.
    for (int frame = 0; frame < 90; ++frame) {
        if (frame < 45) x += 0.1f;  // moves for 1.5 s, then stuck
        Place(*me, {x, 0, 0});
        me->UpdateChickisRunstate(1.0f / 30);
    }
    EXPECT_TRUE(path.IsMoving()) << "stuck only later: not detected";
}

} // namespace
} // namespace targettest
