// The warning sector's mesh by angle, and the self-hiding dispatcher.
#include <gtest/gtest.h>

#include "combat/presentation/WarningSector.h"
#include "platform/Clock.h"
#include "platform/FrameDriver.h"
#include "platform/GameObject.h"
#include "platform/Mesh.h"

namespace {

// The mesh filter sits on a child of the sector's object, so destroying the root removes both.
struct WarningSectorTest : ::testing::Test {
    plaf::FakeClockScope clock;
    plaf::FrameDriver driver;
    plaf::GameObject* root = plaf::GameObject::Create("Sector");
    plaf::MeshFilter* filter = plaf::GameObject::Create("Model", root)->AddComponent<plaf::MeshFilter>();
    WarningSector* sector = root->AddComponent<WarningSector>();
    ~WarningSectorTest() override { plaf::GameObject::DestroyImmediate(root); }
};

TEST_F(WarningSectorTest, TrianglesByAngleAndTheSquaresTextureCorners) {
    struct Case { float angle; size_t triangles; };
    // The cases pin the steps and the limits: 45 degrees still takes 2 triangles, 135 still takes
    // 3, 400 builds as many as 180, and -5 as many as 0.
    for (const Case& c : {Case{0, 2}, Case{45, 2}, Case{90, 3}, Case{135, 3}, Case{180, 5}, Case{400, 5}, Case{-5, 2}}) {
        sector->SetSector(4, c.angle);
        ASSERT_NE(filter->mesh, nullptr);
        const plaf::Mesh& mesh = *filter->mesh;
        EXPECT_EQ(mesh.vertices.size(), 3 * c.triangles) << c.angle;
        ASSERT_EQ(mesh.uv.size(), mesh.vertices.size());
        // Triangles share no vertices, so the index list just counts up: 5 triangles have 15
        // vertices and the indices 0 to 14.
        for (size_t i = 0; i < mesh.triangles.size(); ++i) EXPECT_EQ(mesh.triangles[i], static_cast<int>(i));
        for (size_t i = 0; i < mesh.vertices.size(); ++i) {
            const plaf::Vector3& p = mesh.vertices[i];
            // Texture coordinates spread over the square from -4 to 4, as (x + 4) / 8: the far
            // corner gives 1, the centre 0.5. A shape that lacks one of these points skips its
            // check.
            if (p == plaf::Vector3{4, 0, 4}) {
                EXPECT_EQ(mesh.uv[i], (plaf::Vector2{1, 1}));
            }
            if (p == plaf::Vector3{-4, 0, -4}) {
                EXPECT_EQ(mesh.uv[i], (plaf::Vector2{0, 0}));
            }
            if (p == plaf::Vector3{0, 0, 0}) {
                EXPECT_EQ(mesh.uv[i], (plaf::Vector2{0.5f, 0.5f}));
            }
        }
    }
    sector->SetSector(4, 45);
    EXPECT_NEAR(filter->mesh->vertices[1].x, -4.0f, 1e-4) << "45 degrees reaches the corner";
}

TEST_F(WarningSectorTest, TheUpdateFlagRebuildsInTheNextFrameAndTheDispatcherHides) {
    sector->radius = 2;
    sector->angle = 90;
    // Here the fields are set directly, without SetSector, so the mesh can come only from the
    // flag.
    sector->update = true;
    driver.Step(0.02);
    driver.Step(0.02);
    ASSERT_NE(filter->mesh, nullptr);
    // An angle of 90 gives 3 triangles of 3 vertices each.
    EXPECT_EQ(filter->mesh->vertices.size(), 9u);
    // The flag is cleared by the rebuild, so one request does not rebuild the mesh in every later
    // frame.
    EXPECT_FALSE(sector->update);

    auto* dispatcher = root->AddComponent<SpellAnimDispatcher>();
    dispatcher->OnEvent();
    EXPECT_FALSE(root->ActiveSelf());
}

} // namespace
