// The local player's targets: the range and angle score, the searches by the aim setting with
// their ties, target switching through the skip lists, the two-step selection with the ring,
// the head plates and the head frame, and the way back to the last selected creature.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "control/TargetingFixture.h"

namespace targettest {
namespace {

using V = plaf::Vector3;
using Aims = GameSetting::AttackAim;
// The score counts the turn in radians, while the largest angle is passed in degrees; the expected
// values below need both.
constexpr float kPi = std::numbers::pi_v<float>;

class PlayerTargeting : public TargetingTest {
protected:
    void SetUp() override {
        TargetingTest::SetUp();
        me->SetDirection(V{0, 0, 1}, true);  // the hero looks along +z
    }
    // Reads the rotation from the hero's model when there is one and from its game object
    // otherwise, so that a missing model does not break the searches.
    plaf::Quaternion Facing() const {
        const plaf::GameObject* model = me->m_MeshObject.Get();
        return (model ? model : me->GetGameObject())->GetTransform().Rotation();
    }
    // The defaults accept any direction, 180 degrees to either side, within ten metres. The id
    // starts as null and a failed search leaves it untouched, so a null result means that nothing
    // was found.
    ObjGUID Nearest(float maxAngle = 180, float dist = 10) {
        ObjGUID found = ObjGUID::ObjGUID_NULL;
        me->GetNearestAttackUnit(found, maxAngle, Facing(), dist, nullptr);
        return found;
    }
    // Matches whole lines, so the text passed in must contain both the hook's name and the unit's
    // name.
    int Count(const std::string& line) const { return static_cast<int>(std::count(hooks.begin(), hooks.end(), line)); }
};

TEST_F(PlayerTargeting, TheScoreCountsMetresBeyondTheRadiusRadiansOfTurnAndLargeHeightDifferences) {
    // A priority is negative and the highest one wins. It is checked only for units in range; the
    // 0 in the other rows is a filler.
    struct Case {
        V position;
        float radius, maxAngle, attackDist;
        bool inRange;
        float priority;
    };
    // The second last but one row works out as follows: the distance is the root of 3.5² + 4²,
    // about 5.3, and the height difference above 3 costs 20 more, giving about -25.3. The row
    // before it, at a height of 3, scores exactly -5, so a height difference adds nothing to the
    // turn, which is measured on the ground.
    const Case cases[] = {
        {{0, 0, 5}, 1, 180, 4, true, -4},               // d - r exactly the attack distance
        {{0, 0, 6}, 1, 180, 4, false, 0},               // a metre too far
        {{5, 0, 0}, 0, 90, 10, true, -5 - kPi / 2},     // exactly at the largest angle
        {{5, 0, 0}, 0, 89, 10, false, 0},
        {{0, 3, 4}, 0, 180, 10, true, -5},              // a height difference of exactly 3: no cost
        {{0, -3.5f, 4}, 0, 180, 10, true, -20 - std::sqrt(3.5f * 3.5f + 16)},
        {{0, 0, -4}, 0, 180, 10, true, -4 - kPi},       // behind: the whole turn
    };
    uint32_t uid = 1;
    // The creatures of earlier rows stay in the world under their own ids. They do not disturb a
    // later row, because the check scores just the one unit it is given.
    for (const Case& c : cases) {
        CreatureController* wolf = Beast(uid++, kWolf, c.position, c.radius);
        ASSERT_NE(wolf, nullptr);
        float priority = 0;
        EXPECT_EQ(me->CheckUnitDistance(priority, *wolf, c.maxAngle, Facing(), c.attackDist), c.inRange)
            << UnitControllerTest::Vec(c.position);
        if (c.inRange) {
            EXPECT_NEAR(priority, c.priority, 1e-4) << UnitControllerTest::Vec(c.position);
        }
    }
}

TEST_F(PlayerTargeting, TheAimSettingDecidesBetweenPlayersAndCreaturesAndTiesKeepTheEarlierEntry) {
    PkAnyone(true);
    CreatureController* wolf = Beast(1, kWolf, {0, 0, 2});
    PlayerController* rival = Rival(2, {0, 0, 6});
    ASSERT_TRUE(wolf && rival);
    struct Case {
        int32_t aim;
        ObjGUID expected;
    };
    // The setting outranks the distance: aim 0 takes the rival at six metres although the wolf
    // stands at two, while 1 and 2 take the wolf. An aim of 7 finds nobody.
    const Case far[] = {{0, G(rival)}, {1, G(wolf)}, {2, G(wolf)}, {7, ObjGUID::ObjGUID_NULL}};
    for (const Case& c : far) {
        setting->m_AttackAim_save = c.aim;
        EXPECT_EQ(Nearest(), c.expected) << "aim " << c.aim;
    }
    Place(*rival, {0, 0, 2});  // the same score: any aim keeps the creature, the first dictionary
    Aim(Aims::Any);
    EXPECT_EQ(Nearest(), G(wolf));
    Place(*rival, {0, 0, 1});
    EXPECT_EQ(Nearest(), G(rival)) << "a later dictionary wins when it is strictly better";

    // Within one dictionary the later of two equal scores wins; the chosen target scores 100 more.
    Aim(Aims::Monster);
    // Both stand three metres away at a right angle to the view, so they score the same, and the
    // one created later wins. The first wolf is moved nine metres behind the hero, still in range
    // but clearly worse.
    CreatureController* left = Beast(3, kWolf, {-3, 0, 0});
    CreatureController* right = Beast(4, kWolf, {3, 0, 0});
    Place(*wolf, {0, 0, -9});
    EXPECT_EQ(Nearest(), G(right));
    // Leaving the radius aside, the wolf scores -9 - π, about -12.1, against about -4.6 for the
    // two at the sides. The bonus of 100 for the chosen target lifts it to about 87.9, far ahead
    // of both.
    me->m_ChoosedTargetId = G(wolf);
    EXPECT_EQ(Nearest(), G(wolf));
    me->m_ChoosedTargetId = ObjGUID::ObjGUID_NULL;
    // A reference is written only on success.
    ObjGUID kept = G(left);
    EXPECT_FALSE(me->GetNearestAttackUnit(kept, 180, Facing(), 0.5f, nullptr));
    EXPECT_EQ(kept, G(left));
}

TEST_F(PlayerTargeting, TheAttackTargetIsKeptWhileValidAndSearchedWithinTenMetresOtherwise) {
    CreatureController* near = Beast(1, kWolf, {0, 0, 9});
    CreatureController* deer = Beast(2, kDeer, {0, 0, 1});
    ASSERT_TRUE(near && deer);
    Aim(Aims::Monster);
    // The deer is much nearer than the wolf, at one metre against nine. Getting the wolf shows
    // that attackability is tested before distance.
    me->TargetGuidNew(G(deer));  // not attackable: replaced
    me->UpdateTargetNew(-1);
    EXPECT_EQ(me->TargetGuidNew(), G(near));
    // Twelve metres is beyond the search range. The target stays all the same, because a valid one
    // is not searched for again; once it is cleared below, the same wolf is no longer found.
    Place(*near, {0, 0, 12});
    me->UpdateTargetNew(0);
    EXPECT_EQ(me->TargetGuidNew(), G(near)) << "a valid attack target stays";
    me->TargetGuidNew(ObjGUID::ObjGUID_NULL);
    me->UpdateTargetNew(0);
    EXPECT_EQ(me->TargetGuidNew(), ObjGUID::ObjGUID_NULL);
    Place(*near, {0, 0, 5});
    // A positive argument replaces the default range: the wolf at five metres would be found
    // within ten, but not within four.
    me->UpdateTargetNew(4);
    EXPECT_EQ(me->TargetGuidNew(), ObjGUID::ObjGUID_NULL);
    EXPECT_EQ(me->GetChoosedTargetId(), ObjGUID::ObjGUID_NULL) << "the searches never choose";
}

TEST_F(PlayerTargeting, RepeatedSwitchesWalkTheUnitsInRangeBestFirstAndThenStartOver) {
    Aim(Aims::Monster);
    CreatureController* a = Beast(1, kWolf, {0, 0, 2});
    CreatureController* b = Beast(2, kWolf, {0, 0, 4});
    CreatureController* c = Beast(3, kWolf, {0, 0, 6});
    ASSERT_NE(Beast(4, kWolf, {0, 0, 9}), nullptr);  // beyond the switch range
    // Each press skips the units already visited and takes the best of the rest. After a, b and c
    // nothing is left in range, so the fourth press starts over with a. The unit at nine metres
    // must not turn up in between.
    for (const LocatableController* expected : {a, b, c, a, b}) {
        me->SwitchChooseTarget();
        EXPECT_EQ(me->GetChoosedTargetId(), G(expected));
        EXPECT_EQ(me->TargetGuidNew(), ObjGUID::ObjGUID_NULL) << "each is a first selection";
    }
}

TEST_F(PlayerTargeting, OneUnitIsReselectedNoneShowsThePromptAndAFullSkipListStartsAfresh) {
    Aim(Aims::Monster);
    CreatureController* wolf = Beast(1, kWolf, {0, 0, 3});
    ASSERT_NE(wolf, nullptr);
    // The second press finds the wolf already on the skip list and starts over with it. This must
    // count as a first selection again: selecting the chosen unit a second time would make it the
    // attack target.
    for (int press = 0; press < 3; ++press) {
        me->SwitchChooseTarget();
        EXPECT_EQ(me->GetChoosedTargetId(), G(wolf));
        EXPECT_EQ(me->TargetGuidNew(), ObjGUID::ObjGUID_NULL);
    }
    EXPECT_TRUE(Prompts().empty());

    me->mChoosedTargetList.clear();
    // The ids belong to no unit, so only the length matters. At 101 entries the old list is thrown
    // away, and afterwards it holds just the wolf selected by this press.
    for (uint32_t i = 0; i < 101; ++i) me->mChoosedTargetList.push_back(Id(9, 1000 + i));
    me->SwitchChooseTarget();
    EXPECT_EQ(me->mChoosedTargetList, PlayerController::GuidList{G(wolf)});

    // At eight metres the wolf is out of the switch range, though six metres was still inside it
    // in the walk above. A press without a result also takes back the previous choice and hides
    // the ring.
    Place(*wolf, {0, 0, 8});
    me->SwitchChooseTarget();
    EXPECT_EQ(Prompts(), std::vector<std::string>{"no target"});
    EXPECT_EQ(me->GetChoosedTargetId(), ObjGUID::ObjGUID_NULL);
    EXPECT_FALSE(Ring()->ActiveSelf());
}

TEST_F(PlayerTargeting, PlayersAreTriedWhenNoAttackableUnitIsFound) {
    PkAnyone(true);
    setting->m_AttackAim_save = 7;  // an aim that finds no unit
    PlayerController* rival = Rival(2, {0, 0, 3});
    ASSERT_NE(rival, nullptr);
    me->SwitchChooseTarget();
    EXPECT_EQ(me->GetChoosedTargetId(), G(rival));
    // Players visited by this fallback are kept in a skip list of their own, apart from the one
    // for attackable units.
    EXPECT_EQ(me->mChoosedPeaceTargetList, PlayerController::GuidList{G(rival)});
    rival->m_bShowSelfMesh = false;  // a hidden model is skipped
    me->SwitchChooseTarget();
    EXPECT_EQ(Prompts(), std::vector<std::string>{"no target"});
}

TEST_F(PlayerTargeting, SelectingTwiceMakesTheChosenTargetTheAttackTarget) {
    CreatureController* wolf = Beast(1, kWolf, {0, 0, 3}, 0.5f);
    ASSERT_NE(wolf, nullptr);
    // Cleared beforehand, so that the checks can show the first selection leaving it alone and the
    // second one setting it.
    me->m_bAttack2Die = false;
    me->SelectedTarget(wolf, true, false);
    EXPECT_EQ(me->GetChoosedTargetId(), G(wolf));
    EXPECT_EQ(me->TargetGuidNew(), ObjGUID::ObjGUID_NULL);
    EXPECT_FALSE(me->m_bAttack2Die);
    ASSERT_NE(Ring(), nullptr);
    EXPECT_TRUE(Ring()->ActiveSelf());
    EXPECT_EQ(Ring()->Parent(), wolf->m_MeshObject.Get() ? wolf->m_MeshObject.Get() : wolf->GetGameObject());
    EXPECT_EQ(Ring()->GetTransform().LocalPosition(), (V{0, 0.15f, 0}));
    EXPECT_NE(Ring()->GetComponent<ChoosedRingSFX>(), nullptr) << "the ring comes from its built-in template";
    EXPECT_EQ(frameTarget, wolf);
    EXPECT_EQ(GameState::Instance().m_autoCombatTargetGuid, G(wolf));
    EXPECT_EQ(me->OldLocatableController(), wolf);
    EXPECT_EQ(Count("ShowUnitIconByOp " + wolf->GetGameObject()->Name()), 1);

    // Put on the find-way between the two selections, so that the return to direct control can
    // come only from the second one.
    me->Movement()->SwitchMoveMethod(MovementComponent::MOVE_MEHTOD::CHAR_NAV);  // on a find-way
    me->SelectedTarget(wolf, true, false);
    EXPECT_EQ(me->TargetGuidNew(), G(wolf));
    EXPECT_TRUE(me->m_bAttack2Die);
    EXPECT_EQ(me->Movement()->MoveMethod(), MovementComponent::MOVE_MEHTOD::CHAR_CONTROL) << "the find-way ends";

    // An unforced hide of a unit whose ring hangs under its model does nothing.
    me->SelectedTarget(wolf, false, false);
    if (wolf->m_MeshObject.Get()) {
        EXPECT_TRUE(Ring()->ActiveSelf());
    }

    // A forced hide clears both targets, the frame and the auto-combat target.
    me->ShowChoosedEffect(nullptr, false, true);
    EXPECT_EQ(me->GetChoosedTargetId(), ObjGUID::ObjGUID_NULL);
    EXPECT_EQ(me->TargetGuidNew(), ObjGUID::ObjGUID_NULL);
    EXPECT_EQ(frameTarget, nullptr);
    EXPECT_EQ(GameState::Instance().m_autoCombatTargetGuid, ObjGUID::ObjGUID_NULL);
    EXPECT_EQ(me->OldLocatableController(), nullptr);
    EXPECT_FALSE(Ring()->ActiveSelf());
    // The hidden ring returns to the hero and does not stay a child of the unit it marked.
    EXPECT_EQ(Ring()->Parent(), me->GetGameObject());
}

TEST_F(PlayerTargeting, NeutralCreaturesStaticObjectsAndUnselectableCreaturesLeaveThePlatesAndTargetsAlone) {
    CreatureController* wolf = Beast(1, kWolf, {0, 0, 3});
    CreatureController* deer = Beast(2, kDeer, {0, 0, 4});
    CreatureController* boss = Beast(3, kBoss, {0, 0, 5});
    CreatureController* statue = Beast(4, kStatue, {0, 0, 6});
    ASSERT_TRUE(wolf && deer && boss && statue);
    const std::string wolfName = wolf->GetGameObject()->Name(), bossName = boss->GetGameObject()->Name();
    me->SelectedTarget(wolf, true, false);
    hooks.clear();
    me->SelectedTarget(deer, true, false);
    EXPECT_EQ(me->GetChoosedTargetId(), G(deer));
    EXPECT_TRUE(hooks.empty()) << "a neutral creature leaves the head plates alone";
    // The deer is chosen, but the wolf is still remembered as the last unit with a plate. That is
    // why selecting the boss next removes the wolf's plate.
    EXPECT_EQ(me->OldLocatableController(), wolf);

    me->SelectedTarget(boss, true, false);
    EXPECT_EQ(Count("RemoveUnitIcon " + wolfName), 1);
    hooks.clear();
    me->SelectedTarget(wolf, true, false);
    EXPECT_EQ(Count("RemoveUnitIcon " + bossName), 0) << "a plate shown always stays";

    me->SelectedTarget(statue, true, false);
    EXPECT_EQ(me->GetChoosedTargetId(), G(wolf)) << "a creature that cannot be selected is skipped";

    // The statue left the choice on the wolf, so this is the wolf's second selection. It gives the
    // attack target a value, without which the last check could not show that a static object
    // leaves it alone.
    me->SelectedTarget(wolf, true, false);  // chosen and attack target now
    ctrltest::TestController* object = Register(Id(2, 9));
    me->SelectedTarget(object, true, false);
    EXPECT_EQ(Ring()->Parent(), object->GetGameObject());
    EXPECT_TRUE(Ring()->ActiveSelf());
    EXPECT_EQ(Ring()->GetTransform().LocalScale(), (V{1.2f, 1.2f, 1.2f}));
    EXPECT_EQ(me->GetChoosedTargetId(), G(wolf));
    EXPECT_EQ(me->TargetGuidNew(), G(wolf));
}

TEST_F(PlayerTargeting, TheWayBackToTheLastCreatureHandsItToTheAutoCombatOrSelectsItAgain) {
    CreatureController* wolf = Beast(1, kWolf, {0, 0, 3});
    ASSERT_NE(wolf, nullptr);
    me->ChackChoosedTarget(ObjGUID::ObjGUID_NULL, false);  // none selected yet: nothing
    EXPECT_EQ(GameState::Instance().m_autoCombatTargetGuid, ObjGUID::ObjGUID_NULL);
    me->SelectedTarget(wolf, true, false);
    me->ShowChoosedEffect(nullptr, false, false);  // nothing to hide
    // Emptied while the wolf remains the last selected creature, so that the id found below must
    // have been written by the way back itself.
    GameState::Instance().SetAutoCombatTarget(ObjGUID::ObjGUID_NULL);
    me->ChackChoosedTarget(ObjGUID::ObjGUID_NULL, false);
    EXPECT_EQ(GameState::Instance().m_autoCombatTargetGuid, G(wolf));
    EXPECT_EQ(me->TargetGuidNew(), ObjGUID::ObjGUID_NULL);

    setting->m_LimitAutoCombatDistance_save = true;  // beyond the leash: selected again, forced
    // The wolf stands three metres away, one more than the leash allows, so it is not handed to
    // the auto combat. It is still the chosen target, and selecting it again makes it the attack
    // target.
    setting->m_AutoCombatDistance_save = 2;
    me->ChackChoosedTarget(ObjGUID::ObjGUID_NULL, false);
    EXPECT_EQ(me->TargetGuidNew(), G(wolf));
    EXPECT_TRUE(me->m_bAttack2Die);
}

} // namespace
} // namespace targettest
