// Meshes as far as the headless platform keeps them: the mesh data (vertices, uv, colours,
// triangles, normals, bounds and the number of sub-meshes), combining several meshes into
// one, the component that holds a mesh and the renderer that draws it. Nothing is drawn.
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
    std::vector<int> triangles;  // three vertex indices per triangle
    std::vector<Vector3> normals;
    UiBounds bounds;
    int subMeshCount = 1;

    // An id unique among the meshes of the run.
    uint32_t Id() const { return mId; }

    void Clear();
    // One normal per vertex: the normalised sum of the normals of its triangles.
    void RecalculateNormals();
    void RecalculateBounds();

    // Replaces this mesh's vertices by the instances' meshes: one sub-mesh per instance, or
    // one in all with `mergeSubMeshes`; with `useMatrices` each instance's vertices are
    // moved by its transform. Instances without a mesh are skipped.
    void CombineMeshes(const std::vector<CombineInstance>& instances, bool mergeSubMeshes, bool useMatrices);

    bool IsDestroyed() const { return mDestroyed; }
    void Destroy();

private:
    uint32_t mId;
    bool mDestroyed = false;
};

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
