// Ray casts against registered planes and boxes, the look rotation, and the identity of
// scene objects.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <set>

#include "platform/Colliders.h"
#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "platform/Physics.h"
#include "platform/Transform.h"
#include "SceneTestSupport.h"

namespace physicstest {

using plaf::Physics;
using plaf::Vector3;

namespace {

// The registered shapes are shared by the whole process, so they are cleared on both sides of a
// test: before, against leftovers of others, and after, to leave none behind.
class PhysicsTest : public ::testing::Test {
protected:
    void SetUp() override { Physics::Clear(); }
    void TearDown() override { Physics::Clear(); }
};

void ExpectNear(const Vector3& got, const Vector3& want) {
    EXPECT_NEAR(got.x, want.x, 1e-5);
    EXPECT_NEAR(got.y, want.y, 1e-5);
    EXPECT_NEAR(got.z, want.z, 1e-5);
}

} // namespace

// One set of shapes is queried by a table of rays, each row changing origin, direction, length or
// mask. After the table, removal and rejected shapes are checked through the shape count and the
// returned ids.
TEST_F(PhysicsTest, RaysFindTheNearestShapeOfTheirLayers) {
    // A ground plane on layer 14 at y 0, a wall box on layer 15 spanning z 4..6, and a box
    // on layer 17 spanning z 9..11.
    Physics::AddPlane({0, 0, 0}, {0, 2, 0}, 14);
    // The arguments are the centre and the full size, so z 5 with size 2 reaches one unit each
    // way, from 4 to 6.
    Physics::AddBox({0, 1, 5}, {2, 2, 2}, 15);
    int far = Physics::AddBox({0, 1, 10}, {2, 2, 2}, 17);
    EXPECT_EQ(Physics::ShapeCount(), 3u);
    // A mask has one bit per layer, and -1 has all bits set. The wall and player masks leave the
    // ground out, so a row can single out one shape.
    int ground = 1 << 14, wall = 1 << 15, player = 1 << 17, all = -1;
    struct Case {
        const char* what;
        Vector3 origin, direction;
        float length;
        int32_t mask;
        std::optional<Vector3> point;  // none: no hit
    } cases[] = {
        {"down onto the ground", {1, 3, 1}, {0, -5, 0}, Physics::Infinity, all, Vector3{1, 0, 1}},
        {"up from below the plane", {1, -2, 1}, {0, 1, 0}, Physics::Infinity, ground, Vector3{1, 0, 1}},
        {"along the plane", {0, 0.5f, 0}, {1, 0, 0}, Physics::Infinity, ground, std::nullopt},
        {"the nearer box", {0, 1, 0}, {0, 0, 1}, Physics::Infinity, all, Vector3{0, 1, 4}},
        {"masked to the far box", {0, 1, 0}, {0, 0, 1}, Physics::Infinity, player, Vector3{0, 1, 9}},
        {"too short", {0, 1, 0}, {0, 0, 1}, 3.9f, wall, std::nullopt},
        {"the end reaches the face", {0, 1, 0}, {0, 0, 1}, 4, wall, Vector3{0, 1, 4}},
        {"from inside the wall", {0, 1, 5}, {0, 0, 1}, Physics::Infinity, wall, std::nullopt},
        {"beside the boxes", {3, 1, 0}, {0, 0, 1}, Physics::Infinity, wall | player, std::nullopt},
        {"no direction", {0, 1, 0}, {0, 0, 0}, Physics::Infinity, all, std::nullopt},
        {"no layer", {0, 1, 0}, {0, 0, 1}, Physics::Infinity, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        plaf::RaycastHit hit;
        bool got = Physics::Raycast(c.origin, c.direction, c.length, c.mask, &hit);
        EXPECT_EQ(got, c.point.has_value()) << c.what;
        // A wrong result has already been reported above; this guard keeps the loop from reading a
        // missing point, so the remaining rows still run.
        if (got && c.point) {
            ExpectNear(hit.point, *c.point);
            // The distance is in world units even when the direction is not of unit length. The
            // first row drops from y 3 to y 0 along (0, -5, 0) and must give 3, not the ray
            // parameter 0.6.
            EXPECT_NEAR(hit.distance, (*c.point - c.origin).Magnitude(), 1e-5) << c.what;
        }
    }
    Physics::Remove(far);
    EXPECT_FALSE(Physics::Raycast({0, 1, 0}, {0, 0, 1}, Physics::Infinity, player));
    // A rejected shape returns id 0 and is not stored: the count below is the original three less
    // the removed far box.
    EXPECT_EQ(Physics::AddPlane({0, 0, 0}, {0, 0, 0}, 0), 0) << "a plane needs a normal";
    EXPECT_EQ(Physics::AddBox({0, 0, 0}, {1, -1, 1}, 0), 0);
    EXPECT_EQ(Physics::ShapeCount(), 2u);
}

// The normal points back towards the side the ray came from, so the same plane gives opposite
// normals from above and below. In the slanting row the ray is still at y 2.5 when it passes the
// near face's z 4, above the box; it comes down to y 2 at z 4.5 and so meets the top.
TEST_F(PhysicsTest, HitsGiveTheFacingNormal) {
    Physics::AddPlane({0, 0, 0}, {0, 1, 0}, 14);
    Physics::AddBox({0, 1, 5}, {2, 2, 2}, 15);
    struct Case {
        const char* what;
        Vector3 origin, direction, normal;
    } cases[] = {
        {"the ground from above", {1, 3, 1}, {0, -1, 0}, {0, 1, 0}},
        {"the ground from below", {1, -3, 1}, {0, 1, 0}, {0, -1, 0}},
        {"the box's near face", {0, 1, 0}, {0, 0, 1}, {0, 0, -1}},
        {"the box's top, slanting down", {0, 4, 2.5f}, {0, -1, 1}, {0, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        plaf::RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(c.origin, c.direction, Physics::Infinity, -1, &hit));
        ExpectNear(hit.normal, c.normal);
        // Shapes registered directly with Physics belong to no component, so there is no collider
        // to report.
        EXPECT_EQ(hit.collider, nullptr);
    }
}

class SceneColliderTest : public scenetest::SceneTest {
protected:
    void SetUp() override { Physics::Clear(); }
    void TearDown() override { Physics::Clear(); }
};

// Scene colliders must follow their object's transform, layer and active state without being
// registered by hand. The test first checks what rays hit, then switches the colliders off in
// different ways and expects the rays to miss.
TEST_F(SceneColliderTest, ActiveCollidersAnswerThroughTheirTransformAndLayer) {
    // A ground plane collider on layer 14 at y 1, and a crate on layer 15: its box of size 2 at
    // local (0, 1, 0), the object at (0, 0, 10) scaled by 2 and turned 90 degrees about y.
    plaf::GameObject* ground = plaf::GameObject::Create("ground");
    ground->SetLayer(14);
    ground->GetTransform().SetLocalPosition({0, 1, 0});
    auto* plane = ground->AddComponent<plaf::GroundPlaneCollider>();
    plaf::GameObject* crate = plaf::GameObject::Create("crate");
    crate->SetLayer(15);
    crate->GetTransform().SetLocalPosition({0, 0, 10});
    crate->GetTransform().SetLocalScale({2, 2, 2});
    // Scale 2 moves the box's centre to y 2 and makes its half size 2, giving x -2..2, y 0..4 and
    // z 8..12. A quarter turn about y leaves these spans as they are, because the box is a cube
    // centred on the turning axis.
    crate->GetTransform().SetLocalRotation(plaf::Euler(0, 90, 0));
    auto* box = crate->AddComponent<plaf::BoxCollider>();
    box->center = {0, 1, 0};
    box->size = {2, 2, 2};

    plaf::RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({3, 5, 0}, {0, -1, 0}, Physics::Infinity, 1 << 14, &hit));
    ExpectNear(hit.point, {3, 1, 0});
    ExpectNear(hit.normal, {0, 1, 0});
    EXPECT_EQ(hit.collider, plane);
    EXPECT_EQ(hit.layer, 14);

    // The crate spans z 8..12 and y 0..4 in the world: its near face first, then its top.
    ASSERT_TRUE(Physics::Raycast({0, 3, 0}, {0, 0, 1}, Physics::Infinity, -1, &hit));
    // The ray runs level at y 3, parallel to the ground at y 1, so only the crate can answer even
    // though the mask allows every layer.
    ExpectNear(hit.point, {0, 3, 8});
    ExpectNear(hit.normal, {0, 0, -1});
    EXPECT_EQ(hit.collider, box);
    EXPECT_NEAR(hit.distance, 8, 1e-4);
    // x 1 and z 11 lie off the crate's centre but inside its spans, so the ray meets the top at y
    // 4 after falling 5 units.
    ASSERT_TRUE(Physics::Raycast({1, 9, 11}, {0, -1, 0}, Physics::Infinity, 1 << 15, &hit));
    ExpectNear(hit.point, {1, 4, 11});
    ExpectNear(hit.normal, {0, 1, 0});

    // Inactive or disabled colliders, and destroyed ones, answer nothing.
    crate->SetActive(false);
    EXPECT_FALSE(Physics::Raycast({0, 3, 0}, {0, 0, 1}, Physics::Infinity, 1 << 15));
    // The object is made active again first, so that the next miss can only come from the disabled
    // component.
    crate->SetActive(true);
    box->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast({0, 3, 0}, {0, 0, 1}, Physics::Infinity, 1 << 15));
    plane->SetEnabled(true);
    plaf::GameObject::DestroyImmediate(ground);
    // At x 3 the ray passes beside the crate, whose box is still disabled as well; only the
    // destroyed ground could have been hit.
    EXPECT_FALSE(Physics::Raycast({3, 5, 0}, {0, -1, 0}, Physics::Infinity, -1));
}

// Each direction is checked by rotating the axes, not by comparing quaternion parts, since a
// quaternion and its negative describe the same turn. The list includes vectors of other lengths,
// the exact opposite of forward, and straight up and down.
TEST(LookRotation, TurnsTheForwardAxisOntoTheDirectionWithUpKept) {
    for (Vector3 dir : {Vector3{0, 0, 1}, Vector3{1, 0, 0}, Vector3{0, 0, -3}, Vector3{-1, 0, 1}, Vector3{0.3f, 0.5f, -0.8f},
                        Vector3{0, 1, 0}, Vector3{0, -2, 0}}) {
        plaf::Quaternion q = plaf::LookRotation(dir);
        // The input is scaled to unit length for the comparison: (0, 0, -3) must give (0, 0, -1).
        ExpectNear(plaf::Rotate(q, {0, 0, 1}), dir * (1.0f / dir.Magnitude()));
        float length = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
        EXPECT_NEAR(length, 1, 1e-5);
        // Looking straight up or down, the turned up axis lies level, so its y can't be positive
        // and the check is left out.
        if (dir.x != 0 || dir.z != 0) {
            EXPECT_GT(plaf::Rotate(q, {0, 1, 0}).y, 0) << "no roll: up stays up";
        }
    }
    // A zero vector has no direction to turn to; the result is the default quaternion, the same
    // one that looking along forward gives exactly.
    EXPECT_EQ(plaf::LookRotation({0, 0, 0}), plaf::Quaternion{});
    EXPECT_EQ(plaf::LookRotation({0, 0, 1}), plaf::Quaternion{});
}

TEST(SceneObjectIdentity, EveryObjectHasItsOwnStableId) {
    plaf::FakeClockScope clock;
    plaf::FrameDriver driver;
    plaf::GameObject* first = plaf::GameObject::Create("a");
    // Both objects share a name, so an id made from the name would show up as a duplicate in the
    // set.
    plaf::GameObject* second = plaf::GameObject::Create("a");
    int64_t id = first->GetInstanceID();
    std::set<int64_t> ids{id, second->GetInstanceID()};
    first->SetName("renamed");
    first->SetParent(second);
    EXPECT_EQ(first->GetInstanceID(), id) << "renamed and moved, still the same";
    plaf::GameObject::DestroyImmediate(first);
    // The new object is made after the first is destroyed and may get its memory back. An id taken
    // from the address could then repeat, and the set would hold two entries instead of three.
    ids.insert(plaf::GameObject::Create("a")->GetInstanceID());
    EXPECT_EQ(ids.size(), 3u) << "never given again";
}

} // namespace physicstest
