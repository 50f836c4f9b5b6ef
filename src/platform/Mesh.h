// A mesh of the engine, as far as the headless platform keeps one: its vertices and its
// number of sub-meshes; and combining several meshes into one.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/Matrix4x4.h"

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
    int subMeshCount = 1;

    // An id unique among the meshes of the run.
    uint32_t Id() const { return mId; }
    // Replaces this mesh's content by the instances' meshes: one sub-mesh per instance, or
    // one in all with `mergeSubMeshes`; with `useMatrices` each instance's vertices are
    // moved by its transform. Instances without a mesh are skipped.
    void CombineMeshes(const std::vector<CombineInstance>& instances, bool mergeSubMeshes, bool useMatrices);

    bool IsDestroyed() const { return mDestroyed; }
    void Destroy();

private:
    uint32_t mId;
    bool mDestroyed = false;
};

} // namespace plaf
