// The moveable controller: the ground check and the re-placing after a scene load, the
// knock-back of a killed unit against walls and ground, facing, the kinds of path move,
// the components it owns, and its own removal.
#include <algorithm>

#include <gtest/gtest.h>

#include "platform/Layers.h"
#include "platform/Transform.h"
#include "world/UnitControllerTestSupport.h"

using MT = MoveableController::MoveType;
using unitctrl::Journal;
using worldtest::ExpectNear;
using unitctrl::UnitControllerTest;

namespace {

// Adds physics helpers to the unit controller fixture. The ground check goes by layer, so the
// layer decides what a box is: a floor on Default or RefractLayer, and no ground at all on
// PlayerLayer.
class MoveableControllerTest : public UnitControllerTest {
protected:
    static int Layer(const char* name) { return plaf::LayerMask::NameToLayer(name); }
    // A floor whose top is at `height`, 4 wide around (x, z).
    static void Floor(float x, float z, float height, const char* layer = "Default") {
        // The centre sits half of the thickness of 1 below the top, so a height of 1 gives a box
        // from y = 0 to y = 1. It reaches 2 to each side of (x, z).
        plaf::Physics::AddBox({x, height - 0.5f, z}, {4, 1, 4}, Layer(layer));
    }
};

} // namespace

// With true, SetPosition looks down from 2.5 above the requested point and takes the height of the
// ground it finds. If it finds none, the whole request is dropped, x and z included, and the unit
// stays where it last stood. With false the point is taken as given.
TEST_F(MoveableControllerTest, TheGroundCheckLandsOnTheFloorBelowAndKeepsThePositionOverAHole) {
    Floor(0, 0, 1);
    Floor(10, 0, -3, "RefractLayer");
    plaf::Physics::AddBox({20, 1, 0}, {4, 1, 4}, Layer("PlayerLayer"));  // not ground
    auto* unit = Creature(1);

    unit->SetPosition({0.5f, 2, 0.5f}, true);
    ExpectNear(unit->PositionReal(), {0.5f, 1, 0.5f});
    unit->SetPosition({10, 1, 0}, true);
    ExpectNear(unit->PositionReal(), {10, -3, 0});
    // The search starts at -3 + 2.5 = -0.5, under the floor's top at 1, so the unit is not lifted
    // onto it and keeps its last place at x = 10.
    unit->SetPosition({0, -3, 0}, true);  // 2.5 above is still below the floor
    ExpectNear(unit->PositionReal(), {10, -3, 0});
    unit->SetPosition({20, 2, 0}, true);  // over a hole
    ExpectNear(unit->PositionReal(), {10, -3, 0});
    unit->SetPosition({20, 2, 0}, false);
    ExpectNear(unit->PositionReal(), {20, 2, 0});
}

// The creatures are made before the floor, so their first heights know nothing of it.
// SceneLoadFinished repeats the ground check: the one at x = 1 drops from 5 to 2, the one at x =
// 30 finds no ground and keeps its height.
TEST_F(MoveableControllerTest, AfterASceneLoadEveryMovingObjectIsPlacedOnTheNewGround) {
    auto* overFloor = Creature(1, {1, 5, 1});
    auto* overHole = Creature(2, {30, 5, 0});
    Floor(0, 0, 2);
    app->SceneLoadFinished();
    ExpectNear(overFloor->PositionReal(), {1, 2, 1});
    ExpectNear(overHole->PositionReal(), {30, 5, 0});
}

