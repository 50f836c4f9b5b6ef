/*
 * Joins the skinned meshes of a character's separate parts into one renderer on the skeleton
 * object. The merges follow one path: visit the part renderers, rebind their bones by name to the
 * skeleton's objects, list combine entries, build the mesh, set the material, then hide or destroy
 * the part instances. Materials either stay one per part renderer or become one material with
 * packed atlases, in which case the uvs are remapped. Bone tables and pooled texture lists are
 * shared static state, and extracted sub-meshes must live until the last step that reads the
 * combine entries.
 */
#include "presentation/appearance/MeshHelper.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "app/PlafHelper.h"
#include "platform/BuiltInArchive.h"
#include "platform/BundleAssets.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/SkinnedMeshRenderer.h"
#include "resources/AssetBundleRefHolder.h"
#include "resources/ResourceManager.h"
#include "resources/SceneWalk.h"
#include "resources/web/CustomTexture2DMgr.h"

// The helpers of this file, in a namespace of their own (unity batches join files).
namespace mesh_merge {
namespace {

constexpr const char* kSkeletonBundle = "Role/skeleton";
constexpr const char* kSkeletonAsset = "skeleton";
constexpr const char* kShadowName = "shadow";
constexpr const char* kShadowMaterial = "Shader/Character/ShadowMat";
constexpr const char* kAdd15Name = "+15 Skinned";
constexpr const char* kAtlasShader = "Custom/PlayerBumpedAlphaShadow";

using MeshPtr = std::shared_ptr<plaf::Mesh>;
using BonesDict = MeshHelper::BonesDict;

// One table for all merges that rebind through AppendBones: bone name to depth-first position in
// the skeleton template. CalcBones fills it and ClearCaches empties it.
BonesDict& SkeletonDict() {
    static BonesDict mSkeletonBonesDict;
    return mSkeletonBonesDict;
}

std::deque<std::shared_ptr<MeshHelper::TextureList>>& ListCache() {
    static std::deque<std::shared_ptr<MeshHelper::TextureList>> mListCache;
    return mListCache;
}

std::unordered_map<std::string, BonesDict>& CachedSkeletons() {
    static std::unordered_map<std::string, BonesDict> SkeletonBonesDict;
    return SkeletonBonesDict;
}

// Every object of `root` (itself first, depth first, inactive ones included).
std::vector<plaf::GameObject*> AllTransforms(plaf::GameObject* root) {
    // Positions in this list are what the bone tables store, so the walk has to number objects in
    // the same order as MapTemplateNames. A null root gives an empty list.
    std::vector<plaf::GameObject*> out;
    if (root) scenewalk::ForEach(*root, true, [&](plaf::GameObject& go) { out.push_back(&go); });
    return out;
}

// The position is shared by reference through the recursion, so a parent is numbered before its
// children: a root a with children b and d, where b has a child c, gives a 0, b 1, c 2, d 3. When
// a name occurs twice, the later position overwrites the earlier one.
void MapTemplateNames(const plaf::TemplateNode& node, BonesDict& dict, int& position) {
    dict[node.name] = position++;
    for (const plaf::TemplateNode& child : node.children) MapTemplateNames(child, dict, position);
}

// For a name that occurs twice this returns the earlier object, whereas the tables keep the later
// position.
plaf::GameObject* FirstNamed(const std::vector<plaf::GameObject*>& all, const std::string& name) {
    for (plaf::GameObject* go : all)
        if (go->Name() == name) return go;
    return nullptr;
}

// The index may come from the template while the list comes from the live skeleton, which can hold
// fewer objects; an index outside the list gives null.
plaf::GameObject* AtIndex(const std::vector<plaf::GameObject*>& all, int index) {
    return index >= 0 && static_cast<size_t>(index) < all.size() ? all[static_cast<size_t>(index)] : nullptr;
}

// The part renderer's bones re-bound to the skeleton's objects (`all`, the objects of the
// skeleton's renderer), in the renderer's bone order; names the skeleton's table lacks are
// skipped. A mismatch at the table's index is searched by name, through `tempBones` when
// given; without a cache a failed search keeps the indexed object.
void AppendBones(const plaf::SkinnedMeshRenderer& part, const std::vector<plaf::GameObject*>& all, MeshHelper::BoneList& bones,
                 MeshHelper::TempBones* tempBones) {
    const BonesDict& dict = SkeletonDict();
    for (const plaf::Ref<plaf::GameObject>& ref : part.bones) {
        plaf::GameObject* bone = ref.Get();
        if (!bone) continue;
        const std::string& name = bone->Name();
        auto it = dict.find(name);
        if (it == dict.end()) continue;
        // The table's position is only a first try. An object added to the live skeleton shifts
        // those after it, so that position 5 of the template may be 6 here; the name decides
        // whether the hit is right.
        plaf::GameObject* indexed = AtIndex(all, it->second);
        if (indexed && indexed->Name() == name) {
            bones.emplace_back(indexed);
            continue;
        }
        if (!tempBones) {
            plaf::GameObject* found = FirstNamed(all, name);
            bones.emplace_back(found ? found : indexed);
            continue;
        }
        // The cache spares a walk over the whole skeleton for each further part that uses the same
        // shifted bone. An entry whose reference is empty is not used and is searched again.
        if (auto cached = tempBones->find(name); cached != tempBones->end() && cached->second) {
            bones.push_back(cached->second);
            continue;
        }
        plaf::GameObject* found = FirstNamed(all, name);
        if (found) (*tempBones)[name] = plaf::Ref<plaf::GameObject>(found);
        // A failed search still appends an entry, with a null bone, so the bones that follow keep
        // their places in the list; only successful searches go into the cache.
        bones.emplace_back(found);
    }
}

plaf::GameObject* PartInstance(const plaf::Ref<AssetBundleRefHolder>& holder) {
    AssetBundleRefHolder* held = holder.Get();
    return held ? held->AssetInsGameObject.Get() : nullptr;
}

// Calls `visit(info, renderer)` for each skinned mesh renderer below the parts' instances (the
// +15 overlays' with `overlays`): the active ones, or with `withInactive` every one.
template <class Visit>
void ForEachPartRenderer(std::span<FashionPartInfo> partInfos, bool overlays, bool withInactive, Visit&& visit) {
    // The order of visits, part by part and then by hierarchy, fixes the order of the materials,
    // combine entries and bones that the visitors collect. Parts without an instance are passed
    // over.
    for (FashionPartInfo& info : partInfos) {
        plaf::GameObject* instance = PartInstance(overlays ? info.refHolder15 : info.refHolder);
        if (!instance) continue;
        const std::vector<plaf::SkinnedMeshRenderer*> parts =
            withInactive ? scenewalk::ComponentsInChildren<plaf::SkinnedMeshRenderer>(*instance, true)
                         : scenewalk::ActiveComponentsInChildren<plaf::SkinnedMeshRenderer>(*instance);
        for (plaf::SkinnedMeshRenderer* part : parts) visit(info, *part);
    }
}

// The merged renderer now draws this geometry, so active instances would draw it a second time.
// They stay in their holders, and ReactivateParts can bring them back.
void DeactivateInstances(std::span<FashionPartInfo> partInfos, bool overlays) {
    for (FashionPartInfo& info : partInfos)
        if (plaf::GameObject* instance = PartInstance(overlays ? info.refHolder15 : info.refHolder)) instance->SetActive(false);
}

// Combine lists still point to these meshes afterwards, so combining and remapping uvs, which read
// their vertices, must be finished before this call.
void DestroyMeshes(std::vector<MeshPtr>& made) {
    for (const MeshPtr& mesh : made) mesh->Destroy();
    made.clear();
}

// The combine entry of one sub-mesh: the mesh itself when it has only one, else the sub-mesh
// extracted (kept in `made` for destruction).
plaf::CombineInstance SubMeshEntry(const MeshPtr& mesh, int subMesh, std::vector<MeshPtr>& made) {
    plaf::CombineInstance entry;
    if (mesh->SubMeshCount() == 1) {
        entry.mesh = mesh;
    } else {
        // The extracted mesh holds just the vertices its sub-mesh uses; otherwise each sub-mesh
        // would bring along the vertices of the whole mesh.
        entry.mesh = MeshHelper::CreateMesh(*mesh, subMesh);
        made.push_back(entry.mesh);
    }
    return entry;
}

// The combine entries of a mesh: each sub-mesh extracted when it has more than one, else the
// mesh whole.
void AppendWholeOrSubMeshes(const MeshPtr& mesh, MeshHelper::CombineList& combine, std::vector<MeshPtr>& made) {
    // A mesh without any sub-mesh also goes the way of the whole mesh.
    if (mesh->SubMeshCount() > 1) {
        for (int s = 0; s < mesh->SubMeshCount(); ++s) combine.push_back(SubMeshEntry(mesh, s, made));
    } else {
        combine.push_back({mesh, 0, {}});
    }
}

// One uv per vertex of each entry's mesh (missing ones (0, 0)), the k-th entry's mapped into
// the k-th rectangle; an entry without a rectangle keeps its uvs.
std::vector<plaf::Vector2> RemapUvs(const MeshHelper::CombineList& entries, const std::vector<plaf::Rect>& rects) {
    // The result has to match the vertex order of the combined mesh, so it follows the entries in
    // order. Entries and rectangles are paired by position alone, and an entry without a mesh
    // still uses up its rectangle. In a rectangle at (0.5, 0) of width 0.25 and height 0.5, uv
    // (0.4, 0.5) becomes (0.6, 0.25).
    std::vector<plaf::Vector2> out;
    for (size_t k = 0; k < entries.size(); ++k) {
        const plaf::Mesh* mesh = entries[k].mesh.get();
        if (!mesh) continue;
        for (size_t v = 0; v < mesh->vertices.size(); ++v) {
            plaf::Vector2 uv = v < mesh->uv.size() ? mesh->uv[v] : plaf::Vector2{};
            if (k < rects.size()) {
                const plaf::Rect& r = rects[k];
                uv = {r.x + r.width * uv.x, r.y + r.height * uv.y};
            }
            out.push_back(uv);
        }
    }
    return out;
}

// Compares pointers, not contents: a part's own copy is recognised because MergeMeshes stores the
// same object in the part info and on the root.
bool IsPartMaterial(std::span<FashionPartInfo> partInfos, const std::shared_ptr<plaf::Material>& material) {
    for (const FashionPartInfo& info : partInfos)
        if (info.material && info.material == material) return true;
    return false;
}

// The material root now draws with alone, when it has exactly one and that is not a part's
// own copy (those keep their textures); null otherwise.
std::shared_ptr<plaf::Material> SoleOwnMaterial(plaf::SkinnedMeshRenderer& root, std::span<FashionPartInfo> partInfos) {
    // Both callers destroy the main texture of the material returned here, so a root with several
    // materials, with none, or with a part's copy has to give null.
    const auto& shared = root.SharedMaterials();
    if (shared.size() != 1 || !shared.front() || IsPartMaterial(partInfos, shared.front())) return nullptr;
    return shared.front();
}

void DestroyTexture(const MeshHelper::TexturePtr& texture) {
    if (texture) texture->Destroy();
}

CustomTexture2DMgr* TextureManager() {
    CustomTexture2DMgr* manager = CustomTexture2DMgr::Instance();
    if (!manager) plaf::Log::Error("MeshHelper: no texture manager for the atlas");
    return manager;
}

// Without a manager the rectangles stay untouched; when they are empty, RemapUvs leaves the uvs as
// they were.
MeshHelper::TexturePtr PackAtlas(int width, int height, const MeshHelper::TextureList& textures, std::vector<plaf::Rect>& rects) {
    CustomTexture2DMgr* manager = TextureManager();
    if (!manager) return nullptr;
    return manager->GetTextureByMultiTexture(width, height, textures, 0, rects);
}

// Clamping comes before the conversion, so 1.7 gives 255 and does not wrap. A value of 0.5 is
// 127.5 and rounds to 128.
uint8_t ColorByte(float channel) { return static_cast<uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255)); }

} // namespace
} // namespace mesh_merge

