#include "platform/Mesh.h"

#include <atomic>

namespace plaf {

namespace {
std::atomic<uint32_t> gNextMeshId{1};
}

Mesh::Mesh(std::string name) : name(std::move(name)), mId(gNextMeshId++) {}

void Mesh::CombineMeshes(const std::vector<CombineInstance>& instances, bool mergeSubMeshes, bool useMatrices) {
    std::vector<Vector3> combined;
    int parts = 0;
    for (const CombineInstance& instance : instances) {
        if (!instance.mesh) continue;
        ++parts;
        for (const Vector3& v : instance.mesh->vertices)
            combined.push_back(useMatrices ? instance.transform.MultiplyPoint(v) : v);
    }
    vertices = std::move(combined);
    subMeshCount = mergeSubMeshes ? (parts > 0 ? 1 : 0) : parts;
}

void Mesh::Destroy() {
    mDestroyed = true;
    vertices.clear();
}

} // namespace plaf