// A knock-back is a path of one point. The direction is flattened and normalised, the unit goes 3
// along it or up to the first wall, and from there the target drops to ground at most 10 below.
// The state is set before the path starts, so it comes first in the journal.
TEST_F(MoveableControllerTest, AKilledUnitFliesOutUpToTheWallAndLandsOnTheGround) {
    constexpr int kWall = 24, kGround = 25;
    // The masks come from hooks, so two bare layer numbers can serve as wall and ground, and the
    // named layers of the other tests do not count here.
    UnitControllerHooks::Get().WallLayerMask = [] { return 1 << kWall; };
    UnitControllerHooks::Get().GroundLayerMask = [] { return 1 << kGround; };
    int stops = 0;
    UnitControllerHooks::Get().StopFindWay = [&stops](MoveableController&) { ++stops; };
    plaf::Physics::AddBox({2, 1, 0}, {1, 4, 4}, kWall);         // its face at x = 1.5
    plaf::Physics::AddPlane({0, -4, 0}, {0, 1, 0}, kGround);
    plaf::Physics::AddBox({0, 0, 10}, {20, 1, 20}, Layer("Default"));  // not a ground layer here

    struct Case {
        plaf::Vector3 direction;
        std::string path;
    } cases[] = {
        {{5, 7, 0}, "(1.5, -4, 0)"},     // flattened: stopped by the wall, landing below it
        {{0, 0, -2}, "(0, -4, -3)"},     // no wall: the full 3
        {{0, 0.5f, 0}, "(0, -4, 0)"},    // no direction: no move out, only down
    };
    // Deleting the creature at the end of a round frees id 1 for the next case.
    for (const Case& c : cases) {
        auto* unit = Creature(1);
        moves.clear();
        // For (5, 7, 0) the flat direction is (1, 0, 0). The wall at 1.5 comes before the full 3
        // and the plane lies at -4, hence (1.5, -4, 0).
        unit->StartKillFlyOut(c.direction);
        EXPECT_EQ(moves, (Journal{"state 5", "CreatureController1 follows " + c.path + " at 10 in 5"})) << c.path;
        EXPECT_EQ(unit->m_eMoveType, MT::MT_FIGHT_OUT);
        EXPECT_TRUE(unit->IsMoving());
        app->DeleteGameObject(unit->Guid);
    }
    // One call per flight, also for the one without a direction.
    EXPECT_EQ(stops, 3);

    plaf::Physics::Clear();  // no ground within 10 below: the target's height stays
    plaf::Physics::AddPlane({0, -20, 0}, {0, 1, 0}, kGround);
    auto* unit = Creature(2, {0, 1, 0});
    moves.clear();
    // Clear took the wall away too, so the unit goes the full 3. The plane is 21 below, past the
    // 10 searched, and the target keeps height 1.
    unit->StartKillFlyOut({1, 0, 0});
    EXPECT_EQ(moves, (Journal{"state 5", "CreatureController2 follows (3, 1, 0) at 10 in 5"}));

    moves.clear();
    unit->OnFinishedMove(true);  // the end of a knock-back keeps the dead state
    EXPECT_TRUE(moves.empty());
    EXPECT_EQ(unit->m_eMoveType, MT::MT_IN_CONTROL);
    EXPECT_FALSE(unit->IsMoving());
}

// A turn uses only x and z. (0, 5, 0) leaves nothing to face, and (0.005, 3, 0.005) has a flat
// length of about 0.007, too short to count, so both keep the old rotation.
TEST_F(MoveableControllerTest, EveryTurnIsImmediateAndVerticalOrShortDirectionsAreIgnored) {
    auto* unit = Creature(1);
    plaf::Quaternion start = unit->Rotation();
    unit->SetDirection(plaf::Vector3{0, 5, 0}, false);
    unit->SetDirection(plaf::Vector3{0.005f, 3, 0.005f}, false);
    EXPECT_EQ(unit->Rotation(), start);

    unit->SetDirection(plaf::Vector3{2, 3, 0}, false);
    ExpectNear(unit->Forward(), {1, 0, 0});
    // The two rotations agree without a frame step in between, so the turn is not spread over
    // frames.
    EXPECT_EQ(unit->RotationReal(), unit->Rotation());

    auto* other = Creature(2);
    unit->SetPositionReal({0, 0, -4});
    other->FaceToTarget(nullptr);
    EXPECT_EQ(other->Rotation(), plaf::Quaternion{});
    other->FaceToTarget(unit->GetGameObject());
    ExpectNear(other->Forward(), {0, 0, -1});
    ExpectNear(plaf::Rotate(other->RotationReal(), {0, 0, 1}), {0, 0, -1});

    // A click on an object turns the hero's controller toward it.
    hero = other;
    unit->SetPositionReal({4, 0, 0});
    // The qualified name calls the base version of OnClick directly, past an override in a derived
    // class.
    unit->LocatableController::OnClick();
    ExpectNear(other->Forward(), {1, 0, 0});
}

