// The path walker of every unit: its wire blocks (written here by hand from their layouts),
// the walk on a stepped clock with keep distance, turns and sub-path hand-over, the
// control operations, and the catch-up smoother's clock scaling and stop glide.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "buffer/NetBuffer.h"
#include "platform/NavMesh.h"
#include "world/PathMoveComponent.h"
#include "world/SmoothMoveComponent.h"
#include "world/Unit.h"

namespace {

using plaf::Vector3;
using OT = ObjectDef::OBJECT_TYPE;

// A unit with a set move and turn speed (no controller, so the walker uses these).
class WalkingUnit : public Unit {
public:
    WalkingUnit() : Unit(OT::TYPE_CREATURE) {}
    float GetMoveSpeed() const override { return speed; }
    float GetTurnSpeed() const override { return turnSpeed; }
    float speed = 5;
    float turnSpeed = 180;
};

// The layout in order is face point, target, keep distance, path count, number of points, points.
// The number is taken from the vector, so this helper can't write a block whose count disagrees
// with its points; the tests for broken blocks write theirs field by field.
void WriteMoveBlock(NetBuffer& b, Vector3 face, Vector3 tgt, float keep, uint32_t count,
                    const std::vector<Vector3>& points) {
    b.Write(face);
    b.Write(tgt);
    b.Write(keep);
    b.Write(count);
    b.Write(static_cast<uint32_t>(points.size()));
    for (const Vector3& p : points) b.Write(p);
}

struct Finishes {
    // One entry per event in the order fired, so a comparison with the whole list checks order,
    // success flag and that nothing fired twice.
    std::vector<std::pair<char, bool>> calls;
    // The handlers capture this, so the object has to stay alive and in place for as long as the
    // mover can still fire.
    void Bind(PathMoveComponent& m) {
        m.OnFirstMoveFinished.Add([this](bool ok) { calls.push_back({'F', ok}); });
        m.OnMoveFinished.Add([this](bool ok) { calls.push_back({'M', ok}); });
        m.OnLastMoveFinished.Add([this](bool ok) { calls.push_back({'L', ok}); });
    }
};

// Steps the unit as its controller does until the walk ends; returns the time walked.
float WalkUntilDone(Unit& unit, float dt, int maxFrames = 1000) {
    // Adds up only the time really spent: the last frame usually ends with some left over, which
    // must not count as walking.
    float walked = 0;
    PathMoveComponent& mover = unit.GetPathMoveComponent();
    // The frame limit ends the loop for a walk that never finishes, so the test fails on its
    // numbers instead of hanging.
    for (int i = 0; i < maxFrames && mover.IsMoving(); ++i) {
        // Turning takes its share of the frame first and hands the rest to the walk. UpdateMove
        // then returns what it did not use.
        const float left = mover.UpdateMove(mover.UpdateTurn(dt));
        walked += dt - left;
    }
    return walked;
}

} // namespace

TEST(PathMoveBlocks, CreatePartWithoutFacePointAndTurnBlock) {
    WalkingUnit unit;
    NetBuffer b;
    b.Write(true);
    // The largest float as the y of the face point means there is none, hence IsFacePos() is false
    // below. The path count of 4 is deliberately larger than the two points that follow: it tells
    // how many points were passed already and is no index into this shorter list.
    WriteMoveBlock(b, {0, 3.4028235e38f, 0}, {9, 0, 0}, 1.5f, 4, {{3, 0, 0}, {9, 0, 0}});
    // The flag announces a turn block, here a single direction. Without it the reader would have
    // to stop before the vector.
    b.Write(true);
    b.Write(Vector3{0, 0, 1});
    PathMoveComponent& mover = unit.GetPathMoveComponent();
    mover.ReadFromCreatePacket(b);
    // Nothing may be left over, as whatever follows in a real packet would be read from the wrong
    // place.
    EXPECT_EQ(b.ReadableSize(), 0);
    EXPECT_TRUE(mover.IsMoving());
    EXPECT_FALSE(mover.IsFacePos());
    EXPECT_TRUE(mover.IsTurning());
    EXPECT_EQ(mover.TargetDirection(), (Vector3{0, 0, 1}));
    EXPECT_EQ(mover.GetMovePathCount(), 4u);
    EXPECT_EQ(mover.GetStartPathCount(), 4u);
    EXPECT_EQ(mover.GetMovePath().size(), 2u);
    EXPECT_EQ(mover.KeepDistance(), 1.5f);
}

