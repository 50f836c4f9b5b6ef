// Meshes as far as the headless platform keeps them: the mesh data (vertices, uv, colours,
// normals, bone weights, bind poses, bounds and one index list per sub-mesh), combining
// several meshes into one, the component that holds a mesh and the renderer that draws it.
// Nothing is drawn.
//
// In an object template a mesh is written inline as a field value:
//   {"name": N, "vertices": [[x, y, z]...], "normals": [[x, y, z]...], "uv": [[u, v]...],
//    "boneWeights": [{"bones": [i0, i1, i2, i3], "weights": [w0, w1, w2, w3]}...],
//    "bindposes": [[16 numbers, row by row]...], "subMeshes": [[index...]...]}
// Every key may be left out; an attribute list is empty or has one entry per vertex, and
// every index names a vertex (else the template is refused).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/ComponentFactory.h"
#include "platform/Math.h"
#include "platform/Matrix4x4.h"
#include "platform/Renderer.h"
#include "platform/ui/UiTypes.h"

namespace plaf {

class Mesh;

// The skinning of one vertex: up to four bones (indices into the renderer's bone list) and
// their weights.
struct BoneWeight {
    int boneIndex0 = 0, boneIndex1 = 0, boneIndex2 = 0, boneIndex3 = 0;
    float weight0 = 0, weight1 = 0, weight2 = 0, weight3 = 0;
    friend bool operator==(const BoneWeight&, const BoneWeight&) = default;
};

// One input of a combine: a mesh, which of its sub-meshes, and where it stands.
struct CombineInstance {
    std::shared_ptr<Mesh> mesh;
    int subMeshIndex = 0;
    Matrix4x4 transform;
};

class Mesh {
public:
    explicit Mesh(std::string name = "Mesh");

    std::string name;
    std::vector<Vector3> vertices;
    std::vector<Vector2> uv;
    std::vector<UiColor> colors;
    // Three vertex indices per triangle: the index lists of all sub-meshes one after another
    // (one sub-mesh unless SetTriangles or a combine made more; indices added here belong
    // to the last sub-mesh).
    std::vector<int> triangles;
    std::vector<Vector3> normals;
    std::vector<BoneWeight> boneWeights;
    // Per bone of the renderer's list, the inverse of its placement when the mesh was bound.
    std::vector<Matrix4x4> bindposes;
    UiBounds bounds;

    // The number of sub-meshes (1 for a new mesh).
    int SubMeshCount() const { return static_cast<int>(mSubMeshStarts.size()); }
    // The index list of one sub-mesh; empty for a sub-mesh the mesh does not have.
    std::vector<int> GetTriangles(int subMesh) const;
    // Replaces the index list of one sub-mesh; a sub-mesh past the last adds empty ones up
    // to it. A negative sub-mesh is ignored.
    void SetTriangles(std::vector<int> indices, int subMesh);

    // An id unique among the meshes of the run.
    uint32_t Id() const { return mId; }

    void Clear();
    // One normal per vertex: the normalised sum of the normals of its triangles.
    void RecalculateNormals();
    void RecalculateBounds();

    // Replaces this mesh's content by the instances' meshes: every vertex of each instance's
    // mesh with its attributes (an attribute that only some meshes have gets zeroes for the
    // others), that mesh's bind poses, and the index list of the instance's sub-mesh renumbered
    // to the combined vertices. The bone indices of an instance are raised by the number of
    // bind poses of the instances before it. One sub-mesh per instance, or one in all with
    // `mergeSubMeshes`; with `useMatrices` each instance's vertices (and normals) are moved by
    // its transform. Instances without a mesh are skipped.
    void CombineMeshes(const std::vector<CombineInstance>& instances, bool mergeSubMeshes, bool useMatrices);

    bool IsDestroyed() const { return mDestroyed; }
    void Destroy();

private:
    uint32_t mId;
    bool mDestroyed = false;
    // Where each sub-mesh starts in `triangles`; the last runs to its end.
    std::vector<size_t> mSubMeshStarts{0};
};

namespace fieldcodec {
// A mesh written inline in a template (the layout above); a template without the field
// leaves the mesh unset.
template <> struct Codec<std::shared_ptr<Mesh>> {
    static std::shared_ptr<Mesh> Read(const nlohmann::json& j, const TreeRefs& r);
    static void Write(const std::shared_ptr<Mesh>& v, TreeRefs& r, nlohmann::json& out);
};
} // namespace fieldcodec

class MeshFilter : public Component {
public:
    std::shared_ptr<Mesh> mesh;
};

class MeshRenderer : public Renderer {
public:
    // The world bounds: a unit quad in the object's x-y plane, centred on the object and
    // scaled by its world scale.
    UiBounds Bounds() const;
};

} // namespace plaf
