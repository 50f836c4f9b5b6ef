#include "platform/Mesh.h"

#include <atomic>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/Transform.h"

namespace plaf {

namespace {
Vector3 Cross(const Vector3& a, const Vector3& b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
std::atomic<uint32_t> gNextMeshId{1};
} // namespace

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
    Clear();
}

void Mesh::Clear() {
    vertices.clear();
    uv.clear();
    colors.clear();
    triangles.clear();
    normals.clear();
    bounds = {};
}

void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), Vector3{});
    for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
        int i = triangles[t], j = triangles[t + 1], k = triangles[t + 2];
        int n = static_cast<int>(vertices.size());
        if (i < 0 || j < 0 || k < 0 || i >= n || j >= n || k >= n) continue;
        Vector3 face = Cross(vertices[j] - vertices[i], vertices[k] - vertices[i]);
        for (int v : {i, j, k}) normals[v] = normals[v] + face;
    }
    for (Vector3& v : normals) {
        float m = v.Magnitude();
        if (m > 0) v = v * (1 / m);
    }
}

void Mesh::RecalculateBounds() {
    bounds = {};
    for (const Vector3& v : vertices) bounds.Encapsulate(v);
}

UiBounds MeshRenderer::Bounds() const {
    const Transform& t = GetTransform();
    const Vector3 scale = t.LossyScale();
    const Vector3 half{std::fabs(scale.x) * 0.5f, std::fabs(scale.y) * 0.5f, 0};
    UiBounds bounds;
    bounds.Encapsulate(t.Position() - half);
    bounds.Encapsulate(t.Position() + half);
    return bounds;
}

} // namespace plaf