// The cache goes by name alone: the first object seen under a skeleton name defines the table for
// later ones. A null object gives an empty table that is not cached, so a later call can still
// build the real one. The returned reference survives further insertions, since an unordered_map
// does not move its elements, but not Clear.
const SkeletonBonesCachingDict::BonesDict& SkeletonBonesCachingDict::CalcBonesDict(const std::string& skeletonName,
                                                                                   plaf::GameObject* skeletonObj) {
    auto& cache = mesh_merge::CachedSkeletons();
    if (auto it = cache.find(skeletonName); it != cache.end()) return it->second;
    static const BonesDict kEmpty;
    if (!skeletonObj) return kEmpty;
    BonesDict dict;
    const std::vector<plaf::GameObject*> all = mesh_merge::AllTransforms(skeletonObj);
    for (size_t i = 0; i < all.size(); ++i) dict[all[i]->Name()] = static_cast<int>(i);
    return cache[skeletonName] = std::move(dict);
}

// MeshHelper::ClearCaches does not empty this cache; the two are cleared separately.
void SkeletonBonesCachingDict::Clear() { mesh_merge::CachedSkeletons().clear(); }

std::shared_ptr<plaf::Mesh> MeshHelper::CreateMesh(const plaf::Mesh& oldMesh, int subIndex) {
    const std::vector<int> indices = oldMesh.GetTriangles(subIndex);
    std::unordered_map<int, int> oldToNew;
    oldToNew.reserve(indices.size() / 3);
    std::vector<int> newToOld;
    newToOld.reserve(indices.size() / 3);
    std::vector<int> triangles;
    triangles.reserve(indices.size());
    // Vertices are renumbered in the order of their first use, and shared ones are kept once.
    // Indices 7, 9, 8, 8, 9, 4 become triangles 0, 1, 2, 2, 1, 3, with newToOld holding 7, 9, 8,
    // 4.
    for (int old : indices) {
        auto [it, added] = oldToNew.try_emplace(old, static_cast<int>(newToOld.size()));
        if (added) newToOld.push_back(old);
        triangles.push_back(it->second);
    }
    auto mesh = std::make_shared<plaf::Mesh>();
    const int bindCount = static_cast<int>(oldMesh.bindposes.size());
    // Attributes the old mesh has for its vertices are copied; an index past them gets zeroes.
    auto take = [](const auto& list, int index) {
        using V = typename std::decay_t<decltype(list)>::value_type;
        return index >= 0 && static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)] : V{};
    };
    for (int old : newToOld) {
        mesh->vertices.push_back(take(oldMesh.vertices, old));
        // An attribute list is either left empty or given one entry per new vertex, so it stays
        // parallel to the vertices even when the old list was too short.
        if (!oldMesh.uv.empty()) mesh->uv.push_back(take(oldMesh.uv, old));
        if (!oldMesh.normals.empty()) mesh->normals.push_back(take(oldMesh.normals, old));
        if (!oldMesh.boneWeights.empty()) {
            plaf::BoneWeight weight = take(oldMesh.boneWeights, old);
            if (subIndex > 0) {
                weight.boneIndex0 -= bindCount;
                weight.boneIndex1 -= bindCount;
            }
            mesh->boneWeights.push_back(weight);
        }
    }
    mesh->SetTriangles(std::move(triangles), 0);
    if (subIndex == 0) mesh->bindposes = oldMesh.bindposes;
    mesh->RecalculateBounds();
    return mesh;
}