TEST(PathMoveBlocks, HeroBlockWritesTheRemainingRoute) {
    WalkingUnit hero;
    PathMoveComponent& mover = hero.GetPathMoveComponent();
    mover.StartMoveFromNavPath4Hero({{1, 0, 0}, {2, 0, 0}, {3, 0, 0}}, {3, 0, 0}, 0.5f);
    NetBuffer b;
    mover.WriteToCreateUpdateMovePacket4Hero(b);
    // The layout: tgtPos, keepDist, movePathCount, n, n points.
    EXPECT_EQ(b.ReadableSize(), 12 + 4 + 4 + 4 + 3 * 12);
    EXPECT_EQ(b.Read<Vector3>(), (Vector3{3, 0, 0}));
    EXPECT_EQ(b.Read<float>(), 0.5f);
    // No point has been passed yet, so the count is 0 and all three points are sent.
    EXPECT_EQ(b.Read<uint32_t>(), 0u);
    EXPECT_EQ(b.Read<uint32_t>(), 3u);
    EXPECT_EQ(b.Read<Vector3>(), (Vector3{1, 0, 0}));

    // Past the first point only two are left; another player reads that block back.
    hero.SetNetPosition({1, 0, 0});
    // The hero stands exactly on the first point, so even this tiny step passes it. The 0.05 units
    // it covers at speed 5 stay far from the second point, which keeps the count at 1.
    mover.UpdateMove(0.01f);
    ASSERT_EQ(mover.GetMovePathCount(), 1u);
    NetBuffer rest;
    mover.WriteToCreateUpdateMovePacket4Hero(rest);
    WalkingUnit other;
    other.GetPathMoveComponent().StartMoveFromNavPath4Player(rest);
    // The count travels with the shortened route, so the reader knows that one point came before
    // the two it received.
    EXPECT_EQ(other.GetPathMoveComponent().GetStartPathCount(), 1u);
    EXPECT_EQ(other.GetPathMoveComponent().GetMovePath(), (std::vector<Vector3>{{2, 0, 0}, {3, 0, 0}}));
    EXPECT_EQ(other.GetPathMoveComponent().GetMoveType(), PathMoveComponent::PathMoveType::MoveByPlayer);
}

TEST(PathMoveBlocks, BadCountsFailAndLeaveTheWalk) {
    WalkingUnit unit;
    PathMoveComponent& mover = unit.GetPathMoveComponent();
    NetBuffer first;
    WriteMoveBlock(first, {0, 3.4028235e38f, 0}, {5, 0, 0}, 0, 0, {{5, 0, 0}});
    mover.ReadFromCreateUpdateMovePacket(first);
    // The walk has to be running before the bad blocks arrive, or the checks at the end could not
    // show that it survives them.
    mover.StartMove4Net({0, 0, 0}, {1, 0, 0});

    NetBuffer cut;  // 1000 points announced, 12 bytes left
    cut.Write(Vector3{1, 1, 1});
    cut.Write(Vector3{7, 0, 7});
    // Face point, target and keep distance are all readable and differ from those of the running
    // walk. A reader that stored each field as it came would fail the checks below, even though it
    // throws at the points.
    cut.Write(2.0f);
    cut.Write(uint32_t{0});
    cut.Write(uint32_t{1000});
    cut.Write(Vector3{7, 0, 7});
    EXPECT_THROW(mover.ReadFromCreateUpdateMovePacket(cut), NetBufferOutOfRange);
    NetBuffer cutPlayer;
    cutPlayer.Write(Vector3{7, 0, 7});
    cutPlayer.Write(2.0f);
    cutPlayer.Write(uint32_t{0});
    cutPlayer.Write(uint32_t{1000});
    cutPlayer.Write(Vector3{7, 0, 7});
    EXPECT_THROW(mover.StartMoveFromNavPath4Player(cutPlayer), NetBufferOutOfRange);
    // Count 7 lies beyond a path of one point, so it is refused before anything changes.
    EXPECT_THROW(mover.SyncMove4Net({1, 0, 0}, {1, 0, 0}, 7), PathBlockError);

    EXPECT_TRUE(mover.IsMoving());
    EXPECT_EQ(mover.TargetPosition(), (Vector3{5, 0, 0}));
    EXPECT_EQ(mover.GetMovePath(), (std::vector<Vector3>{{5, 0, 0}}));
    EXPECT_EQ(mover.GetMovePathCount(), 0u);
    EXPECT_FALSE(mover.IsFacePos());
    EXPECT_EQ(mover.KeepDistance(), 0.0f);
}

