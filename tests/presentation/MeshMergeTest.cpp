// Merging a player's part templates onto the skeleton: sub-mesh extraction, the bone table
// and the bone look-up on a live skeleton, the per-part merge with its shadow, the atlas
// merge and its uv remap, the "+15" overlay renderer, the re-merge after reactivation, the
// atlas sizes and the scratch pool. Skeleton and parts are bundles of the fixture generator,
// read by the loader.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "fixtures/BundleTrees.h"
#include "platform/BuiltInArchive.h"
#include "platform/BundleAssets.h"
#include "platform/Clock.h"
#include "platform/FrameDriver.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/SkinnedMeshRenderer.h"
#include "platform/TexturePacker.h"
#include "presentation/EffectPoolSupport.h"
#include "presentation/appearance/MeshHelper.h"
#include "resources/AssetBundleRefHolder.h"
#include "resources/LoadFinishedGameObject.h"
#include "resources/ResourceManager.h"
#include "resources/web/CustomTexture2DMgr.h"

namespace meshmerge {
namespace {

using nlohmann::json;
using Parts = std::array<FashionPartInfo, 18>;

// Each path is listed after its parent. With the skeleton object itself at index 0, the bone table
// numbers Bip01 1, Spine 2, Head 3 and L_Hand 4, and the tests rely on those places.
const json kSkeletonBones = {"Bip01", "Bip01/Spine", "Bip01/Spine/Head", "Bip01/L_Hand"};

// Each number in `quads` makes one sub-mesh of that many quads, at 4 vertices and 6 indices a
// quad. {1, 2, 1} therefore gives three sub-meshes with 16 vertices and 24 indices together. The
// single texture's size decides the atlas sizes that the tests expect.
json PartRenderer(const json& quads, int width = 64, int height = 64) {
    return json{{"quads", quads}, {"textures", {{width, height}}}};
}

// Loads a live skeleton through the real loader and keeps the lists that the merges fill. A test
// puts loaded holders into `parts`, calls a merge, then reads the lists and the skeleton's
// renderer. Successive merges in one test work on the same lists and records, which is how the
// repeat cases are checked.
class MeshMergeTest : public ::testing::Test {
protected:
    // The loader scope has to exist before the bundles are written, and the bundles before the
    // first Load. A failed ASSERT in here makes gtest skip the test body but still run TearDown.
    void SetUp() override {
        plaf::BuiltInArchive::SetArchivePath(UI_BUILTIN_ARCHIVE);
        root = plaf::GameObject::Create("Root");
        scope = std::make_unique<effecttest::EffectLoaderScope>(*root);
        CustomTexture2DMgr::CreateInstance();
        // Both caches are static and outlive a test. The bone tables are kept by skeleton name,
        // and each test loads its skeleton as "skeleton", so a table left from an earlier test
        // would be used for this one.
        MeshHelper::ClearCaches();
        SkeletonBonesCachingDict::Clear();
        json bundles = json::object();
        bundles["Role/skeleton"] = Bundle("skeleton", "skeleton", {{"bones", kSkeletonBones}});
        // A head of one sub-mesh on three bones; a chest of three sub-meshes whose cape bone
        // the skeleton lacks; legs of one sub-mesh with a wider texture.
        bundles["Equip/head_01"] = Part("head_01", {"Bip01", "Bip01/Spine", "Bip01/Spine/Head"}, PartRenderer({1}));
        bundles["Equip/chest_01"] = Part("chest_01", {"Bip01", "Bip01/Spine", "Bip01/Spine/Head", "Bip01/L_Hand", "Bip01/Cape"},
                                         PartRenderer({1, 2, 1}, 128, 64));
        // One sub-mesh of two quads, so 8 vertices. Its 128 x 64 texture beside the head's 64 x 64
        // makes the two atlas rectangles differ in size.
        bundles["Equip/legs_01"] = Part("legs_01", {"Bip01", "Bip01/Spine"}, PartRenderer({2}, 128, 64));
        // This overlay has a material and bones but an empty mesh, for the case where there is
        // something to merge and yet nothing to draw.
        bundles["Equip/head_15"] = Part("head_15", {"Bip01", "Bip01/Spine/Head"},
                                        json{{"mesh", json::object()}, {"materials", {"glow_empty"}}});
        // Two sub-meshes of one quad each, on a renderer that starts inactive. The overlay merge
        // must pick it up all the same.
        bundles["Equip/chest_15"] = Part("chest_15", {"Bip01/L_Hand"},
                                         json{{"quads", {1, 1}}, {"materials", {"glow_chest"}}, {"active", false}});
        effecttest::WriteBundles(bundles);
        meshParent = plaf::GameObject::Create("MeshUI");
        skeletonHolder = Load("Role/skeleton");
        ASSERT_TRUE(skeletonHolder);
        // The raw pointers taken here stay usable until TearDown destroys the objects; the
        // holder's own reference reads empty once its instance is gone.
        skeletonObject = skeletonHolder->AssetInsGameObject.Get();
        skeleton = skeletonObject->GetComponent<plaf::SkinnedMeshRenderer>();
        ASSERT_NE(skeleton, nullptr);
    }
    // Objects go before the loader scope that served them, and the scope before the texture
    // manager. The static caches are emptied last, so nothing of this skeleton reaches the next
    // test.
    void TearDown() override {
        plaf::GameObject::DestroyImmediate(meshParent);
        plaf::GameObject::DestroyImmediate(root);
        scope.reset();
        CustomTexture2DMgr::DestoryInstance();
        MeshHelper::ClearCaches();
        SkeletonBonesCachingDict::Clear();
    }
    // A part bundle: one template of `bones` and one renderer.
    static json Part(const std::string& name, const json& partBones, const json& renderer) {
        return Bundle(name, "part", json{{"bones", partBones}, {"renderers", json::array({renderer})}});
    }
    static json Bundle(const std::string& name, const char* key, const json& spec) {
        return json{{"assets", json::array({json{{"name", name}, {"kind", "template"}, {key, spec}}})}};
    }
    // Loading finishes over frames, so the driver is stepped up to 20 times by 0.05 s, one second
    // of the fake clock, and stops early when the processor is done. The check is an EXPECT
    // because gtest's ASSERT cannot be used in a function that returns a value. After a failed
    // load the result may be empty, which Instance and RendererOf pass on as null.
    plaf::Ref<AssetBundleRefHolder> Load(const std::string& path) {
        auto processor = std::make_shared<LoadFinishedModleObject>();
        processor->_holder = meshParent;
        scope->loader->LoadObjectBundle(path, processor);
        for (int i = 0; i < 20 && !processor->IsFinished(); ++i) driver.Step(0.05);
        EXPECT_TRUE(processor->IsFinished()) << path;
        return processor->mAssetBundleRefHolder;
    }
    static plaf::GameObject* Instance(const plaf::Ref<AssetBundleRefHolder>& holder) {
        return holder ? holder->AssetInsGameObject.Get() : nullptr;
    }
    // Inactive children are searched too: a merge leaves the part instances inactive, and the
    // renderer of chest_15 is inactive from the start.
    static plaf::SkinnedMeshRenderer* RendererOf(const plaf::Ref<AssetBundleRefHolder>& holder) {
        plaf::GameObject* instance = Instance(holder);
        return instance ? instance->GetComponentInChildren<plaf::SkinnedMeshRenderer>(true) : nullptr;
    }
    // The path starts below the skeleton object and follows the names at the time of the call, so
    // a renamed bone has to be asked for by its new name.
    plaf::GameObject* Bone(const char* path) const { return skeletonObject->FindByPath(path); }
    // Empty references stay in the result as null, so each position still matches the bone index
    // in the merged mesh.
    std::vector<plaf::GameObject*> Objects(const MeshHelper::BoneList& list) const {
        std::vector<plaf::GameObject*> out;
        for (const auto& ref : list) out.push_back(ref.Get());
        return out;
    }
    // MergeMeshes and MergeMaterials take the same arguments and refill the same lists, so a test
    // can switch between them and see what the second one makes of the first one's state.
    void MergeMeshes() { MeshHelper::MergeMeshes(skeleton, parts, materials, bones, combine, tempBones); }
    void MergeMaterials() { MeshHelper::MergeMaterials(skeleton, parts, materials, bones, combine, tempBones); }