// The table is built once and then kept. If the resource manager or the skeleton bundle is not
// there yet, it stays empty and the next merge tries again; with an empty table AppendBones binds
// nothing.
void MeshHelper::CalcBones() {
    BonesDict& dict = mesh_merge::SkeletonDict();
    if (!dict.empty()) return;
    ResourceManager* resources = ResourceManager::Instance();
    if (!resources) return;
    auto skeleton = std::dynamic_pointer_cast<plaf::Prefab>(
        resources->GetLoadedObjectBundle(mesh_merge::kSkeletonBundle, mesh_merge::kSkeletonAsset));
    if (!skeleton) return;
    int position = 0;
    mesh_merge::MapTemplateNames(skeleton->Root(), dict, position);
}

// Does not fill the table, so the result is empty until CalcBones has succeeded.
const MeshHelper::BonesDict& MeshHelper::SkeletonBones() { return mesh_merge::SkeletonDict(); }

// Once the pool is full, the oldest list is cleared and handed out again, even if someone still
// holds it. A list is therefore the caller's own for only kTextureListPool - 1 further calls.
// MergeMeshesAndMaterials takes seven at once, so a smaller pool would give it the same list
// twice.
std::shared_ptr<MeshHelper::TextureList> MeshHelper::GetTextureList() {
    auto& pool = mesh_merge::ListCache();
    std::shared_ptr<TextureList> list;
    if (pool.size() > kTextureListPool - 1) {
        list = pool.front();
        pool.pop_front();
        list->clear();
    } else {
        list = std::make_shared<TextureList>();
    }
    pool.push_back(list);
    return list;
}