TEST(PathMoveWalk, KeepDistanceStopsShortAndFinishesOnce) {
    WalkingUnit unit;
    // Already facing the target, so no frame time goes into a turn and the walked time is pure
    // distance.
    unit.SetNetDirection({1, 0, 0});
    PathMoveComponent& mover = unit.GetPathMoveComponent();
    Finishes finishes;
    finishes.Bind(mover);
    mover.StartMoveFromNavPath4Hero({{10, 0, 0}}, {10, 0, 0}, 2);
    // Of the 10 units the last 2 are kept, which leaves 8 at speed 5, or 1.6 s. The tolerance
    // covers the rounding of sixteen added frames of 0.1 s.
    const float walked = WalkUntilDone(unit, 0.1f);
    EXPECT_NEAR(walked, 1.6f, 1e-4);
    EXPECT_NEAR(unit.GetNetPosition().x, 8.0f, 1e-4);
    EXPECT_EQ(finishes.calls, (std::vector<std::pair<char, bool>>{{'F', true}, {'M', true}, {'L', true}}));
}

TEST(PathMoveWalk, TurnsUseFrameTime) {
    WalkingUnit unit;
    unit.SetNetDirection({1, 0, 0});
    PathMoveComponent& mover = unit.GetPathMoveComponent();
    mover.StartTurnByMoving({0, 0, 1});
    ASSERT_TRUE(mover.IsTurning());
    // 0.2 s at 180 degrees per second gives 36 degrees. The quarter turn needs 90, so the whole
    // frame is used up and 0 comes back.
    EXPECT_EQ(mover.UpdateTurn(0.2f), 0.0f);
    const Vector3 d = unit.GetNetDirection();
    EXPECT_NEAR(std::atan2(d.z, d.x) * 57.29578f, 36.0f, 1e-3);
    EXPECT_NEAR(mover.UpdateTurn(0.5f), 0.2f, 1e-4);  // 54 degrees left at 180 per second
    EXPECT_FALSE(mover.IsTurning());

    // Exactly opposite (and the same) directions start no turn.
    unit.SetNetDirection({1, 0, 0});
    mover.StartTurnByMoving({-3, 0, 0});
    EXPECT_FALSE(mover.IsTurning());
    // The height is left out of the comparison: flattened, (2, 5, 0) points the same way as (1, 0,
    // 0).
    mover.StartTurnByMoving({2, 5, 0});
    EXPECT_FALSE(mover.IsTurning());
}

