// The decorative birds and rabbits: neighbour terms only with other birds, the lone bird's
// own centre, the floor bounce, the glide switch; the rabbit's idle and run decisions and
// its way back into its range.
#include <gtest/gtest.h>

#include "platform/LegacyAnimation.h"
#include "platform/Random.h"
#include "platform/Transform.h"
#include "scene/effects/RabbitJump.h"
#include "scene/effects/SeagullCS.h"
#include "platform/SceneTestSupport.h"

namespace ambientcreaturestest {

using plaf::Vector3;

namespace {

class AmbientCreaturesTest : public scenetest::SceneTest {
protected:
    AmbientCreaturesTest() { plaf::Random::InitState(11); }

    SeagullCS* Bird(plaf::GameObject* flock, const Vector3& at, const Vector3& velocity) {
        plaf::GameObject* go = plaf::GameObject::Create("bird", flock);
        go->GetTransform().SetPosition(at);
        auto* anim = go->AddComponent<plaf::Animation>();
        anim->playAutomatically = false;
        anim->clips = {{"fly", 1, plaf::WrapMode::Loop}, {"glide", 1, plaf::WrapMode::Loop}};
        auto* bird = go->AddComponent<SeagullCS>();
        bird->velocity = velocity;
        bird->turnSpeed = 100;
        bird->gravity = 50;
        bird->avoidanceRadius = 100;
        bird->avoidanceForce = 50;
        bird->followRadius = 100;
        bird->followVelocity = 50;
        bird->LowHeight = -1000;
        return bird;
    }

    RabbitJump* Rabbit(const Vector3& at, float idleProbability) {
        plaf::GameObject* go = plaf::GameObject::Create("rabbit");
        go->GetTransform().SetPosition(at);
        auto* anim = go->AddComponent<plaf::Animation>();
        anim->playAutomatically = false;
        anim->clips = {{"idle", 1}, {"runbegin", 0.2f}, {"run", 0.5f}, {"runend", 0.2f}};
        auto* rabbit = go->AddComponent<RabbitJump>();
        rabbit->m_IdleProbability = idleProbability;
        return rabbit;
    }
};

void ExpectNear(const Vector3& got, const Vector3& want, float eps = 1e-4f) {
    EXPECT_NEAR(got.x, want.x, eps);
    EXPECT_NEAR(got.y, want.y, eps);
    EXPECT_NEAR(got.z, want.z, eps);
}

} // namespace

TEST_F(AmbientCreaturesTest, ALoneBirdHasNoNeighbourTermsAndTwoBirdsDo) {
    plaf::GameObject* flock = plaf::GameObject::Create("flock");
    SeagullCS* alone = Bird(flock, {10, 0, 0}, {0, 0, 1});
    Step(0.1);
    EXPECT_TRUE(alone->objects.empty());
    ExpectNear(alone->velocity, {0, 0, 1});
    ExpectNear(alone->GetTransform().Position(), {10, 0, 0.1f});
    EXPECT_EQ(alone->GetGameObject()->GetComponent<plaf::Animation>()->CurrentClip(), "fly");

    plaf::GameObject* pair = plaf::GameObject::Create("pair");
    SeagullCS* a = Bird(pair, {0, 0, 0}, {0, 0, 1});
    SeagullCS* b = Bird(pair, {5, 0, 0}, {0, 0, 1});
    Step(0.1);
    ASSERT_EQ(a->objects.size(), 1u);
    EXPECT_EQ(b->otherSeagulls.front().Get(), a);
    EXPECT_NE(a->velocity, (Vector3{0, 0, 1}));
}

TEST_F(AmbientCreaturesTest, ABirdWithoutAParentCirclesItsStartPosition) {
    SeagullCS* bird = Bird(nullptr, {0, 0, 0}, {});
    bird->toOriginForce = 2;
    bird->toOriginRange = 1;
    Step(0.1);
    bird->GetTransform().SetPosition({4, 0, 0});
    Step(0.1);
    // The pull points back at the start, its size growing with the distance.
    ExpectNear(bird->originPush, {-8, 0, 0});
}

TEST_F(AmbientCreaturesTest, AFloorAboveTheBirdBouncesItWithoutMoving) {
    SeagullCS* bird = Bird(nullptr, {0, 0, 0}, {0, -2, 1});
    bird->LowHeight = 5;
    Step(0.1);
    ExpectNear(bird->GetTransform().Position(), {});
    ExpectNear(bird->velocity, Vector3{0, 2, 1} * 0.8f);
}

TEST_F(AmbientCreaturesTest, DivingSteeplySwitchesToAFrozenGlideAndClimbingBackToFly) {
    SeagullCS* bird = Bird(nullptr, {0, 100, 0}, {0, -1, 0.1f});
    auto* anim = bird->GetGameObject()->GetComponent<plaf::Animation>();
    Step(0.1);
    EXPECT_TRUE(bird->gliding);
    EXPECT_EQ(anim->CurrentClip(), "glide");
    EXPECT_EQ(anim->Speed("glide"), 0.0f);
    bird->velocity = {0, 1, 0.1f};
    Step(0.1);
    EXPECT_FALSE(bird->gliding);
    EXPECT_EQ(anim->CurrentClip(), "fly");
}

TEST_F(AmbientCreaturesTest, ARabbitThatAlwaysPicksIdleNeverRuns) {
    RabbitJump* rabbit = Rabbit({3, 0, 3}, 1);
    for (int i = 0; i < 300; ++i) {
        Step(0.1);
        ASSERT_EQ(rabbit->m_CurAnimation, "idle");
        ASSERT_FALSE(rabbit->m_bIsRunning);
    }
    ExpectNear(rabbit->GetTransform().Position(), {3, 0, 3});
}

TEST_F(AmbientCreaturesTest, ARabbitThatNeverIdlesRunsBackIntoItsRangeAndStaysOnRunEnd) {
    RabbitJump* rabbit = Rabbit({0, 0, 0}, 0);
    rabbit->m_ChangeDirProbability = 1;
    Step(0.1);  // start-up: idle, centre at the origin
    rabbit->GetTransform().SetPosition({20, 0, 0});
    std::vector<std::string> clips;
    for (int i = 0; i < 80; ++i) {
        Step(0.05);
        if (clips.empty() || clips.back() != rabbit->m_CurAnimation) clips.push_back(rabbit->m_CurAnimation);
    }
    EXPECT_EQ(clips, (std::vector<std::string>{"idle", "runbegin", "run", "runend"}));
    ExpectNear(rabbit->GetTransform().Forward(), {-1, 0, 0});
    EXPECT_LT(rabbit->GetTransform().Position().x, 20.0f);
    EXPECT_TRUE(rabbit->m_bIsRunning);
}

} // namespace ambientcreaturestest