// Gives the next power of two strictly above the input, within 2 to 1024: 300 gives 512, 512 gives
// 1024, 5000 gives 1024, and 0 gives 2.
int MeshHelper::Get2Pow(int into) {
    int size = 1;
    while (size <= into && size < 1024) size *= 2;
    return std::max(size, 2);
}

void MeshHelper::MergeMeshes(plaf::SkinnedMeshRenderer* root, std::span<FashionPartInfo> partInfos, MaterialList& materials,
                             BoneList& bones, CombineList& combineInstances, TempBones& tempBones) {
    CalcBones();
    bones.clear();
    tempBones.clear();
    materials.clear();
    combineInstances.clear();
    // The lists belong to the caller and are emptied before this test, so a null root leaves them
    // empty and not filled from an earlier merge.
    if (!root) return;
    CombineList shadowCombine;
    std::vector<mesh_merge::MeshPtr> made;
    plaf::GameObject* skeleton = root->GetGameObject();
    const std::vector<plaf::GameObject*> all = mesh_merge::AllTransforms(skeleton);
    auto takePart = [&](FashionPartInfo& info, plaf::SkinnedMeshRenderer& part) {
        std::shared_ptr<plaf::Material> shared = part.SharedMaterial();
        // The part draws with its own copy, so changes to it do not reach the shared material. The
        // copy is made on the first merge and only refreshed later, which keeps the pointer that
        // IsPartMaterial compares.
        if (!info.material) info.material = shared ? shared->Copy(shared->Name()) : nullptr;
        else if (shared) info.material->CopyPropertiesFromMaterial(*shared);
        materials.push_back(info.material);
        const mesh_merge::MeshPtr& mesh = part.sharedMesh;
        if (!mesh) return;
        // Bones are added once per combine entry, not once per mesh, so that both lists run in
        // step: a renderer with two sub-meshes and 30 matching bones adds two entries and 60
        // bones.
        for (int s = 0; s < mesh->SubMeshCount(); ++s) {
            combineInstances.push_back({mesh, s, {}});
            shadowCombine.push_back(mesh_merge::SubMeshEntry(mesh, s, made));
            mesh_merge::AppendBones(part, all, bones, &tempBones);
        }
    };
    mesh_merge::ForEachPartRenderer(partInfos, false, false, takePart);
    if (!root->sharedMesh) root->sharedMesh = std::make_shared<plaf::Mesh>();
    root->sharedMesh->CombineMeshes(combineInstances, false, false);
    root->bones = bones;
    // Has to come before SetSharedMaterials: a single material of the root's own is what
    // MergeMaterials leaves behind, and once it is replaced its atlas could no longer be reached
    // from here to be destroyed.
    if (auto sole = mesh_merge::SoleOwnMaterial(*root, partInfos)) mesh_merge::DestroyTexture(sole->MainTexture());
    root->SetSharedMaterials(materials);
    root->rootBone = plaf::Ref<plaf::GameObject>(skeleton);

    // The shadow child is made by the first merge and found by name afterwards. It has to be
    // switched on again because MergeMaterials switches it off.
    plaf::GameObject* shadow = PlafHelper::Find(skeleton, mesh_merge::kShadowName);
    plaf::SkinnedMeshRenderer* shadowSkinn = nullptr;
    if (!shadow) {
        shadow = plaf::GameObject::Create(mesh_merge::kShadowName, skeleton);
        shadow->SetLayer(skeleton->Layer());
        shadowSkinn = shadow->AddComponent<plaf::SkinnedMeshRenderer>();
        shadowSkinn->sharedMesh = std::make_shared<plaf::Mesh>();
        auto material = plaf::BuiltInArchive::Load<plaf::Material>(mesh_merge::kShadowMaterial, plaf::AssetKind::Material);
        if (material) shadowSkinn->SetSharedMaterials({material});
        else plaf::Log::Warning(std::string("MeshHelper: no shadow material ") + mesh_merge::kShadowMaterial);
    } else {
        shadow->SetActive(true);
        shadowSkinn = shadow->GetComponent<plaf::SkinnedMeshRenderer>();
        if (!shadowSkinn) shadowSkinn = shadow->AddComponent<plaf::SkinnedMeshRenderer>();
    }
    if (shadowSkinn) {
        if (!shadowSkinn->sharedMesh) shadowSkinn->sharedMesh = std::make_shared<plaf::Mesh>();
        // The shadow can use the root's bone list as it is, because shadowCombine got one entry
        // for each entry of combineInstances, in the same order.
        shadowSkinn->sharedMesh->CombineMeshes(shadowCombine, true, false);
        shadowSkinn->bones = bones;
    }
    mesh_merge::DestroyMeshes(made);
    mesh_merge::DeactivateInstances(partInfos, false);
}