TEST(PathMoveWalk, AFacePointIsKeptAndSegmentsAreNotTurnedTo) {
    WalkingUnit unit;
    unit.SetNetDirection({1, 0, 0});
    PathMoveComponent& mover = unit.GetPathMoveComponent();
    NetBuffer b;
    // The face point lies behind the unit and the target in front of it, so the unit has to walk
    // backwards, and a turn toward the segment would show at once.
    WriteMoveBlock(b, {0, 0, -10}, {0, 0, 4}, 0, 0, {{0, 0, 4}});
    mover.ReadFromCreateUpdateMovePacket(b);
    mover.StartMove4Net({}, {1, 0, 0});  // starts the turn toward the face point
    while (mover.IsTurning()) mover.UpdateTurn(0.1f);
    int steps = 0;
    mover.OnPartMove.Add([&](const Vector3&, const Vector3& dir, float) {
        ++steps;
        EXPECT_NEAR(dir.z, -1.0f, 1e-5);  // always toward (0, 0, -10)
    });
    // 0.4 s at speed 5 is 2 units, half of the segment. Any time lost to a turn would leave z
    // below 2.
    mover.UpdateMove(0.4f);
    EXPECT_NEAR(unit.GetNetPosition().z, 2.0f, 1e-5);  // no time went into turning
    // The direction is checked inside the handler, so without a single call that check would pass
    // unnoticed.
    EXPECT_GE(steps, 1);
}

TEST(PathMoveWalk, SubPathTraverserIsAskedOncePerSegment) {
    WalkingUnit unit;
    unit.SetNetDirection({1, 0, 0});
    PathMoveComponent& mover = unit.GetPathMoveComponent();
    int asks = 0;
    // Returning true hands the segment over. The counter also shows that the way to the first
    // point is not offered, since it would have been a call of its own.
    mover.SubPathTraverser = [&](const Vector3&, const Vector3& to) {
        ++asks;
        return to == Vector3{1, 0, 0};  // the second segment is taken over
    };
    mover.StartMoveFromNavPath4Hero({{0.5f, 0, 0}, {1, 0, 0}, {2, 0, 0}}, {2, 0, 0}, 0);
    mover.UpdateMove(0.2f);  // reaches 0.5 in 0.1 s, then the next segment is handed over
    EXPECT_EQ(asks, 1);
    // The 0.1 s left in the frame is not walked once the segment is handed over; otherwise x would
    // be 1.
    EXPECT_NEAR(unit.GetNetPosition().x, 0.5f, 1e-5);
    mover.UpdateMove(0.05f);  // not offered again: the unit walks on
    EXPECT_EQ(asks, 1);
    // 0.05 s at speed 5 adds 0.25 to the 0.5 reached before.
    EXPECT_NEAR(unit.GetNetPosition().x, 0.75f, 1e-5);
}

TEST(PathMoveWalk, NoSpeedMakesNoProgressAndNoNaN) {
    for (float speed : {0.0f, -2.0f}) {
        WalkingUnit unit;
        unit.speed = speed;
        unit.SetNetDirection({1, 0, 0});
        PathMoveComponent& mover = unit.GetPathMoveComponent();
        mover.StartMoveFromNavPath4Hero({{4, 0, 0}}, {4, 0, 0}, 0);
        // The full frame comes back as unused, and the walk stays open instead of finishing or
        // running backwards for the negative speed.
        EXPECT_EQ(mover.UpdateMove(0.1f), 0.1f);
        EXPECT_EQ(unit.GetNetPosition(), (Vector3{}));
        EXPECT_TRUE(mover.IsMoving());
    }
    WalkingUnit empty;  // an empty walk finishes at once
    Finishes finishes;
    finishes.Bind(empty.GetPathMoveComponent());
    empty.GetPathMoveComponent().StartMoveFromNavPath4Hero({}, {}, 0);
    empty.GetPathMoveComponent().UpdateMove(0.1f);
    EXPECT_EQ(finishes.calls.size(), 3u);
}

