// Another player shown from the server's move records: the jump beyond 3 units, the glide
// toward the predicted point on the navigation mesh, the still record, and the adaptation of
// the prediction time to the gap between records.
#include <gtest/gtest.h>

#include <memory>

#include "control/MovementMessages.h"
#include "control/PlayerControllerFixture.h"
#include "combat/records/SpellPrototypeView.h"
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

namespace {

// A spell of the records' look-up: cast-movable or not.
class MovableSpell : public SpellPrototypeView {
public:
    explicit MovableSpell(bool movable) : mMovable(movable) {}
    std::optional<uint32_t> FirstLevelReleaseTime() const override { return 10000; }  // ms: lasts the test
    const SpellLevelEffectView* FindLevelEffect(uint32_t, uint32_t) const override { return nullptr; }
    bool IsCastMovable() const override { return mMovable; }

private:
    bool mMovable;
};

} // namespace

// While a spell is cast: a cast-movable one glides without switching the animation (the cast
// keeps its own); any other holds the player where it is (the record still enters the run).
TEST_F(RemotePlayerComponentTest, CastsDecideWhetherTheGlideGoesOn) {
    constexpr uint32_t kMovable = 81, kRooted = 82;
    const MovableSpell movable(true), rooted(false);
    SpellPrototypeLookup::Get().GetSpellPrototype = [&](uint32_t id) -> const SpellPrototypeView* {
        return id == kMovable ? &movable : id == kRooted ? &rooted : nullptr;
    };
    struct Case {
        const char* name;
        uint32_t uid, spell;
        bool glides;
        STATE_ID animationAfter;
    };
    const Case cases[] = {{"a cast-movable spell glides", 2, kMovable, true, STATE_ID::STATE_ID_NONE},
                          {"another spell holds", 3, kRooted, false, STATE_ID::ACTION_STATE_RUN}};
    for (const Case& c : cases) {
        CastingPlayer* other = Other(c.uid);
        RemotePlayerComponent* follower = other ? other->RemotePlayer() : nullptr;
        ASSERT_TRUE(follower) << c.name;
        Mesh(-50, 50, -50, 50);
        auto* animation = dynamic_cast<unitctrl::FakeAnimation*>(other->GetAnimationComponent());
        ASSERT_NE(animation, nullptr);
        other->SetPositionReal({0, 0, 0});
        other->GetLocatable<Unit>()->SetIsCastSpell(true, c.spell, 1);
        animation->state = STATE_ID::STATE_ID_NONE;  // the cast's own animation
        follower->PredictMove(Moving({0, 0, 0}, 2), true);
        Step(0.1);
        EXPECT_EQ(other->PositionReal().z > 0, c.glides) << c.name;
        EXPECT_EQ(animation->state, c.animationAfter) << c.name;
        other->GetLocatable<Unit>()->SetIsCastSpell(false, 0, 1);
    }
    SpellPrototypeLookup::Get().GetSpellPrototype = nullptr;
}

TEST_F(RemotePlayerComponentTest, AMirrorImageNeverMoves) {
    CastingPlayer* other = nullptr;
    RemotePlayerComponent* follower = Follower(other);
    ASSERT_TRUE(follower);
    Mesh(-50, 50, -50, 50);
    other->player()->SetObjectType(ObjectDef::OBJECT_TYPE::TYPE_IMAGEPLAYER);
    other->SetPositionReal({0, 0, 0});
    follower->PredictMove(Moving({0, 0, 0}, 5), true);
    for (int i = 0; i < 5; ++i) Step(0.1);
    EXPECT_EQ(other->PositionReal(), (Vector3{0, 0, 0}));
}