void MeshHelper::MergeMaterials(plaf::SkinnedMeshRenderer* root, std::span<FashionPartInfo> partInfos, MaterialList& materials,
                                BoneList& bones, CombineList& combineInstances, TempBones& tempBones) {
    // Unlike in MergeMeshes, a null root returns before the lists are cleared, so the caller's
    // contents stay.
    if (!root) return;
    CalcBones();
    bones.clear();
    tempBones.clear();
    materials.clear();
    combineInstances.clear();
    std::vector<mesh_merge::MeshPtr> made;
    plaf::GameObject* skeleton = root->GetGameObject();
    const std::vector<plaf::GameObject*> all = mesh_merge::AllTransforms(skeleton);
    mesh_merge::ForEachPartRenderer(partInfos, false, false, [&](FashionPartInfo&, plaf::SkinnedMeshRenderer& part) {
        for (const auto& shared : part.SharedMaterials()) materials.push_back(shared);
        const mesh_merge::MeshPtr& mesh = part.sharedMesh;
        if (!mesh) return;
        for (int s = 0; s < mesh->SubMeshCount(); ++s) {
            combineInstances.push_back(mesh_merge::SubMeshEntry(mesh, s, made));
            mesh_merge::AppendBones(part, all, bones, &tempBones);
        }
    });
    if (!root->sharedMesh) root->sharedMesh = std::make_shared<plaf::Mesh>();
    root->sharedMesh->CombineMeshes(combineInstances, true, false);
    root->bones = bones;

    // Read while the root still has its old material. If that is the result of an earlier atlas
    // merge, the material is used again and only its old texture destroyed; otherwise a new one
    // takes the shader of the first part material there is.
    std::shared_ptr<plaf::Material> material = mesh_merge::SoleOwnMaterial(*root, partInfos);
    if (material && material->MainTexture()) {
        mesh_merge::DestroyTexture(material->MainTexture());
    } else {
        std::string shader;
        for (const auto& m : materials)
            if (m) {
                shader = m->shader;
                break;
            }
        material = std::make_shared<plaf::Material>("MergeMaterial", shader);
    }
    std::shared_ptr<TextureList> textures = GetTextureList();
    // Widths and heights are both summed over the materials that have a main texture. Two textures
    // of 256 by 256 sum to 512 each way, and Get2Pow then asks for an atlas of 1024 by 1024.
    int sumWidth = 0, sumHeight = 0;
    for (const auto& m : materials) {
        TexturePtr main = m ? m->MainTexture() : nullptr;
        if (!main) continue;
        sumWidth += main->width;
        sumHeight += main->height;
        textures->push_back(main);
    }
    std::vector<plaf::Rect> rects;
    TexturePtr atlas = mesh_merge::PackAtlas(Get2Pow(sumWidth), Get2Pow(sumHeight), *textures, rects);
    // Written after CombineMeshes, which builds the mesh contents anew, and before DestroyMeshes,
    // since the vertex counts are read from the entries.
    root->sharedMesh->uv = mesh_merge::RemapUvs(combineInstances, rects);
    material->SetMainTexture(atlas);
    root->SetSharedMaterials({material});
    root->rootBone = plaf::Ref<plaf::GameObject>(skeleton);

    mesh_merge::DeactivateInstances(partInfos, false);
    mesh_merge::DestroyMeshes(made);
    // The shadow's mesh was built by the last MergeMeshes and is not renewed here, so it would
    // show outdated parts.
    if (plaf::GameObject* shadow = PlafHelper::Find(skeleton, mesh_merge::kShadowName)) shadow->SetActive(false);
}

