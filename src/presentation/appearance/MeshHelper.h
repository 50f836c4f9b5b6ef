// Merging the skinned meshes of a player's loaded part templates onto the one skinned mesh
// renderer of the shared skeleton ("Role/skeleton"), re-binding every part's bones to the
// skeleton's own bones by name: one sub-mesh and material per part (MergeMeshes, with the
// planar shadow), one atlas material (MergeMaterials), the "+15" overlays on a second
// renderer (MergeMeshesAndMaterials15), and an atlas merge with the lighting and flash
// atlases of a dedicated shader (MergeMeshesAndMaterials). Main thread only.
//
// The merges take the part instances as they find them: they use only active renderers
// (the overlay merges: inactive ones too) and deactivate every instance they used. A
// re-merge without reloading the parts therefore calls ReactivateParts first.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Mesh.h"
#include "platform/ObjectRef.h"
#include "presentation/appearance/PartInfo.h"

namespace plaf {
class GameObject;
class Material;
class SkinnedMeshRenderer;
class Texture2D;
} // namespace plaf

// Bone tables (bone name -> position in the skeleton's object list) per skeleton name.
class SkeletonBonesCachingDict {
public:
    using BonesDict = std::unordered_map<std::string, int>;

    // The cached table of that name; else a new one of all objects of `skeletonObj`
    // (itself first, depth first, inactive ones included), stored under the name. A null
    // object gives an empty table that is not stored.
    static const BonesDict& CalcBonesDict(const std::string& skeletonName, plaf::GameObject* skeletonObj);
    // Forgets every table (tests, a new client).
    static void Clear();
};

class MeshHelper {
public:
    using TexturePtr = std::shared_ptr<plaf::Texture2D>;
    using TextureList = std::vector<TexturePtr>;
    using MaterialList = std::vector<std::shared_ptr<plaf::Material>>;
    using BoneList = std::vector<plaf::Ref<plaf::GameObject>>;
    using CombineList = std::vector<plaf::CombineInstance>;
    using TempBones = std::unordered_map<std::string, plaf::Ref<plaf::GameObject>>;
    using BonesDict = std::unordered_map<std::string, int>;

    // Scratch lists handed out by GetTextureList are reused this many requests later.
    static constexpr size_t kTextureListPool = 20;

    // A new mesh of one sub-mesh of `oldMesh`: its vertices renumbered by first use, their
    // position, normal, first uv and bone weight (for a sub-mesh above 0 bone indices 0 and
    // 1 lowered by the bind-pose count), and for sub-mesh 0 the bind poses.
    static std::shared_ptr<plaf::Mesh> CreateMesh(const plaf::Mesh& oldMesh, int subIndex);
    // Fills the bone table once from the "skeleton" asset of the loaded bundle "Role/skeleton".
    static void CalcBones();
    // The bone table CalcBones filled (bone name -> position in the skeleton's object list).
    static const BonesDict& SkeletonBones();
    // A scratch texture list from the pool.
    static std::shared_ptr<TextureList> GetTextureList();
    // The first power of two above `into`, from 2 up to 1024.
    static int Get2Pow(int into);

    // One sub-mesh and one material per part renderer on `root`, plus the planar shadow
    // (the skeleton's child "shadow").
    static void MergeMeshes(plaf::SkinnedMeshRenderer* root, std::span<FashionPartInfo> partInfos, MaterialList& materials,
                            BoneList& bones, CombineList& combineInstances, TempBones& tempBones);
    // One sub-mesh and one material on `root` whose main texture is an atlas of the parts'.
    static void MergeMaterials(plaf::SkinnedMeshRenderer* root, std::span<FashionPartInfo> partInfos, MaterialList& materials,
                               BoneList& bones, CombineList& combineInstances, TempBones& tempBones);
    // The "+15" overlays merged onto `add15Skinn` (the skeleton's child "+15 Skinned", made
    // when missing and handed back); disabled when the overlays have no vertices.
    static void MergeMeshesAndMaterials15(plaf::Ref<plaf::SkinnedMeshRenderer>& add15Skinn, const std::string& skeletonName,
                                          plaf::SkinnedMeshRenderer* root, std::span<FashionPartInfo> partInfos);
    // The atlas merge of the "Custom/PlayerBumpedAlphaShadow" shader: the main, lighting and
    // flash atlases. Every texture it makes is appended to `createTexs` for the caller to
    // destroy; the part instances are destroyed.
    static void MergeMeshesAndMaterials(const std::string& skeletonName, plaf::SkinnedMeshRenderer* root,
                                        std::span<FashionPartInfo> partInfos, TextureList& createTexs);

    // Activates every part and overlay instance of the records, for a re-merge without
    // reloading the parts.
    static void ReactivateParts(std::span<FashionPartInfo> partInfos);
    // Forgets the bone table and the scratch pool (tests, a new client).
    static void ClearCaches();
};
