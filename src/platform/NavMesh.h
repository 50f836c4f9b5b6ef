// The scene's navigation mesh: convex polygons in the x-z plane, each with one area bit,
// joined where two polygons share an edge. A scene holds at most one, made by its
// NavMeshSurface component (or by code); without one every query fails. Queries look only
// at polygons whose area bit is in their mask. Headless and deterministic; main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace plaf {

struct NavMeshHit {
    Vector3 position{};
    Vector3 normal{};  // Raycast: the outward normal (x-z) of the edge that stopped the ray
    float distance = 0;
    uint32_t mask = 0;  // SamplePosition: the area bit of the polygon found
    bool hit = false;
};

enum class NavMeshPathStatus { PathComplete = 0, PathPartial = 1, PathInvalid = 2 };

// The corners of a path, the start first and its end last.
class NavMeshPath {
public:
    NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;
    std::vector<Vector3> corners;
    void ClearCorners() {
        corners.clear();
        status = NavMeshPathStatus::PathInvalid;
    }
};

class NavMesh {
public:
    struct Polygon {
        std::vector<Vector3> vertices;  // convex in x-z, either winding
        uint32_t area = 1;              // the area bit
    };
    static constexpr uint32_t AllAreas = 0xFFFFFFFFu;

    explicit NavMesh(std::vector<Polygon> polygons);

    // The scene's mesh; null when it has none.
    static NavMesh* Current();
    static void SetCurrent(std::shared_ptr<NavMesh> mesh);

    // The shortest polygon corridor from the polygon under `start` towards `end`, then its
    // corners by a funnel pass. Complete when `end` lies on a reachable polygon; partial
    // (ending at the point of the reachable polygon nearest `end`) otherwise; invalid, with
    // no corners, when `start` is on no allowed polygon or there is no mesh.
    static bool CalculatePath(const Vector3& start, const Vector3& end, uint32_t areaMask, NavMeshPath& path);
    // Walks the mesh in x and z from `start` to `end`. True when an edge without an allowed
    // neighbour stops the walk (position and normal of that edge), or when `start` is off
    // the mesh (position `start`, zero normal). False when the segment stays on the mesh.
    static bool Raycast(const Vector3& start, const Vector3& end, NavMeshHit& hit, uint32_t areaMask);
    // The nearest point of an allowed polygon within `maxDistance` of `pos` (a point above
    // or below a polygon keeps its x and z; the height comes from the polygon's plane).
    static bool SamplePosition(const Vector3& pos, NavMeshHit& hit, float maxDistance, uint32_t areaMask);

    size_t PolygonCount() const { return mPolygons.size(); }
    // The longest corridor a path search follows, in polygons (0: no limit). A target farther
    // along gives a partial path to the nearest point of the polygons searched, as a mesh
    // query with a bounded node pool does.
    void SetMaxCorridor(size_t polygons) { mMaxCorridor = polygons; }

private:
    struct Edge {
        Vector3 a, b;
        int neighbour = -1;
    };
    struct Poly {
        Polygon source;
        std::vector<Edge> edges;  // edge i runs from vertex i to vertex i + 1
        Vector3 normalXZ(size_t edge) const;
    };
    bool Allowed(int poly, uint32_t mask) const;
    // The allowed polygon under `p` in x-z (the one whose plane is nearest in height), or -1.
    int Locate(const Vector3& p, uint32_t mask) const;
    bool Contains(int poly, const Vector3& p) const;
    float HeightAt(int poly, const Vector3& p) const;
    Vector3 ClosestPoint(int poly, const Vector3& p) const;
    bool Path(const Vector3& start, const Vector3& end, uint32_t mask, NavMeshPath& path) const;
    bool Ray(const Vector3& start, const Vector3& end, uint32_t mask, NavMeshHit& hit) const;
    bool Sample(const Vector3& pos, float maxDistance, uint32_t mask, NavMeshHit& hit) const;

    std::vector<Poly> mPolygons;
    size_t mMaxCorridor = 0;
};

// The scene component that carries the mesh: shared vertices, polygons as vertex index
// lists and one area bit per polygon (1 when missing). While enabled its mesh is the scene's.
class NavMeshSurface : public Component {
public:
    std::vector<Vector3> vertices;
    std::vector<std::vector<int>> polygons;
    std::vector<uint32_t> areas;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    std::shared_ptr<NavMesh> mMesh;
};

} // namespace plaf