// Joins the overlay instances into a renderer of their own below the skeleton. The reference is
// both input and output: if it is empty, the renderer is created and handed back through it, and
// later merges fill the same one.
void MeshHelper::MergeMeshesAndMaterials15(plaf::Ref<plaf::SkinnedMeshRenderer>& add15Skinn, const std::string& /*skeletonName*/,
                                           plaf::SkinnedMeshRenderer* root, std::span<FashionPartInfo> partInfos) {
    if (!root) return;
    CalcBones();
    size_t uvCount = 0;
    BoneList bones;
    CombineList combine;
    std::vector<mesh_merge::MeshPtr> made;
    std::shared_ptr<plaf::Material> overlayMaterial;
    bool first = true;
    plaf::GameObject* skeleton = root->GetGameObject();
    const std::vector<plaf::GameObject*> all = mesh_merge::AllTransforms(skeleton);
    // Inactive renderers are included because an earlier call leaves the overlay instances
    // deactivated. The visit order also picks the material: the whole overlay draws with that of
    // the first renderer.
    mesh_merge::ForEachPartRenderer(partInfos, true, true, [&](FashionPartInfo&, plaf::SkinnedMeshRenderer& part) {
        if (first) {
            overlayMaterial = part.SharedMaterial();
            first = false;
        }
        mesh_merge::AppendBones(part, all, bones, nullptr);
        if (const mesh_merge::MeshPtr& mesh = part.sharedMesh) mesh_merge::AppendWholeOrSubMeshes(mesh, combine, made);
    });
    for (const plaf::CombineInstance& entry : combine) uvCount += entry.mesh->uv.size();
    if (!add15Skinn) {
        plaf::GameObject* holder = plaf::GameObject::Create(mesh_merge::kAdd15Name, skeleton);
        plaf::SkinnedMeshRenderer* created = holder->AddComponent<plaf::SkinnedMeshRenderer>();
        created->sharedMesh = std::make_shared<plaf::Mesh>();
        add15Skinn = plaf::Ref<plaf::SkinnedMeshRenderer>(created);
    }
    plaf::SkinnedMeshRenderer* overlay = add15Skinn.Get();
    // With no uvs there is nothing to draw, for example when no part has an overlay. The renderer
    // is then only disabled and keeps its old mesh until a later merge enables it again.
    if (uvCount < 1) {
        overlay->SetEnabled(false);
    } else {
        overlay->SetEnabled(true);
        if (!overlay->sharedMesh) overlay->sharedMesh = std::make_shared<plaf::Mesh>();
        overlay->sharedMesh->CombineMeshes(combine, true, false);
        overlay->bones = std::move(bones);
        overlay->SetSharedMaterials({overlayMaterial});
    }
    mesh_merge::DestroyMeshes(made);
    mesh_merge::DeactivateInstances(partInfos, true);
}

