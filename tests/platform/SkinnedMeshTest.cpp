// Skinned mesh data: sub-mesh index lists, combining skinned meshes (bone indices raised by
// the bind poses before them, attributes kept in step with the vertices), and the inline
// mesh of a template with its skinned renderer's bones, checked on the way in.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/BundleTree.h"
#include "platform/FrameDriver.h"
#include "platform/GameObject.h"
#include "platform/Mesh.h"
#include "platform/SkinnedMeshRenderer.h"

namespace {

using nlohmann::json;

// Builds a triangle whose vertices hang fully on `bone`; the second slot names bone + 1 with
// weight 0, so a test can watch both indices being raised. `bindposes` must be at least bone + 2
// for both to name a pose, as in Triangle(5, 1, 3), which uses bones 1 and 2 of 0 to 2.
std::shared_ptr<plaf::Mesh> Triangle(float x, int bone, int bindposes, bool uv) {
    auto mesh = std::make_shared<plaf::Mesh>();
    mesh->vertices = {{x, 0, 0}, {x + 1, 0, 0}, {x, 1, 0}};
    if (uv) mesh->uv = {{0, 0}, {1, 0}, {0, 1}};
    for (int i = 0; i < 3; ++i) mesh->boneWeights.push_back({bone, bone + 1, 0, 0, 1, 0, 0, 0});
    mesh->bindposes.assign(static_cast<size_t>(bindposes), plaf::Matrix4x4{});
    mesh->SetTriangles({0, 1, 2}, 0);
    return mesh;
}

TEST(SkinnedMeshTest, SubMeshListsAreKeptApartInOneIndexList) {
    plaf::Mesh mesh;
    // A mesh without any index list counts one sub-mesh, and Clear brings it back to that state.
    EXPECT_EQ(mesh.SubMeshCount(), 1);
    mesh.SetTriangles({0, 1, 2}, 0);
    // Setting sub-mesh 2 when only 0 exists grows the count to 3 and leaves sub-mesh 1 in between
    // as an empty list.
    mesh.SetTriangles({3, 4, 5, 5, 4, 6}, 2);
    EXPECT_EQ(mesh.SubMeshCount(), 3);
    EXPECT_TRUE(mesh.GetTriangles(1).empty());
    // The flat list is kept in sub-mesh order, not in the order of the calls, so these three
    // indices go in before the six of sub-mesh 2 and that list moves back from offset 3 to 6.
    mesh.SetTriangles({7, 8, 9}, 1);
    EXPECT_EQ(mesh.GetTriangles(0), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(mesh.GetTriangles(1), (std::vector<int>{7, 8, 9}));
    EXPECT_EQ(mesh.GetTriangles(2), (std::vector<int>{3, 4, 5, 5, 4, 6}));
    EXPECT_EQ(mesh.triangles, (std::vector<int>{0, 1, 2, 7, 8, 9, 3, 4, 5, 5, 4, 6}));
    // Emptying the first list shifts the offsets of the later ones, whose contents must read as
    // before. An index outside the sub-meshes, above or below, gives an empty list instead of
    // failing.
    mesh.SetTriangles({}, 0);
    EXPECT_EQ(mesh.GetTriangles(1), (std::vector<int>{7, 8, 9}));
    EXPECT_TRUE(mesh.GetTriangles(3).empty());
    EXPECT_TRUE(mesh.GetTriangles(-1).empty());
    mesh.Clear();
    EXPECT_EQ(mesh.SubMeshCount(), 1);
    EXPECT_TRUE(mesh.triangles.empty());
}

TEST(SkinnedMeshTest, CombiningRenumbersIndicesAndRaisesBoneIndicesByEarlierBindPoses) {
    // The sums checked below come from here: 3 + 3 + 4 vertices make 10, and 2 + 3 + 0 bind poses
    // make 5.
    auto a = Triangle(0, 0, 2, true);
    auto b = Triangle(5, 1, 3, false);  // no uvs: zeroes in the combined list
    auto two = std::make_shared<plaf::Mesh>();
    two->vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
    two->SetTriangles({0, 1, 2}, 0);
    two->SetTriangles({2, 1, 3}, 1);

    struct Case {
        bool merge;
        int subMeshes;
    };
    // Unmerged, the three entries that have a mesh give a sub-mesh apiece; merged, their indices
    // run together in one.
    for (Case c : {Case{false, 3}, Case{true, 1}}) {
        plaf::Mesh out;
        // The third entry picks sub-mesh 1 of `two`, yet all four of its vertices are copied. The
        // entry with a null mesh adds nothing, not even an empty sub-mesh.
        out.CombineMeshes({{a, 0, {}}, {b, 0, {}}, {two, 1, {}}, {nullptr, 0, {}}}, c.merge, false);
        ASSERT_EQ(out.vertices.size(), 10u) << c.merge;
        EXPECT_EQ(out.SubMeshCount(), c.subMeshes);
        ASSERT_EQ(out.uv.size(), 10u);
        // Vertex 4 is b's second one. As soon as one source has uvs the combined list must cover
        // all vertices, so b's and two's share is filled with zeroes.
        EXPECT_EQ(out.uv[4].x, 0) << "b has no uvs";
        EXPECT_EQ(out.bindposes.size(), 5u);
        ASSERT_EQ(out.boneWeights.size(), 10u);
        EXPECT_EQ(out.boneWeights[0].boneIndex1, 1);
        EXPECT_EQ(out.boneWeights[3].boneIndex0, 3) << "b's bone 1 after a's two bind poses";
        // The slot with weight 0 is raised as well: b's bone 2 becomes 2 + 2 = 4.
        EXPECT_EQ(out.boneWeights[3].boneIndex1, 4);
        // Vertex 6 is the first of `two`. Default weights fill its places, since a shorter list
        // would no longer match the vertices by position.
        EXPECT_EQ(out.boneWeights[6], plaf::BoneWeight{}) << "the third mesh has no weights";
        // Six vertices stand before those of `two`, so its {2, 1, 3} becomes {8, 7, 9}. Its
        // sub-mesh 0 was not asked for and must not show up in either form.
        if (c.merge) EXPECT_EQ(out.triangles, (std::vector<int>{0, 1, 2, 3, 4, 5, 8, 7, 9}));
        else EXPECT_EQ(out.GetTriangles(2), (std::vector<int>{8, 7, 9}));
    }
    // Combining nothing gives no sub-mesh at all, even when merging, unlike a new or cleared mesh,
    // which counts one.
    plaf::Mesh none;
    none.CombineMeshes({}, true, false);
    EXPECT_EQ(none.SubMeshCount(), 0);
}

// Wraps a mesh value in a complete template, so a test can swap in damaged mesh data while the
// rest of the tree stays good.
class SkinnedTemplateTest : public ::testing::Test {
protected:
    // Bones are named by their path below the root "part". They stand in a sibling branch of the
    // renderer's node, so they have to be looked up from the root and not below the renderer.
    static json Tree(const json& mesh) {
        json renderer{{"class", "SkinnedMeshRenderer"},
                      {"fields",
                       {{"mesh", mesh},
                        {"bones", json::array({json{{"ref", "Bip01"}}, json{{"ref", "Bip01/Head"}}})},
                        {"rootBone", json{{"ref", "Bip01"}}},
                        {"updateWhenOffscreen", true},
                        {"receiveShadows", false},
                        {"materials", {"skin"}},
                        {"mainTextures", json::array({json{{"name", "skin_tex"}, {"width", 128}, {"height", 64}}})}}}};
        return json{{"name", "part"},
                    {"children", json::array({json{{"name", "Bip01"}, {"children", json::array({json{{"name", "Head"}}})}},
                                              json{{"name", "mesh"}, {"components", json::array({renderer})}}})}};
    }
    // A mesh that passes the checks: three vertices with a uv and a bone weight apiece. A bind
    // pose is 16 numbers, row by row, so the 2 in twelfth place of the first one ends up in
    // m[2][3].
    static json GoodMesh() {
        return json{{"vertices", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}},
                    {"uv", {{0, 0}, {1, 0}, {0, 1}}},
                    {"boneWeights", json::array({json{{"bones", {1, 0, 0, 0}}, {"weights", {1, 0, 0, 0}}},
                                                 json{{"bones", {0, 1, 0, 0}}, {"weights", {0.5, 0.5, 0, 0}}},
                                                 json{{"bones", {0, 0, 0, 0}}, {"weights", {1, 0, 0, 0}}}})},
                    {"bindposes", json::array({json::array({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 2, 0, 0, 0, 1}),
                                               json::array({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1})})},
                    {"subMeshes", {{0, 1, 2}, {2, 1, 0}}}};
    }
    plaf::FrameDriver driver;
};

TEST_F(SkinnedTemplateTest, ARendererIsBuiltBoundToItsOwnBoneCopies) {
    plaf::TemplateNode tree = plaf::ParseTemplateTree(Tree(GoodMesh()), "part bundle");
    plaf::GameObject* part = plaf::InstantiateTree(tree, nullptr, {}, {});
    auto* renderer = part->FindChild("mesh")->GetComponent<plaf::SkinnedMeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    ASSERT_NE(renderer->sharedMesh, nullptr);
    EXPECT_EQ(renderer->sharedMesh->SubMeshCount(), 2);
    EXPECT_EQ(renderer->sharedMesh->GetTriangles(1), (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(renderer->sharedMesh->boneWeights[1], (plaf::BoneWeight{0, 1, 0, 0, 0.5f, 0.5f, 0, 0}));
    ASSERT_EQ(renderer->sharedMesh->bindposes.size(), 2u);
    EXPECT_EQ(renderer->sharedMesh->bindposes[0].m[2][3], 2);
    ASSERT_EQ(renderer->bones.size(), 2u);
    // Bones are compared by pointer: they must be the nodes of this very instance, not merely
    // nodes of the same name.
    EXPECT_EQ(renderer->bones[1].Get(), part->FindByPath("Bip01/Head"));
    EXPECT_EQ(renderer->rootBone.Get(), part->FindChild("Bip01"));
    EXPECT_TRUE(renderer->updateWhenOffscreen);
    EXPECT_FALSE(renderer->receiveShadows);
    auto texture = renderer->SharedMaterial()->MainTexture();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Name(), "skin_tex");
    EXPECT_EQ(texture->width, 128);
    EXPECT_EQ(texture->height, 64);

    // A copy of the live object keeps the mesh data and binds to the copy's own bones.
    plaf::GameObject* copy = plaf::Instantiate(*part);
    auto* copied = copy->FindChild("mesh")->GetComponent<plaf::SkinnedMeshRenderer>();
    EXPECT_EQ(copied->sharedMesh->triangles, renderer->sharedMesh->triangles);
    EXPECT_EQ(copied->sharedMesh->boneWeights, renderer->sharedMesh->boneWeights);
    // If this still pointed to the head below `part`, the copy would be deformed by the original's
    // bones and lose them when `part` is destroyed.
    EXPECT_EQ(copied->bones[1].Get(), copy->FindByPath("Bip01/Head"));
    plaf::GameObject::DestroyImmediate(copy);
    plaf::GameObject::DestroyImmediate(part);
}

// Each case puts one bad value into a mesh or in place of it, and the throw must already come from
// parsing, before an object is built from the data.
TEST_F(SkinnedTemplateTest, BadMeshDataIsRefused) {
    struct Case {
        const char* what;
        json mesh;
    };
    // Starts from a fresh good mesh on each call, so one case cannot spoil the next.
    auto with = [](const char* key, json value) {
        json mesh = GoodMesh();
        mesh[key] = std::move(value);
        return mesh;
    };
    const std::vector<Case> cases = {
        {"an index past the vertices", with("subMeshes", {{0, 1, 3}})},
        {"a negative index", with("subMeshes", {{0, 1, -1}})},
        {"a sub-mesh that is no triangle list", with("subMeshes", {{0, 1}})},
        {"fewer uvs than vertices", with("uv", {{0, 0}})},
        {"a bone weight of three bones", with("boneWeights", json::array({json{{"bones", {0, 0, 0}}, {"weights", {1, 0, 0, 0}}}}))},
        {"a short bind pose", with("bindposes", json::array({json::array({1, 0, 0})}))},
        {"a vertex that is no vector", with("vertices", {{0, 0}, {1, 0, 0}, {0, 1, 0}})},
        {"a mesh that is no object", json::array({1, 2})},
    };
    for (const Case& c : cases)
        EXPECT_THROW(plaf::ParseTemplateTree(Tree(c.mesh), "part bundle"), plaf::BundleFormatError) << c.what;
    // Leaving out all the data is allowed; the checks above concern data that is given but does
    // not fit.
    EXPECT_NO_THROW(plaf::ParseTemplateTree(Tree(json::object()), "part bundle")) << "an empty mesh is a mesh";
}

} // namespace
