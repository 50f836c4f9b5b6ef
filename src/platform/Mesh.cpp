#include "platform/Mesh.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/GameObject.h"
#include "platform/Transform.h"

namespace plaf {

namespace {
Vector3 Cross(const Vector3& a, const Vector3& b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
std::atomic<uint32_t> gNextMeshId{1};
} // namespace

Mesh::Mesh(std::string name) : name(std::move(name)), mId(gNextMeshId++) {}

std::vector<int> Mesh::GetTriangles(int subMesh) const {
    if (subMesh < 0 || subMesh >= SubMeshCount()) return {};
    const size_t begin = std::min(mSubMeshStarts[subMesh], triangles.size());
    const size_t end = subMesh + 1 < SubMeshCount() ? std::min(mSubMeshStarts[subMesh + 1], triangles.size()) : triangles.size();
    return std::vector<int>(triangles.begin() + static_cast<std::ptrdiff_t>(begin),
                            triangles.begin() + static_cast<std::ptrdiff_t>(std::max(begin, end)));
}

void Mesh::SetTriangles(std::vector<int> indices, int subMesh) {
    if (subMesh < 0) return;
    while (SubMeshCount() <= subMesh) mSubMeshStarts.push_back(triangles.size());
    const size_t begin = std::min(mSubMeshStarts[subMesh], triangles.size());
    const size_t end = subMesh + 1 < SubMeshCount() ? std::min(mSubMeshStarts[subMesh + 1], triangles.size()) : triangles.size();
    const std::ptrdiff_t change = static_cast<std::ptrdiff_t>(indices.size()) - static_cast<std::ptrdiff_t>(end - begin);
    triangles.erase(triangles.begin() + static_cast<std::ptrdiff_t>(begin), triangles.begin() + static_cast<std::ptrdiff_t>(end));
    triangles.insert(triangles.begin() + static_cast<std::ptrdiff_t>(begin), indices.begin(), indices.end());
    for (size_t s = static_cast<size_t>(subMesh) + 1; s < mSubMeshStarts.size(); ++s)
        mSubMeshStarts[s] = static_cast<size_t>(static_cast<std::ptrdiff_t>(mSubMeshStarts[s]) + change);
}

void Mesh::CombineMeshes(const std::vector<CombineInstance>& instances, bool mergeSubMeshes, bool useMatrices) {
    // The inputs may include this mesh itself: read them all before anything is replaced.
    std::vector<const CombineInstance*> used;
    bool anyNormals = false, anyUv = false, anyColors = false, anyWeights = false;
    for (const CombineInstance& instance : instances) {
        if (!instance.mesh) continue;
        used.push_back(&instance);
        anyNormals = anyNormals || !instance.mesh->normals.empty();
        anyUv = anyUv || !instance.mesh->uv.empty();
        anyColors = anyColors || !instance.mesh->colors.empty();
        anyWeights = anyWeights || !instance.mesh->boneWeights.empty();
    }
    std::vector<Vector3> outVertices, outNormals;
    std::vector<Vector2> outUv;
    std::vector<UiColor> outColors;
    std::vector<BoneWeight> outWeights;
    std::vector<Matrix4x4> outBindposes;
    std::vector<std::vector<int>> outSubMeshes;
    for (const CombineInstance* instance : used) {
        const Mesh& mesh = *instance->mesh;
        const size_t base = outVertices.size();
        const size_t count = mesh.vertices.size();
        const int boneBase = static_cast<int>(outBindposes.size());
        for (size_t v = 0; v < count; ++v) {
            outVertices.push_back(useMatrices ? instance->transform.MultiplyPoint(mesh.vertices[v]) : mesh.vertices[v]);
            if (anyNormals) {
                Vector3 n = v < mesh.normals.size() ? mesh.normals[v] : Vector3{};
                if (useMatrices) n = instance->transform.MultiplyPoint(n) - instance->transform.MultiplyPoint({});
                outNormals.push_back(n);
            }
            if (anyUv) outUv.push_back(v < mesh.uv.size() ? mesh.uv[v] : Vector2{});
            if (anyColors) outColors.push_back(v < mesh.colors.size() ? mesh.colors[v] : UiColor{});
            if (anyWeights) {
                BoneWeight w;
                if (v < mesh.boneWeights.size()) {
                    w = mesh.boneWeights[v];
                    w.boneIndex0 += boneBase;
                    w.boneIndex1 += boneBase;
                    w.boneIndex2 += boneBase;
                    w.boneIndex3 += boneBase;
                }
                outWeights.push_back(w);
            }
        }
        outBindposes.insert(outBindposes.end(), mesh.bindposes.begin(), mesh.bindposes.end());
        std::vector<int> indices = mesh.GetTriangles(instance->subMeshIndex);
        for (int& index : indices) index += static_cast<int>(base);
        if (mergeSubMeshes && !outSubMeshes.empty())
            outSubMeshes.front().insert(outSubMeshes.front().end(), indices.begin(), indices.end());
        else
            outSubMeshes.push_back(std::move(indices));
    }
    vertices = std::move(outVertices);
    normals = std::move(outNormals);
    uv = std::move(outUv);
    colors = std::move(outColors);
    boneWeights = std::move(outWeights);
    bindposes = std::move(outBindposes);
    triangles.clear();
    mSubMeshStarts.clear();
    for (std::vector<int>& indices : outSubMeshes) {
        mSubMeshStarts.push_back(triangles.size());
        triangles.insert(triangles.end(), indices.begin(), indices.end());
    }
    RecalculateBounds();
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
    boneWeights.clear();
    bindposes.clear();
    mSubMeshStarts.assign(1, 0);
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

namespace fieldcodec {

namespace {
[[noreturn]] void MeshError(const std::string& problem) { throw BundleFormatError("mesh: " + problem); }

const nlohmann::json* Key(const nlohmann::json& j, const char* key) {
    auto it = j.find(key);
    return it == j.end() ? nullptr : &*it;
}

template <class V, class F> std::vector<V> ReadList(const nlohmann::json& j, const char* key, F readOne) {
    std::vector<V> out;
    const nlohmann::json* list = Key(j, key);
    if (!list) return out;
    if (!list->is_array()) MeshError(std::string("\"") + key + "\" is not a list");
    for (const nlohmann::json& e : *list) out.push_back(readOne(e));
    return out;
}

std::vector<float> Numbers(const nlohmann::json& e, size_t count, const char* what) {
    if (!e.is_array() || e.size() != count) MeshError(std::string("a ") + what + " needs " + std::to_string(count) + " numbers");
    std::vector<float> out;
    for (const nlohmann::json& n : e) {
        if (!n.is_number()) MeshError(std::string("a ") + what + " needs " + std::to_string(count) + " numbers");
        out.push_back(n.get<float>());
    }
    return out;
}

std::vector<int> Integers(const nlohmann::json& e, const char* what) {
    if (!e.is_array()) MeshError(std::string(what) + " is not a list of integers");
    std::vector<int> out;
    for (const nlohmann::json& n : e) {
        if (!n.is_number_integer() || n.get<int64_t>() < -65536 || n.get<int64_t>() > (1 << 24))
            MeshError(std::string(what) + " is not a list of integers");
        out.push_back(n.get<int>());
    }
    return out;
}
} // namespace

std::shared_ptr<Mesh> Codec<std::shared_ptr<Mesh>>::Read(const nlohmann::json& j, const TreeRefs&) {
    if (IsNull(j)) return nullptr;
    if (!j.is_object()) TypeError("a mesh object");
    std::string name = "Mesh";
    if (const nlohmann::json* n = Key(j, "name")) {
        if (!n->is_string()) MeshError("\"name\" is not a text");
        name = n->get<std::string>();
    }
    auto mesh = std::make_shared<Mesh>(name);
    auto vec3 = [](const nlohmann::json& e) {
        auto f = Numbers(e, 3, "vector");
        return Vector3{f[0], f[1], f[2]};
    };
    mesh->vertices = ReadList<Vector3>(j, "vertices", vec3);
    mesh->normals = ReadList<Vector3>(j, "normals", vec3);
    mesh->uv = ReadList<Vector2>(j, "uv", [](const nlohmann::json& e) {
        auto f = Numbers(e, 2, "uv");
        return Vector2{f[0], f[1]};
    });
    mesh->boneWeights = ReadList<BoneWeight>(j, "boneWeights", [](const nlohmann::json& e) {
        if (!e.is_object() || !Key(e, "bones") || !Key(e, "weights")) MeshError("a bone weight needs \"bones\" and \"weights\"");
        std::vector<int> b = Integers(*Key(e, "bones"), "\"bones\"");
        std::vector<float> w = Numbers(*Key(e, "weights"), 4, "weight list");
        if (b.size() != 4) MeshError("a bone weight needs four bones");
        BoneWeight out;
        out.boneIndex0 = b[0], out.boneIndex1 = b[1], out.boneIndex2 = b[2], out.boneIndex3 = b[3];
        out.weight0 = w[0], out.weight1 = w[1], out.weight2 = w[2], out.weight3 = w[3];
        return out;
    });
    mesh->bindposes = ReadList<Matrix4x4>(j, "bindposes", [](const nlohmann::json& e) {
        auto f = Numbers(e, 16, "bind pose");
        Matrix4x4 m;
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c) m.m[r][c] = f[static_cast<size_t>(r * 4 + c)];
        return m;
    });
    const size_t count = mesh->vertices.size();
    for (auto [size, key] : {std::pair{mesh->normals.size(), "normals"}, std::pair{mesh->uv.size(), "uv"},
                             std::pair{mesh->boneWeights.size(), "boneWeights"}})
        if (size != 0 && size != count) MeshError(std::string("\"") + key + "\" does not have one entry per vertex");
    std::vector<std::vector<int>> subMeshes =
        ReadList<std::vector<int>>(j, "subMeshes", [](const nlohmann::json& e) { return Integers(e, "a sub-mesh"); });
    for (size_t s = 0; s < subMeshes.size(); ++s) {
        if (subMeshes[s].size() % 3 != 0) MeshError("sub-mesh " + std::to_string(s) + " is not made of triangles");
        for (int index : subMeshes[s])
            if (index < 0 || static_cast<size_t>(index) >= count)
                MeshError("sub-mesh " + std::to_string(s) + " names vertex " + std::to_string(index) + " of " +
                          std::to_string(count));
        mesh->SetTriangles(std::move(subMeshes[s]), static_cast<int>(s));
    }
    mesh->RecalculateBounds();
    return mesh;
}

void Codec<std::shared_ptr<Mesh>>::Write(const std::shared_ptr<Mesh>& v, TreeRefs&, nlohmann::json& out) {
    if (!v) {
        out = nullptr;
        return;
    }
    out = nlohmann::json::object();
    out["name"] = v->name;
    auto& verts = out["vertices"] = nlohmann::json::array();
    for (const Vector3& p : v->vertices) verts.push_back({p.x, p.y, p.z});
    auto& norms = out["normals"] = nlohmann::json::array();
    for (const Vector3& p : v->normals) norms.push_back({p.x, p.y, p.z});
    auto& uvs = out["uv"] = nlohmann::json::array();
    for (const Vector2& p : v->uv) uvs.push_back({p.x, p.y});
    auto& weights = out["boneWeights"] = nlohmann::json::array();
    for (const BoneWeight& w : v->boneWeights)
        weights.push_back({{"bones", {w.boneIndex0, w.boneIndex1, w.boneIndex2, w.boneIndex3}},
                           {"weights", {w.weight0, w.weight1, w.weight2, w.weight3}}});
    auto& poses = out["bindposes"] = nlohmann::json::array();
    for (const Matrix4x4& m : v->bindposes) {
        nlohmann::json row = nlohmann::json::array();
        for (const auto& r : m.m)
            for (float f : r) row.push_back(f);
        poses.push_back(std::move(row));
    }
    auto& subs = out["subMeshes"] = nlohmann::json::array();
    for (int s = 0; s < v->SubMeshCount(); ++s) subs.push_back(v->GetTriangles(s));
}

} // namespace fieldcodec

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