// Builds one mesh and one material with seven atlases, and destroys the part instances at the end,
// so it cannot be repeated on the same instances. The atlases and the plain substitutes are added
// to createTexs, which is how the caller gets hold of them. A missing root or manager returns
// before anything is changed.
void MeshHelper::MergeMeshesAndMaterials(const std::string& skeletonName, plaf::SkinnedMeshRenderer* root,
                                         std::span<FashionPartInfo> partInfos, TextureList& createTexs) {
    if (!root) return;
    CustomTexture2DMgr* manager = mesh_merge::TextureManager();
    if (!manager) return;
    std::shared_ptr<plaf::Material> material;
    // These lists run in parallel: each material with a main texture adds one entry to each of the
    // seven, so the same position belongs to the same material in all of them.
    std::shared_ptr<TextureList> mains = GetTextureList(), lg = GetTextureList(), lg1 = GetTextureList(),
                                 lg3 = GetTextureList(), flash1 = GetTextureList(), flash3 = GetTextureList(),
                                 flashMask = GetTextureList();
    plaf::GameObject* skeleton = root->GetGameObject();
    const BonesDict& dict = SkeletonBonesCachingDict::CalcBonesDict(skeletonName, skeleton);
    const std::vector<plaf::GameObject*> all = mesh_merge::AllTransforms(skeleton);
    BoneList bones;
    CombineList combine;
    std::vector<mesh_merge::MeshPtr> made;
    int sumWidth = 0, sumHeight = 0;
    bool strengthCopied = false;
    // A texture of the slot, else a plain one of the size (made here, so the caller's).
    auto orPlain = [&](const plaf::Material& m, const char* slot, int w, int h, uint8_t value) {
        // A missing texture needs a substitute to keep the lists parallel. It takes the size of
        // the main texture, because the uvs are laid out for the main atlas alone.
        if (TexturePtr texture = m.GetTextureObject(slot)) return texture;
        TexturePtr plain = manager->GetTextureByColor(w, h, value, value, value, 255);
        createTexs.push_back(plain);
        return plain;
    };
    mesh_merge::ForEachPartRenderer(partInfos, false, true, [&](FashionPartInfo&, plaf::SkinnedMeshRenderer& part) {
        if (!material) {
            material = std::make_shared<plaf::Material>("PlayerBumpedAlphaShadow", mesh_merge::kAtlasShader);
            // Only the first part's info receives the merged material; the infos of the other
            // parts keep what they had.
            if (!partInfos.empty()) partInfos.front().material = material;
        }
        for (const plaf::Ref<plaf::GameObject>& ref : part.bones) {
            plaf::GameObject* bone = ref.Get();
            // Unlike AppendBones, this adds an entry for each bone of the part: a name the table
            // lacks keeps the part's own bone, and a null bone stays null.
            auto it = bone ? dict.find(bone->Name()) : dict.end();
            bones.emplace_back(it != dict.end() ? mesh_merge::AtIndex(all, it->second) : bone);
        }
        if (const mesh_merge::MeshPtr& mesh = part.sharedMesh) mesh_merge::AppendWholeOrSubMeshes(mesh, combine, made);
        for (const auto& m : part.SharedMaterials()) {
            TexturePtr main = m ? m->MainTexture() : nullptr;
            if (!main) continue;
            const int w = main->width, h = main->height;
            mains->push_back(main);
            // One merged material can hold only one value per colour, so each part's colours are
            // painted into plain textures of the main texture's size and packed like the others.
            for (auto [list, colour] : {std::pair{lg.get(), "_LGColor"}, std::pair{lg1.get(), "_LGColor1"},
                                        std::pair{lg3.get(), "_LGColor3"}}) {
                const plaf::Vector4 c = m->GetVector(colour);
                using mesh_merge::ColorByte;
                list->push_back(manager->GetTextureByColor(w, h, ColorByte(c.x), ColorByte(c.y), ColorByte(c.z), ColorByte(c.w)));
            }
            // The first material with a positive strength supplies the settings, once. This
            // happens during the visit, before the atlases are set below, so the copied properties
            // cannot overwrite them.
            if (m->GetFloat("_Strength") > 0 && !strengthCopied) {
                strengthCopied = true;
                if (auto shared = part.SharedMaterial()) material->CopyPropertiesFromMaterial(*shared);
            }
            flash1->push_back(orPlain(*m, "_FlashTex1", w, h, 0));
            flash3->push_back(orPlain(*m, "_FlashTex3", w, h, 0));
            flashMask->push_back(orPlain(*m, "_FlashMaskTex", w, h, 255));
            sumWidth += w;
            sumHeight += h;
        }
    });
    // With no renderer visited there is no material yet, but the root is still given one below.
    if (!material) material = std::make_shared<plaf::Material>("PlayerBumpedAlphaShadow", mesh_merge::kAtlasShader);
    const int width = Get2Pow(sumWidth), height = Get2Pow(sumHeight);
    std::vector<plaf::Rect> rects;
    TexturePtr mainAtlas = manager->GetTextureByMultiTexture(width, height, *mains, 0, rects);
    std::vector<plaf::Vector2> uvs = mesh_merge::RemapUvs(combine, rects);
    // Inputs are destroyed only for the colour lists, whose textures were made here for packing.
    // The flash lists can hold textures of the part materials, and their substitutes are already
    // in createTexs.
    auto pack = [&](TextureList& list, bool destroyInputs) {
        TexturePtr atlas = manager->GetTextureByMultiTexture(width, height, list, 0);
        if (destroyInputs) CustomTexture2DMgr::ClearTexture2DList(list);
        createTexs.push_back(atlas);
        return atlas;
    };
    createTexs.push_back(mainAtlas);
    material->SetMainTexture(mainAtlas);
    material->SetTexture("_PartTex7", pack(*lg, true));
    material->SetTexture("_PartTex9", pack(*lg1, true));
    material->SetTexture("_PartTex13", pack(*lg3, true));
    material->SetTexture("_FlashTex1", pack(*flash1, false));
    material->SetTexture("_FlashTex3", pack(*flash3, false));
    material->SetTexture("_FlashMaskTex", pack(*flashMask, false));

    root->sharedMesh = manager->GetMeshByCombine(combine, true, false);
    root->bones = std::move(bones);
    root->SetSharedMaterials({material});
    // The uvs were computed earlier, but can be set only now that the root has its new mesh.
    root->sharedMesh->uv = std::move(uvs);
    mesh_merge::DestroyMeshes(made);
    for (FashionPartInfo& info : partInfos)
        if (plaf::GameObject* instance = mesh_merge::PartInstance(info.refHolder)) plaf::GameObject::Destroy(instance);
}

// Needed before MergeMeshes or MergeMaterials runs again on the same parts, since both visit only
// active renderers and hide the instances when done. The merged renderers are not touched.
void MeshHelper::ReactivateParts(std::span<FashionPartInfo> partInfos) {
    for (FashionPartInfo& info : partInfos) {
        if (plaf::GameObject* instance = mesh_merge::PartInstance(info.refHolder)) instance->SetActive(true);
        if (plaf::GameObject* instance = mesh_merge::PartInstance(info.refHolder15)) instance->SetActive(true);
    }
}

// The next merge that calls CalcBones builds the table again. Texture lists still held through a
// shared pointer live on outside the pool.
void MeshHelper::ClearCaches() {
    mesh_merge::SkeletonDict().clear();
    mesh_merge::ListCache().clear();
}