TEST(PathMoveWalk, JumpAheadNeedsAClearRay) {
    WalkingUnit unit;
    PathMoveComponent& mover = unit.GetPathMoveComponent();
    mover.StartMoveFromNavPath4Hero({{1, 0, 0}, {2, 0, 0}, {3, 0, 0}}, {3, 0, 0}, 0);
    // The current mesh is shared by the whole process, so it is set explicitly here and cleared
    // again at the end for the tests that follow.
    plaf::NavMesh::SetCurrent(nullptr);  // no mesh: every ray is blocked
    EXPECT_FALSE(mover.JumpToNextSubPathPosition());
    EXPECT_EQ(mover.GetMovePathCount(), 0u);
    // A strip from x -1 to 2.5: the farthest point inside it is the third (index 1).
    plaf::NavMesh::SetCurrent(std::make_shared<plaf::NavMesh>(std::vector<plaf::NavMesh::Polygon>{
        {{{-1, 0, -1}, {2.5f, 0, -1}, {2.5f, 0, 1}, {-1, 0, 1}}, 1}}));
    EXPECT_TRUE(mover.JumpToNextSubPathPosition());
    // The point at 3 lies outside the strip and the one at 2 inside, so the walk skips the point
    // at 1 and heads for index 1.
    EXPECT_EQ(mover.GetMovePathCount(), 1u);
    plaf::NavMesh::SetCurrent(nullptr);
}

TEST(PathMoveControl, PauseResumeSuspendAwakeAndStop) {
    WalkingUnit unit;
    PathMoveComponent& mover = unit.GetPathMoveComponent();
    Finishes finishes;
    finishes.Bind(mover);
    EXPECT_FALSE(mover.PauseMove4Control());
    // Suspending returns false because no walk was interrupted, yet the state is set all the same.
    // The call must stand left of the && so that it runs before the state is read.
    EXPECT_TRUE(mover.SuspendMove4Control() == false && mover.IsSuspending());
    mover.StartMoveFromNavPath4Hero({{4, 0, 0}}, {4, 0, 0}, 0);  // waits while suspended
    EXPECT_FALSE(mover.IsMoving());
    EXPECT_TRUE(mover.IsSuspendMoving());
    // Resume undoes only a pause; a suspended walk needs AwakeMove4Control.
    EXPECT_FALSE(mover.ResumeMove4Control());
    EXPECT_TRUE(mover.AwakeMove4Control());
    EXPECT_TRUE(mover.IsMoving());
    EXPECT_TRUE(mover.PauseMove4Control());
    EXPECT_TRUE(mover.ResumeMove4Control());
    mover.StopMove4Control();
    EXPECT_FALSE(mover.IsMoving());
    // Only the stop reports, with false for a walk that was cut short. Pausing, resuming,
    // suspending and awaking add no entries.
    EXPECT_EQ(finishes.calls, (std::vector<std::pair<char, bool>>{{'F', false}, {'M', false}, {'L', false}}));
}

// --- the catch-up smoother ---

TEST(SmoothMove, PathSyncScalesTheClockByTheLag) {
    struct Case {
        float lag;
        float scale;
    } cases[] = {{2, 1.4f}, {5, 1.5f}, {-2, 0.6f}, {-2.5f, 0.5f}};
    // The scale is 1 plus the lag over the distance walked in the adjust time, here 5 units in 1
    // s. A lag of 2 gives 1.4 and -2 gives 0.6, while a lag of 5 would give 2 and is held at 1.5.
    for (const Case& c : cases) {
        WalkingUnit unit;
        const std::vector<Vector3> path{{10, 0, 0}, {20, 0, 0}};
        // The server is 3 from the point walked to; the unit `lag` farther.
        unit.SetNetPosition({7 - c.lag, 0, 0});
        SmoothMoveComponent& smooth = unit.GetSmoothMoveComponent();
        uint32_t count = 0;
        smooth.SyncMove4Net({7, 0, 0}, {1, 0, 0}, path, 0, count);
        EXPECT_TRUE(smooth.IsSyncMove4NetMode()) << c.lag;
        EXPECT_FLOAT_EQ(smooth.AdjustTime(), 1.0f) << c.lag;
        EXPECT_NEAR(smooth.ScaleValue(), c.scale, 1e-5) << c.lag;
        EXPECT_EQ(count, 0u);
    }
}