    plaf::FakeClockScope clock;
    plaf::LogCapture log;
    plaf::FrameDriver driver;
    plaf::GameObject* root = nullptr;
    std::unique_ptr<effecttest::EffectLoaderScope> scope;
    plaf::GameObject* meshParent = nullptr;
    plaf::Ref<AssetBundleRefHolder> skeletonHolder;
    plaf::GameObject* skeletonObject = nullptr;
    plaf::SkinnedMeshRenderer* skeleton = nullptr;
    // One record for each equipment slot. The merges go through them in slot order, which fixes
    // the order of sub-meshes, bones and vertices in the results. The shader atlas merge also
    // stores its material in slot 0.
    Parts parts;
    MeshHelper::MaterialList materials;
    MeshHelper::BoneList bones;
    MeshHelper::CombineList combine;
    MeshHelper::TempBones tempBones;
};

// Every vertex carries its own old number in position, normal, uv and bone indices, so an
// extracted vertex shows where it came from and whether all its streams moved together.
TEST(MeshHelperTest, CreateMeshTakesOneSubMeshRenumberedByFirstUse) {
    plaf::Mesh mesh;
    for (int i = 0; i < 6; ++i) {
        const float f = static_cast<float>(i);
        mesh.vertices.push_back({f, 0, 0});
        mesh.normals.push_back({0, f, 0});
        mesh.uv.push_back({f / 10, 0});
        mesh.boneWeights.push_back({20 + i, 21 + i, 22 + i, 23 + i, 0.25f, 0.25f, 0.25f, 0.25f});
    }
    mesh.bindposes.assign(20, plaf::Matrix4x4{});
    mesh.SetTriangles({0, 1, 2}, 0);
    // The new numbers follow first use: 5 becomes 0, 3 becomes 1 and 4 becomes 2. The second
    // triangle 4, 3, 5 then reads 2, 1, 0. Numbering by ascending old index would give 2, 0, 1 for
    // the first triangle and fail.
    mesh.SetTriangles({5, 3, 4, 4, 3, 5}, 1);

    struct Case {
        int sub;
        std::vector<int> triangles;
        std::vector<int> oldVertices;
        int lowered;
        size_t bindposes;
    };
    // Sub-mesh 0 keeps the 20 bind poses and its bone indices. For sub-mesh 1 the first two
    // indices drop by 20 and no bind poses remain: old vertex 5 goes from 25, 26, 27, 28 to 5, 6,
    // 27, 28.
    for (const Case& c : {Case{0, {0, 1, 2}, {0, 1, 2}, 0, 20}, Case{1, {0, 1, 2, 2, 1, 0}, {5, 3, 4}, 20, 0}}) {
        auto made = MeshHelper::CreateMesh(mesh, c.sub);
        EXPECT_EQ(made->SubMeshCount(), 1) << c.sub;
        EXPECT_EQ(made->triangles, c.triangles) << c.sub;
        EXPECT_EQ(made->bindposes.size(), c.bindposes) << c.sub;
        ASSERT_EQ(made->vertices.size(), c.oldVertices.size());
        for (size_t v = 0; v < c.oldVertices.size(); ++v) {
            const int old = c.oldVertices[v];
            EXPECT_EQ(made->vertices[v].x, static_cast<float>(old));
            EXPECT_EQ(made->normals[v].y, static_cast<float>(old));
            EXPECT_FLOAT_EQ(made->uv[v].x, static_cast<float>(old) / 10);
            const plaf::BoneWeight& w = made->boneWeights[v];
            EXPECT_EQ(w.boneIndex0, 20 + old - c.lowered) << c.sub;
            EXPECT_EQ(w.boneIndex1, 21 + old - c.lowered) << c.sub;
            EXPECT_EQ(w.boneIndex2, 22 + old) << "indices 2 and 3 stay";
            EXPECT_EQ(w.boneIndex3, 23 + old);
        }
    }
    EXPECT_TRUE(MeshHelper::CreateMesh(mesh, 4)->vertices.empty()) << "a sub-mesh it lacks gives an empty mesh";
}

// The result is strictly greater than the input until the cap: 255 gives 256, but 256 already
// gives 512. Zero and negative input give the smallest side, 2, and from 512 upwards the answer is
// 1024.
TEST(MeshHelperTest, AtlasSidesArePowersOfTwoAboveTheSumUpTo1024) {
    struct Case {
        int into, expected;
    };
    for (Case c : {Case{-5, 2}, Case{0, 2}, Case{1, 2}, Case{255, 256}, Case{256, 512}, Case{512, 1024}, Case{1024, 1024},
                   Case{5000, 1024}})
        EXPECT_EQ(MeshHelper::Get2Pow(c.into), c.expected) << c.into;
}

// The pool is a ring of twenty lists. A caller may use its list only until twenty further requests
// have been made, because then the same list is emptied and handed to someone else.
TEST(MeshHelperTest, AScratchListIsHandedOutAgainTwentyRequestsLater) {
    MeshHelper::ClearCaches();
    auto first = MeshHelper::GetTextureList();
    // Something has to be in the list, or the later check that it comes back empty would prove
    // nothing.
    first->push_back(std::make_shared<plaf::Texture2D>("t", 2, 2));
    std::vector<std::shared_ptr<MeshHelper::TextureList>> next;
    // These 19 requests and the first make 20 different lists. Request 21 returns `first` and
    // request 22 the list after it, `next.front()`. Holding them all in `next` also rules out a
    // new list at a reused address.
    for (int i = 1; i < 20; ++i) next.push_back(MeshHelper::GetTextureList());
    for (const auto& list : next) EXPECT_NE(list, first);
    auto reused = MeshHelper::GetTextureList();
    EXPECT_EQ(reused, first);
    EXPECT_TRUE(reused->empty());
    EXPECT_EQ(MeshHelper::GetTextureList(), next.front());
    MeshHelper::ClearCaches();
}

TEST_F(MeshMergeTest, TheBoneTableComesFromTheSkeletonTemplateOnce) {
    MeshHelper::CalcBones();
    const auto& table = MeshHelper::SkeletonBones();
    // The skeleton object and its four bones.
    EXPECT_EQ(table.size(), 5u);
    EXPECT_EQ(table.at("skeleton"), 0);
    EXPECT_EQ(table.at("Spine"), 2);
    EXPECT_EQ(table.at("L_Hand"), 4);
    // The cached table of a skeleton name stays when the skeleton changes.
    const auto& named = SkeletonBonesCachingDict::CalcBonesDict("skeleton", skeletonObject);
    EXPECT_EQ(named.at("Head"), 3);
    // The new child comes after the existing bones, so a fresh count gives it index 5. The table
    // cached under "skeleton" still lacks it, while the unused name "other" forces a new count on
    // the same object.
    plaf::GameObject::Create("Extra", skeletonObject);
    EXPECT_EQ(SkeletonBonesCachingDict::CalcBonesDict("skeleton", skeletonObject).count("Extra"), 0u);
    EXPECT_EQ(SkeletonBonesCachingDict::CalcBonesDict("other", skeletonObject).at("Extra"), 5);
}

// Follows one ordinary merge through all its outputs: the combine list, the bones, the skeleton's
// mesh and materials, the shadow and the state of the parts. A second merge then shows what is
// reused.
TEST_F(MeshMergeTest, EachSubMeshOfEachPartEntersTheBodyAndTheShadow) {
    parts[1].refHolder = Load("Equip/head_01");
    parts[2].refHolder = Load("Equip/chest_01");
    plaf::SkinnedMeshRenderer* head = RendererOf(parts[1].refHolder);
    plaf::SkinnedMeshRenderer* chest = RendererOf(parts[2].refHolder);
    ASSERT_TRUE(head && chest);
    // Taken before the merge, so that the combine entries can be compared with the mesh the part
    // was loaded with.
    const std::shared_ptr<plaf::Mesh> chestMesh = chest->sharedMesh;
    ASSERT_EQ(chestMesh->SubMeshCount(), 3);
    MergeMeshes();

    ASSERT_EQ(combine.size(), 4u);
    EXPECT_EQ(combine[0].mesh, head->sharedMesh);
    EXPECT_EQ(combine[0].subMeshIndex, 0);
    for (int s = 0; s < 3; ++s) {
        EXPECT_EQ(combine[1 + s].mesh, chestMesh);
        EXPECT_EQ(combine[1 + s].subMeshIndex, s);
    }
    // Bones by name on the skeleton; the chest's cape is not in the table; the chest's bones
    // once per sub-mesh.
    std::vector<plaf::GameObject*> expected = {Bone("Bip01"), Bone("Bip01/Spine"), Bone("Bip01/Spine/Head")};
    // Three bones of the head and four of the chest for each of its three sub-meshes make 15
    // entries. The repeats are needed because each combined copy of the chest mesh addresses its
    // own run of bones.
    for (int s = 0; s < 3; ++s)
        for (const char* path : {"Bip01", "Bip01/Spine", "Bip01/Spine/Head", "Bip01/L_Hand"}) expected.push_back(Bone(path));
    EXPECT_EQ(Objects(bones), expected);
    EXPECT_EQ(Objects(skeleton->bones), expected);
    EXPECT_EQ(skeleton->rootBone.Get(), skeletonObject);

    // One sub-mesh per entry; every entry brings all its mesh's vertices.
    ASSERT_NE(skeleton->sharedMesh, nullptr);
    EXPECT_EQ(skeleton->sharedMesh->SubMeshCount(), 4);
    // The head's 4 vertices and three full copies of the chest's 16 make 52, although each copy
    // draws only one of its sub-meshes.
    EXPECT_EQ(skeleton->sharedMesh->vertices.size(), 4u + 3 * 16u);
    // Merged sub-mesh 2 is the chest's middle one, with two quads of 6 indices.
    EXPECT_EQ(skeleton->sharedMesh->GetTriangles(2).size(), 12u);

    // One material per part renderer: the record's own copy of the part's material.
    ASSERT_EQ(materials.size(), 2u);
    EXPECT_EQ(materials[0], parts[1].material);
    EXPECT_EQ(materials[1], parts[2].material);
    // The copy belongs to the record, so it can be changed or destroyed without touching the
    // part's own material. The texture is still shared between the two.
    EXPECT_NE(parts[2].material, chest->SharedMaterial());
    EXPECT_EQ(parts[2].material->GetTexture("_MainTex"), chest->SharedMaterial()->GetTexture("_MainTex"));
    EXPECT_EQ(skeleton->SharedMaterials(), materials);

    // The shadow: the head's mesh itself and the chest's three sub-meshes extracted, merged.
    plaf::GameObject* shadow = skeletonObject->FindChild("shadow");
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(shadow->Layer(), skeletonObject->Layer());
    auto* shadowSkinn = shadow->GetComponent<plaf::SkinnedMeshRenderer>();
    ASSERT_NE(shadowSkinn, nullptr);
    EXPECT_EQ(shadowSkinn->sharedMesh->SubMeshCount(), 1);
    // Extraction leaves out the vertices a sub-mesh does not use, so the shadow needs 20 where the
    // body has 52.
    EXPECT_EQ(shadowSkinn->sharedMesh->vertices.size(), 4u + 4 + 8 + 4);
    EXPECT_EQ(shadowSkinn->sharedMesh->triangles.size(), 6u + 6 + 12 + 6);
    EXPECT_EQ(Objects(shadowSkinn->bones), expected);
    ASSERT_NE(shadowSkinn->SharedMaterial(), nullptr) << "the built-in shadow material";
    EXPECT_EQ(shadowSkinn->SharedMaterial()->Name(), "Shader/Character/ShadowMat");

    // The merge switches the part instances off, since the skeleton's renderer now draws them. A
    // later merge skips inactive parts, so ReactivateParts has to come first.
    EXPECT_FALSE(Instance(parts[1].refHolder)->ActiveSelf());
    EXPECT_FALSE(Instance(parts[2].refHolder)->ActiveSelf());

    // A second merge keeps the material copies and the shadow object, refreshing them.
    std::shared_ptr<plaf::Material> headMaterial = parts[1].material;
    // Changed on the part's source material, not on the copy. Finding the value in the copy after
    // the next merge shows that the copy is refreshed from its source while the object stays the
    // same.
    chest->SharedMaterial()->SetFloat("_LG7", 1);
    MeshHelper::ReactivateParts(parts);
    MergeMeshes();
    EXPECT_EQ(parts[1].material, headMaterial);
    EXPECT_EQ(parts[2].material->GetFloat("_LG7"), 1);
    // The skeleton's own renderer and one shadow; a second shadow object would make three.
    EXPECT_EQ(skeletonObject->GetComponentsInChildren<plaf::SkinnedMeshRenderer>(true).size(), 2u);
}

// With the attach point in place the live order is skeleton, Bip01, Spine, Head_x, BW_01, L_Hand.
// The table still says 4 for the hand, where BW_01 now stands, so the name at the index has to be
// compared and the hand searched for by name.
TEST_F(MeshMergeTest, BonesAreFoundByNameWhenTheLiveSkeletonCarriesExtraChildren) {
    // An attach point below the spine moves the hand to a later place in the object list, and
    // the head is no longer there under its name.
    plaf::GameObject* point = plaf::GameObject::Create("BW_01", Bone("Bip01/Spine"));
    Bone("Bip01/Spine/Head")->SetName("Head_x");
    parts[2].refHolder = Load("Equip/chest_01");
    // Overlays sit in `refHolder15` and take no part in MergeMeshes, so only the chest's bones are
    // expected from it.
    parts[3].refHolder15 = Load("Equip/chest_15");
    parts[4].refHolder15 = Load("Equip/head_15");
    MergeMeshes();
    // The two ways of missing a bone differ. The head is in the table but not on the live
    // skeleton, so it keeps its place as null; the cape is not in the table at all and takes no
    // place.
    std::vector<plaf::GameObject*> once = {Bone("Bip01"), Bone("Bip01/Spine"), nullptr, Bone("Bip01/L_Hand")};
    std::vector<plaf::GameObject*> expected;
    for (int s = 0; s < 3; ++s) expected.insert(expected.end(), once.begin(), once.end());
    EXPECT_EQ(Objects(bones), expected);
    // Only a bone that had to be searched for and was found is remembered here. Bip01 and Spine
    // matched at their index, and the head was never found.
    ASSERT_EQ(tempBones.size(), 1u);
    EXPECT_EQ(tempBones.at("L_Hand").Get(), Bone("Bip01/L_Hand"));
    EXPECT_NE(Bone("Bip01/L_Hand"), point);

    // The overlay merge searches without the cache and keeps the indexed object for a name
    // it does not find.
    plaf::Ref<plaf::SkinnedMeshRenderer> overlay;
    // Slot 3 comes before slot 4, so the chest overlay's hand precedes the head overlay's two
    // bones. For the head the object at index 3 is used under its new name, where MergeMeshes gave
    // null.
    MeshHelper::MergeMeshesAndMaterials15(overlay, "skeleton", skeleton, parts);
    ASSERT_TRUE(overlay);
    EXPECT_EQ(Objects(overlay->bones),
              (std::vector<plaf::GameObject*>{Bone("Bip01/L_Hand"), Bone("Bip01"), Bone("Bip01/Spine/Head_x")}));
}

TEST_F(MeshMergeTest, OverlaysWithoutVerticesDisableTheOverlayRenderer) {
    parts[1].refHolder15 = Load("Equip/head_15");
    // Starts empty. The first merge creates the renderer and stores it here, and later merges must
    // be given the same reference to reuse it.
    plaf::Ref<plaf::SkinnedMeshRenderer> overlay;
    MeshHelper::MergeMeshesAndMaterials15(overlay, "skeleton", skeleton, parts);
    ASSERT_TRUE(overlay);
    EXPECT_EQ(overlay->GetGameObject()->Name(), "+15 Skinned");
    EXPECT_EQ(overlay->GetGameObject()->Parent(), skeletonObject);
    EXPECT_FALSE(overlay->Enabled());
    plaf::SkinnedMeshRenderer* made = overlay.Get();

    // An overlay of two sub-meshes (its renderer inactive) turns it on: both extracted and
    // merged, with the first overlay renderer's material.
    parts[2].refHolder15 = Load("Equip/chest_15");
    // The merge before this one left the head overlay inactive, and it would be skipped without
    // this call.
    MeshHelper::ReactivateParts(parts);
    MeshHelper::MergeMeshesAndMaterials15(overlay, "skeleton", skeleton, parts);
    EXPECT_EQ(overlay.Get(), made);
    EXPECT_TRUE(overlay->Enabled());
    EXPECT_EQ(overlay->sharedMesh->SubMeshCount(), 1);
    EXPECT_EQ(overlay->sharedMesh->vertices.size(), 8u);
    ASSERT_EQ(overlay->SharedMaterials().size(), 1u);
    // The material comes from slot 1, although that overlay adds no vertices; the chest overlay's
    // glow_chest is not used.
    EXPECT_EQ(overlay->SharedMaterial()->Name(), "glow_empty");
    EXPECT_FALSE(Instance(parts[2].refHolder15)->ActiveSelf());

    // Taking that overlay off again leaves only the empty one: off.
    parts[2].Destroy15();
    EXPECT_EQ(parts[2].res15, "");
    MeshHelper::MergeMeshesAndMaterials15(overlay, "skeleton", skeleton, parts);
    EXPECT_FALSE(overlay->Enabled());
}

// Runs per-part merge, atlas merge, atlas merge again and per-part merge, checking at each change
// which textures, materials and shadow survive.
TEST_F(MeshMergeTest, TheAtlasMergeMapsEachUvSetIntoItsTexturesRectangle) {
    parts[1].refHolder = Load("Equip/head_01");
    parts[4].refHolder = Load("Equip/legs_01");
    // Both textures are held from here on, so the test can still ask after each merge whether they
    // were destroyed.
    const std::shared_ptr<plaf::Texture2D> headTex = RendererOf(parts[1].refHolder)->SharedMaterial()->MainTexture();
    const std::shared_ptr<plaf::Texture2D> legsTex = RendererOf(parts[4].refHolder)->SharedMaterial()->MainTexture();
    ASSERT_TRUE(headTex && legsTex);
    MergeMeshes();  // leaves the shadow, and the parts inactive

    MergeMaterials();
    EXPECT_TRUE(combine.empty()) << "the merged parts are inactive until reactivated";
    MeshHelper::ReactivateParts(parts);
    MergeMaterials();

    ASSERT_EQ(combine.size(), 2u);
    const plaf::Mesh& mesh = *skeleton->sharedMesh;
    EXPECT_EQ(mesh.SubMeshCount(), 1);
    ASSERT_EQ(mesh.vertices.size(), 12u);
    ASSERT_EQ(mesh.uv.size(), 12u);
    ASSERT_EQ(skeleton->SharedMaterials().size(), 1u);
    std::shared_ptr<plaf::Material> material = skeleton->SharedMaterial();
    std::shared_ptr<plaf::Texture2D> atlas = material->MainTexture();
    ASSERT_NE(atlas, nullptr);
    // The sides come from Get2Pow: the widths add up to 192 and the heights to 128, and both lead
    // to 256. The height of 128 is not enough by itself because the rule goes strictly above the
    // sum.
    EXPECT_EQ(atlas->width, 256) << "64 + 128 wide";
    EXPECT_EQ(atlas->height, 256) << "64 + 64 high: 128 gives the next power, 256";

    plaf::Texture2D scratch("scratch", 256, 256);
    // Packing the same textures in the same order into the same size gives the rectangles the
    // merge must have used. Another order, padding or limit would give other rectangles.
    const std::vector<plaf::Rect> rects = plaf::PackTextures(scratch, {headTex, legsTex}, 0, 256, false);
    ASSERT_EQ(rects.size(), 2u);
    // The uv corners of a generated quad in vertex order, repeated for every quad. Vertices 0 to 3
    // are the head and 4 to 11 the two quads of the legs.
    const plaf::Vector2 corners[4] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    for (size_t v = 0; v < 12; ++v) {
        const plaf::Rect& r = rects[v < 4 ? 0 : 1];
        const plaf::Vector2 uv = corners[v % 4];
        // A uv is scaled by the rectangle's size and moved by its corner: in a rectangle at x 0.25
        // with width 0.5, u = 1 becomes 0.75.
        EXPECT_FLOAT_EQ(mesh.uv[v].x, r.x + r.width * uv.x) << v;
        EXPECT_FLOAT_EQ(mesh.uv[v].y, r.y + r.height * uv.y) << v;
    }
    // The atlas merge hides the shadow made by MergeMeshes instead of removing it, and the return
    // to per-part materials below shows it again.
    EXPECT_FALSE(skeletonObject->FindChild("shadow")->ActiveSelf());
    EXPECT_FALSE(headTex->IsDestroyed());

    // Again: the atlas material is kept and its old atlas destroyed; back to per-part
    // materials the atlas goes too, and the parts' textures stay.
    MeshHelper::ReactivateParts(parts);
    MergeMaterials();
    EXPECT_EQ(skeleton->SharedMaterial(), material);
    EXPECT_TRUE(atlas->IsDestroyed());
    // Held here because the next merge replaces the skeleton's material, and the atlas must still
    // be reachable to see that it was destroyed.
    std::shared_ptr<plaf::Texture2D> second = material->MainTexture();
    MeshHelper::ReactivateParts(parts);
    MergeMeshes();
    EXPECT_TRUE(second->IsDestroyed());
    EXPECT_FALSE(headTex->IsDestroyed());
    EXPECT_FALSE(legsTex->IsDestroyed());
    EXPECT_TRUE(skeletonObject->FindChild("shadow")->ActiveSelf());
}

TEST_F(MeshMergeTest, TheShaderAtlasMergeBuildsSevenAtlasesAndDestroysTheParts) {
    parts[1].refHolder = Load("Equip/head_01");
    parts[4].refHolder = Load("Equip/legs_01");
    // Taken before the merge, which destroys the part instances. Only the legs get a strength and
    // a first flash texture, so the head takes the path for missing values.
    std::shared_ptr<plaf::Material> legs = RendererOf(parts[4].refHolder)->SharedMaterial();
    legs->SetVector("_LGColor", {1, 0, 0, 1});
    legs->SetFloat("_Strength", 2);
    auto flash = std::make_shared<plaf::Texture2D>("legs_flash", 128, 64);
    legs->SetTexture("_FlashTex1", flash);
    MeshHelper::TextureList created;
    MeshHelper::MergeMeshesAndMaterials("skeleton", skeleton, parts, created);

    // Per part material: black for the missing second flash textures (both parts) and the
    // head's first, white for both masks; then the seven atlases.
    EXPECT_EQ(created.size(), 5u + 7u);
    std::shared_ptr<plaf::Material> material = skeleton->SharedMaterial();
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->shader, "Custom/PlayerBumpedAlphaShadow");
    // The combined material is kept in the record of slot 0, which has no part loaded here.
    EXPECT_EQ(parts[0].material, material);
    // The head comes first in slot order but has no strength, so the legs' material is the one
    // copied from.
    EXPECT_EQ(material->GetFloat("_Strength"), 2) << "the first material with strength gives its properties";
    for (const char* slot : {"_MainTex", "_PartTex7", "_PartTex9", "_PartTex13", "_FlashTex1", "_FlashTex3", "_FlashMaskTex"}) {
        auto atlas = material->GetTextureObject(slot);
        ASSERT_NE(atlas, nullptr) << slot;
        EXPECT_EQ(atlas->width, 256) << slot;
        // Every atlas must also be in `created`, because that list is how the caller later
        // releases them.
        EXPECT_NE(std::find(created.begin(), created.end(), atlas), created.end()) << slot;
    }
    EXPECT_FALSE(flash->IsDestroyed());
    EXPECT_EQ(skeleton->sharedMesh->vertices.size(), 12u);
    EXPECT_EQ(skeleton->sharedMesh->uv.size(), 12u);
    EXPECT_EQ(Objects(skeleton->bones).front(), Bone("Bip01"));
    // The part instances are checked after one more frame, by which time their destruction has
    // taken effect.
    driver.Step(0.05);
    EXPECT_FALSE(Instance(parts[1].refHolder));
    EXPECT_FALSE(Instance(parts[4].refHolder));
    // The merge hands the created textures to its caller, which has to release them; the part's
    // own flash texture is not among them.
    CustomTexture2DMgr::ClearTexture2DList(created);
}

TEST_F(MeshMergeTest, APartRecordReleasesItsInstanceAndItsMaterial) {
    FashionPartInfo& info = parts[1];
    info.refHolder = Load("Equip/head_01");
    info.res = "Equip/head_01";
    info.waitRes = "Equip/head_01";
    info.strengthenLv = 15;
    info.IsSuit = info.IsExcellent = true;
    MergeMeshes();
    // Keeps the material object reachable after the record drops it, so its destroyed state can be
    // read. Destroying it is separate from the lifetime of the C++ object.
    std::shared_ptr<plaf::Material> material = info.material;
    ASSERT_NE(material, nullptr);
    // ResetData clears what was asked for, such as level, flags and the awaited resource, and
    // leaves what is loaded. DestroyPart below releases the loaded instance and the material copy.
    info.ResetData();
    EXPECT_EQ(info.strengthenLv, 0u);
    EXPECT_FALSE(info.IsSuit || info.IsExcellent);
    EXPECT_EQ(info.waitRes, "");
    EXPECT_EQ(info.res, "Equip/head_01") << "the loaded part stays";
    EXPECT_TRUE(info.refHolder);
    // A second reference to the holder, since DestroyPart empties the one in the record. It reads
    // empty once the component itself is gone.
    plaf::Ref<AssetBundleRefHolder> holder = info.refHolder;
    info.DestroyPart();
    EXPECT_FALSE(info.refHolder);
    EXPECT_EQ(info.res, "");
    EXPECT_EQ(info.material, nullptr);
    EXPECT_TRUE(material->IsDestroyed());
    driver.Step(0.05);
    EXPECT_FALSE(holder) << "the holder component is destroyed";
}

} // namespace
} // namespace meshmerge
