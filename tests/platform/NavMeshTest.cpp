// The navigation mesh (paths with their funnel corners, complete, partial and invalid; the
// walk of a ray to the mesh's edge; the nearest point with its area) and the character
// probe against boxes (slide, flags, no move while disabled); and the ray's hit normal.
#include <gtest/gtest.h>

#include "SceneTestSupport.h"
#include "platform/CharacterController.h"
#include "platform/FrameDriver.h"
#include "platform/GameObject.h"
#include "platform/NavMesh.h"
#include "platform/Physics.h"
#include "platform/Transform.h"

namespace navmeshtest {

using plaf::NavMesh;
using plaf::NavMeshHit;
using plaf::NavMeshPath;
using plaf::NavMeshPathStatus;
using plaf::Vector3;

namespace {

void ExpectNear(const Vector3& got, const Vector3& want) {
    EXPECT_NEAR(got.x, want.x, 1e-4) << "y " << got.y << " z " << got.z;
    EXPECT_NEAR(got.y, want.y, 1e-4);
    EXPECT_NEAR(got.z, want.z, 1e-4);
}

NavMesh::Polygon Square(float x0, float z0, float x1, float z1, uint32_t area = 1, float y = 0) {
    return {{{x0, y, z0}, {x1, y, z0}, {x1, y, z1}, {x0, y, z1}}, area};
}

// An L of three squares: A (0..2, 0..2), B (2..4, 0..2) east of it, C (2..4, 2..4) north of B.
// `areaB` is B's area bit; `island` adds a square far away.
void MakeL(uint32_t areaB = 1, bool island = false) {
    std::vector<NavMesh::Polygon> polygons{Square(0, 0, 2, 2), Square(2, 0, 4, 2, areaB), Square(2, 2, 4, 4)};
    if (island) polygons.push_back(Square(20, 0, 22, 2));
    NavMesh::SetCurrent(std::make_shared<NavMesh>(std::move(polygons)));
}

class NavMeshTest : public ::testing::Test {
protected:
    plaf::FrameDriver driver;
    void TearDown() override {
        NavMesh::SetCurrent(nullptr);
        plaf::Physics::Clear();
    }
};

} // namespace

TEST_F(NavMeshTest, APathBendsAtTheInnerCornerAndEndsWhereItCan) {
    MakeL();
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({1, 0, 1}, {3, 0, 3.5f}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    ASSERT_EQ(path.corners.size(), 3u);
    ExpectNear(path.corners[0], {1, 0, 1});
    ExpectNear(path.corners[1], {2, 0, 2});
    ExpectNear(path.corners[2], {3, 0, 3.5f});

    // A straight corridor needs no corner.
    ASSERT_TRUE(NavMesh::CalculatePath({1, 0, 1}, {3.5f, 0, 1.5f}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.corners.size(), 2u);

    // Off the mesh, or on an island: partial, to the nearest point of what is reachable.
    ASSERT_TRUE(NavMesh::CalculatePath({1, 0, 1}, {10, 0, 1}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathPartial);
    ExpectNear(path.corners.back(), {4, 0, 1});
    MakeL(1, true);
    ASSERT_TRUE(NavMesh::CalculatePath({1, 0, 1}, {21, 0, 1}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathPartial);
    ExpectNear(path.corners.back(), {4, 0, 1});
}

TEST_F(NavMeshTest, AreasOutsideTheMaskCloseTheWayAndAStartOffTheMeshFails) {
    MakeL(2);
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({1, 0, 1}, {3, 0, 3}, 1, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathPartial);
    ExpectNear(path.corners.back(), {2, 0, 2});  // A's point nearest the end
    EXPECT_TRUE(NavMesh::CalculatePath({1, 0, 1}, {3, 0, 3}, 3, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);

    EXPECT_FALSE(NavMesh::CalculatePath({3, 0, 1}, {1, 0, 1}, 1, path));  // starts on B
    EXPECT_EQ(path.status, NavMeshPathStatus::PathInvalid);
    EXPECT_TRUE(path.corners.empty());
    NavMesh::SetCurrent(nullptr);
    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::CalculatePath({1, 0, 1}, {1.5f, 0, 1}, NavMesh::AllAreas, path));
    EXPECT_FALSE(NavMesh::SamplePosition({1, 0, 1}, hit, 10, NavMesh::AllAreas));
}

TEST_F(NavMeshTest, RaysStopAtEdgesWithoutANeighbourAndReportTheOutwardNormal) {
    MakeL(2);
    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::Raycast({1, 0, 1}, {3, 0, 1}, hit, NavMesh::AllAreas));  // A into B
    ASSERT_TRUE(NavMesh::Raycast({1, 0, 1}, {1, 0, -1}, hit, NavMesh::AllAreas));
    ExpectNear(hit.position, {1, 0, 0});
    ExpectNear(hit.normal, {0, 0, -1});
    EXPECT_NEAR(hit.distance, 1, 1e-5);
    ASSERT_TRUE(NavMesh::Raycast({1, 0, 1}, {3, 0, 1.5f}, hit, 1));  // B is not allowed
    ExpectNear(hit.position, {2, 0, 1.25f});
    ExpectNear(hit.normal, {1, 0, 0});
    ASSERT_TRUE(NavMesh::Raycast({-1, 0, 1}, {1, 0, 1}, hit, NavMesh::AllAreas));  // starts off the mesh
    ExpectNear(hit.position, {-1, 0, 1});
}

TEST_F(NavMeshTest, TheNearestPointKeepsXAndZAboveAPolygonAndTakesItsPlaneAndArea) {
    // A slope rising 1 per unit of x, area 4, beside a flat square of area 1.
    NavMesh::SetCurrent(std::make_shared<NavMesh>(std::vector<NavMesh::Polygon>{
        {{{0, 0, 0}, {2, 2, 0}, {2, 2, 2}, {0, 0, 2}}, 4}, Square(-2, 0, 0, 2)}));
    NavMeshHit hit;
    ASSERT_TRUE(NavMesh::SamplePosition({1.5f, 3, 1}, hit, 2, NavMesh::AllAreas));
    EXPECT_EQ(hit.position.x, 1.5f);
    EXPECT_EQ(hit.position.z, 1.0f);
    EXPECT_NEAR(hit.position.y, 1.5f, 1e-5);
    EXPECT_EQ(hit.mask, 4u);
    ASSERT_TRUE(NavMesh::SamplePosition({1, 0.5f, 2.5f}, hit, 1, NavMesh::AllAreas));  // beyond an edge
    ExpectNear(hit.position, {1, 1, 2});
    EXPECT_FALSE(NavMesh::SamplePosition({1, 0, 5}, hit, 1, NavMesh::AllAreas));
    ASSERT_TRUE(NavMesh::SamplePosition({1.5f, 0, 1}, hit, 5, 1));  // only the flat square
    ExpectNear(hit.position, {0, 0, 1});
    EXPECT_EQ(hit.mask, 1u);
}

TEST_F(NavMeshTest, TheSceneComponentMakesTheMeshWhileEnabled) {
    plaf::GameObject* scene = plaf::GameObject::Create("Scene");
    auto* surface = scene->AddComponent<plaf::NavMeshSurface>();
    surface->SetEnabled(false);
    surface->vertices = {{0, 0, 0}, {2, 0, 0}, {2, 0, 2}, {0, 0, 2}, {4, 0, 0}, {4, 0, 2}};
    surface->polygons = {{0, 1, 2, 3}, {1, 4, 5, 2}, {0, 9, 1}};  // the last names a vertex that is not there
    surface->areas = {1, 8};
    EXPECT_EQ(NavMesh::Current(), nullptr);
    surface->SetEnabled(true);
    ASSERT_NE(NavMesh::Current(), nullptr);
    EXPECT_EQ(NavMesh::Current()->PolygonCount(), 2u);
    NavMeshHit hit;
    ASSERT_TRUE(NavMesh::SamplePosition({3, 0, 1}, hit, 0.1f, NavMesh::AllAreas));
    EXPECT_EQ(hit.mask, 8u);
    plaf::GameObject::DestroyImmediate(scene);
    EXPECT_EQ(NavMesh::Current(), nullptr);
}

TEST_F(NavMeshTest, TheProbeSlidesAlongBoxesAndReportsWhereItWasStopped) {
    plaf::GameObject* object = plaf::GameObject::Create("Probe");
    auto* probe = object->AddComponent<plaf::CharacterController>();
    plaf::Physics::AddBox({0, -0.5f, 0}, {100, 1, 100}, 0);  // the ground, top at y 0
    plaf::Physics::AddBox({2, 1, 0}, {1, 2, 100}, 0);        // a wall spanning x 1.5..2.5
    plaf::Physics::AddBox({0, 4.5f, 0}, {100, 1, 100}, 0);   // a ceiling from y 4

    using Flags = plaf::CollisionFlags;
    EXPECT_EQ(probe->Move({2, 0, 1}), Flags::Sides);  // stops at the wall, goes on in z
    ExpectNear(object->GetTransform().Position(), {1, 0, 1});
    EXPECT_EQ(probe->Move({0, -1, 0}), Flags::Below);
    ExpectNear(object->GetTransform().Position(), {1, 0, 1});
    EXPECT_EQ(probe->Move({-1, 3, 0}), Flags::Above);
    ExpectNear(object->GetTransform().Position(), {0, 2, 1});
    probe->SetEnabled(false);
    EXPECT_EQ(probe->Move({-1, 0, 0}), Flags::None);
    ExpectNear(object->GetTransform().Position(), {0, 2, 1});
    plaf::GameObject::DestroyImmediate(object);
}

TEST_F(NavMeshTest, RayHitsCarryTheNormalOfTheFaceTheyMeet) {
    plaf::Physics::AddBox({0, 1, 5}, {2, 2, 2}, 3);
    plaf::Physics::AddPlane({0, 0, 0}, {0, 1, 0}, 4);
    plaf::RaycastHit hit;
    ASSERT_TRUE(plaf::Physics::Raycast({0, 1, 0}, {0, 0, 1}, 10, 1 << 3, &hit));
    ExpectNear(hit.normal, {0, 0, -1});
    ASSERT_TRUE(plaf::Physics::Raycast({0, 1, 10}, {0, 0, -1}, 10, 1 << 3, &hit));
    ExpectNear(hit.normal, {0, 0, 1});
    ASSERT_TRUE(plaf::Physics::Raycast({0, -3, 0}, {0, 1, 0}, 10, 1 << 4, &hit));  // the plane from below
    ExpectNear(hit.normal, {0, -1, 0});
}

} // namespace navmeshtest
