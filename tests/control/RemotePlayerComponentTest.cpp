// Another player shown from the server's move records: the jump beyond 3 units, the glide
// toward the predicted point on the navigation mesh, the still record, and the adaptation of
// the prediction time to the gap between records.
#include <gtest/gtest.h>

#include <memory>

#include "control/MovementMessages.h"
#include "control/PlayerControllerFixture.h"
#include "control/RemotePlayerComponent.h"
#include "platform/NavMesh.h"

namespace {

using plaf::Vector3;
using playertest::CastingPlayer;

NetworkTransform Moving(Vector3 at, float speed) {
    NetworkTransform record;
    record.Position(at);
    record.Speed(speed);
    record.AngleY(0);  // facing +z
    return record;
}

void Mesh(float minX, float maxX, float minZ, float maxZ) {
    plaf::NavMesh::SetCurrent(std::make_shared<plaf::NavMesh>(std::vector<plaf::NavMesh::Polygon>{
        {{{minX, 0, minZ}, {maxX, 0, minZ}, {maxX, 0, maxZ}, {minX, 0, maxZ}}, 1}}));
}

class RemotePlayerComponentTest : public playertest::PlayerControllerTest {
protected:
    void TearDown() override {
        plaf::NavMesh::SetCurrent(nullptr);
        PlayerControllerTest::TearDown();
    }
    RemotePlayerComponent* Follower(CastingPlayer*& other) {
        other = Other(2);
        return other ? other->RemotePlayer() : nullptr;
    }
};

} // namespace

TEST_F(RemotePlayerComponentTest, FarRecordsJumpNearOnesGlide) {
    CastingPlayer* other = nullptr;
    RemotePlayerComponent* follower = Follower(other);
    ASSERT_TRUE(follower);
    EXPECT_FLOAT_EQ(follower->PredictTime(), 8.0f);
    other->SetPositionReal({0, 0, 0});
    follower->PredictMove(Moving({3, 0, 0}, 5), true);
    EXPECT_EQ(other->PositionReal(), (Vector3{0, 0, 0}));
    EXPECT_TRUE(follower->IsInSmooth());
    const float predict = follower->PredictTime();
    follower->PredictMove(Moving({3.5f, 0, 0}, 5), true);
    EXPECT_EQ(other->PositionReal(), (Vector3{3.5f, 0, 0}));
    EXPECT_NEAR(follower->SmoothPosition().z, predict * 5, 1e-4);

    // A still record places the player and ends the glide.
    follower->PredictMove(Moving({1, 0, 1}, 0), true);
    EXPECT_EQ(other->PositionReal(), (Vector3{1, 0, 1}));
    EXPECT_FALSE(follower->IsInSmooth());
    EXPECT_EQ(follower->GlideSpeed(), 0.0f);
}

TEST_F(RemotePlayerComponentTest, GlidesOnTheMeshAndHoldsAtItsEdge) {
    CastingPlayer* other = nullptr;
    RemotePlayerComponent* follower = Follower(other);
    ASSERT_TRUE(follower);
    Mesh(-50, 50, -50, 50);
    other->SetPositionReal({0, 0, 0});
    follower->PredictMove(Moving({0, 0, 0}, 1), true);  // heads for (0, 0, 8)
    Step(0.1);
    EXPECT_GT(other->PositionReal().z, 0.0f);
    EXPECT_GT(follower->GlideSpeed(), 0.0f);

    // A mesh that ends just ahead: the step would leave it, so the player holds and stops.
    Mesh(-1, 1, -1, other->PositionReal().z + 0.001f);
    const Vector3 held = other->PositionReal();
    follower->PredictMove(Moving(held, 5), true);
    Step(0.1);
    EXPECT_EQ(other->PositionReal(), held);
    EXPECT_EQ(follower->GlideSpeed(), 0.0f);
}

TEST_F(RemotePlayerComponentTest, PredictTimeFollowsTheGapBetweenRecords) {
    CastingPlayer* other = nullptr;
    RemotePlayerComponent* follower = Follower(other);
    ASSERT_TRUE(follower);
    Step(2.0);  // a quiet spell
    const float expected[] = {8.0f, 7.98f, 7.96f, 7.96f, 7.94f};
    for (float predict : expected) {
        follower->PredictMove(Moving(other->PositionReal(), 1), false);
        EXPECT_NEAR(follower->PredictTime(), predict, 1e-4);
        Step(0.5);
    }
}