TEST(SmoothMove, PathSyncPastThePointAndLastPoint) {
    WalkingUnit unit;
    const std::vector<Vector3> path{{10, 0, 0}, {10, 0, 10}};
    SmoothMoveComponent& smooth = unit.GetSmoothMoveComponent();
    unit.SetNetPosition({10, 0, 1});  // already past the corner, the server 1 before it
    // The count is passed by reference and moved on by the sync when the unit has already passed
    // the point.
    uint32_t count = 0;
    smooth.SyncMove4Net({9, 0, 0}, {1, 0, 0}, path, 0, count);
    EXPECT_EQ(count, 1u);
    // The unit has 9 units left and the server 1 + 10, so the unit is 2 ahead and slows to 0.6.
    EXPECT_NEAR(smooth.ScaleValue(), 1.0f + ((9.0f) - (1.0f + 10.0f)) / 5.0f, 1e-5);

    unit.SetNetPosition({10, 0, 4});  // the last point: adjustTime from the server's distance
    smooth.SyncMove4Net({10, 0, 5}, {0, 0, 1}, path, 0, count);
    EXPECT_FLOAT_EQ(smooth.AdjustTime(), 1.0f);
    // The server has 5 units left, which is 1 s at speed 5. The unit has 6, so its lag of 1 gives
    // 1 + 1/5.
    EXPECT_NEAR(smooth.ScaleValue(), 1.2f, 1e-5);
    unit.speed = 0;  // no speed: no scaling at all
    smooth.SyncMove4Net(1, 2, false);
    EXPECT_FALSE(smooth.IsSyncMove4NetMode());
}

TEST(SmoothMove, SyncStepScalesOnlyTheRemainder) {
    WalkingUnit unit;
    SmoothMoveComponent& smooth = unit.GetSmoothMoveComponent();
    smooth.SyncMove4Net(0.05f, 1.5f);
    // The first 0.05 s count 1.5 times and the other 0.05 s plainly: 0.075 + 0.05 = 0.125. The
    // adjust time is then used up and the mode ends.
    EXPECT_NEAR(smooth.UpdateMove4Sync(0.1f), 0.125f, 1e-6);
    EXPECT_FALSE(smooth.IsSyncMove4NetMode());
    smooth.SyncMove4Net(1.0f, 0.5f);
    EXPECT_NEAR(smooth.UpdateMove4Sync(0.1f), 0.05f, 1e-6);
    // The adjust time runs down by the real 0.1 s, not by the scaled 0.05 s.
    EXPECT_NEAR(smooth.AdjustTime(), 0.9f, 1e-6);
    smooth.Abort();
    // After an abort the frame time passes through unscaled, although 0.9 s of adjusting were
    // left.
    EXPECT_EQ(smooth.UpdateMove4Sync(0.1f), 0.1f);
}

TEST(SmoothMove, StopGlideNeverLongerThanMaxStopTime) {
    WalkingUnit unit;
    SmoothMoveComponent& smooth = unit.GetSmoothMoveComponent();
    smooth.StopMove4Net({1, 0, 0}, {0, 0, 1}, true);  // 1 is below 5 x 0.3: own speed
    EXPECT_FLOAT_EQ(smooth.MoveSpeed(), 5.0f);
    EXPECT_TRUE(smooth.IsStopMove4NetMoving());
    EXPECT_EQ(unit.GetNetDirection(), (Vector3{0, 0, 1}));
    // The first glide was never stepped, so the unit still stands at the origin and the distance
    // is the full 6. At its own speed that would take 1.2 s, so the speed is raised to 6 / 0.3 =
    // 20.
    smooth.StopMove4Net({6, 0, 0}, {1, 0, 0}, false);  // 6 takes 0.3 s
    EXPECT_FLOAT_EQ(smooth.MoveSpeed(), 20.0f);
    EXPECT_FALSE(smooth.IsStopMove4NetMoving());
    smooth.UpdateMove4Stop(0.1f);
    EXPECT_NEAR(unit.GetNetPosition().x, 2.0f, 1e-5);
    // 0.25 s at speed 20 would add 5 to the 2 already covered and overshoot, so the glide ends
    // exactly on the stop point and leaves its mode.
    smooth.UpdateMove4Stop(0.25f);
    EXPECT_EQ(unit.GetNetPosition(), (Vector3{6, 0, 0}));
    EXPECT_FALSE(smooth.IsStopMove4NetMode());
}