// The move type decides what the end of a move does: a path in control goes back to idle,
// journalled as state 1, while a knock-back sets no state when it finishes.
TEST_F(MoveableControllerTest, PathMovesRecordTheirKindAndOnlyMovesInControlEndIdle) {
    auto* unit = Creature(1);
    int stops = 0;
    UnitControllerHooks::Get().StopFindWay = [&stops](MoveableController&) { ++stops; };

    unit->MoveAuraOffset({{1, 0, 0}}, 4, true);
    EXPECT_EQ(unit->m_eMoveType, MT::MT_AURA_OFFSET_BACK);
    unit->MoveAuraOffset({{1, 0, 0}}, 4, false);
    EXPECT_EQ(unit->m_eMoveType, MT::MT_AURA_OFFSET);
    EXPECT_EQ(stops, 2);
    // Clears the moving flag by hand, so the checks below show whether an empty path turns it on.
    unit->IsMoving(false);
    unit->MovePath({}, 5, 0, STATE_ID::ACTION_STATE_RUN);  // an empty path changes nothing
    unit->MovePathWithAnmi({}, 5, STATE_ID::ACTION_STATE_RUN);
    EXPECT_EQ(unit->m_eMoveType, MT::MT_AURA_OFFSET);
    EXPECT_FALSE(unit->IsMoving());

    moves.clear();
    unit->MovePath({{1, 0, 0}, {2, 0, 0}}, 5, 0.5f, STATE_ID::ACTION_STATE_RUN);
    EXPECT_EQ(unit->m_eMoveType, MT::MT_IN_CONTROL);
    EXPECT_TRUE(unit->IsMoving());
    unit->OnFinishedMove(false);
    EXPECT_EQ(moves, (Journal{"CreatureController1 follows (1, 0, 0) (2, 0, 0) at 5 in 3", "state 1"}));
    EXPECT_FALSE(unit->IsMoving());

    // The journal still holds the two entries of the path above, so only its last one is compared.
    unit->MoveFightOff({{1, 0, 0}}, 6, 2);  // not the dead type: no state
    EXPECT_EQ(moves.back(), "CreatureController1 follows (1, 0, 0) at 6 in 0");
    EXPECT_EQ(unit->m_eMoveType, MT::MT_FIGHT_OUT);
    unit->EndPathMove();
    EXPECT_EQ(unit->m_eMoveType, MT::MT_IN_CONTROL);
    EXPECT_FALSE(unit->IsMoving());
    // The cast and the qualified name reach the base class's own speed of 3, whatever a derived
    // class answers.
    EXPECT_FLOAT_EQ(static_cast<MoveableController*>(unit)->MoveableController::GetRealSpeed(), 3);
}

// Making the creature has already configured its components once, so this ConfigComponent call is
// the repeat. It must reuse the animation component and configure it again: one component,
// configured twice.
TEST_F(MoveableControllerTest, ItsComponentsAreMadeOnceAndTheRenderEffectsRestoreBeforeTheUnload) {
    auto* unit = Creature(1);
    unit->ConfigComponent();
    EXPECT_EQ(unit->GetGameObject()->GetComponents<AnimationComponent>().size(), 1u);
    EXPECT_EQ(AnimationOf(*unit)->configured, 2);
    EXPECT_EQ(effects, (Journal{"render config", "render config"}));

    effects.clear();
    unit->OutlineRed();
    // The holder writes to the same journal as the render effects, which makes the order between
    // restore and unload visible.
    auto* holder = unit->GetGameObject()->AddComponent<ctrltest::TestHolder>();
    holder->journal = &effects;
    unit->UnLoadAssetBundle();
    EXPECT_EQ(effects, (Journal{"outline 0.500000", "render restore", "UnLoadAssetBundle CreatureController1"}));

    UnitControllerHooks::Get().MakeRenderSFXComponent = nullptr;  // none: both skip it
    auto* plain = Creature(2);
    effects.clear();
    plain->OutlineRed();
    plain->UnLoadAssetBundle();
    EXPECT_TRUE(effects.empty());
}

// Removal has two stages. Remove takes the controller out of the registry and drops its locatable
// at once, so a lookup by id fails right away, while the game object lives on until the frame
// ends.
TEST_F(MoveableControllerTest, RemoveDestroysTheObjectAtTheEndOfTheFrameAndUnregistersIt) {
    RecordEvents();
    auto* unit = Creature(7);
    // This Ref does not keep the object alive: it turns false once the object is destroyed.
    plaf::Ref<plaf::GameObject> object(unit->GetGameObject());
    Step();
    journal.clear();
    unit->Remove();
    EXPECT_EQ(app->GetLocatableController(Id(9, 7)), nullptr);
    // The unit may still be used here because its object is destroyed only in the Step below.
    EXPECT_EQ(unit->locatable(), nullptr);
    EXPECT_TRUE(object);  // still there until the frame ends
    Step();
    EXPECT_FALSE(object);
    EXPECT_NE(std::find(journal.begin(), journal.end(), "event 91 uid " + std::to_string(Id(9, 7).value)), journal.end());
}
