/*
 * Links polygons into a navigation mesh and answers path, ray and nearest-point queries on it,
 * working mainly in the x-z plane and taking y from a polygon's plane. The constructor finds the
 * shared edges. Path searches those links for a corridor, turns the crossed edges into portals and
 * lets Funnel pull the line through them tight, while Ray follows the same links along a straight
 * line. The static queries use one current mesh, which NavMeshSurface sets when enabled and clears
 * when disabled if it is still its own.
 */
#include "platform/NavMesh.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <queue>

namespace plaf {

namespace {

// A length in mesh units: per axis in SameXZ, and the distance from an edge's line in Contains.
constexpr float kEpsilon = 1e-4f;

// Holds a share of the current mesh, which therefore lives at least until SetCurrent replaces it.
std::shared_ptr<NavMesh>& CurrentMesh() {
    static std::shared_ptr<NavMesh> mesh;
    return mesh;
}

// The z component of the cross product of u and v in the x-z plane.
float Cross2D(const Vector3& u, const Vector3& v) { return u.x * v.z - u.z * v.x; }
float DistanceXZ(const Vector3& a, const Vector3& b) { return std::hypot(a.x - b.x, a.z - b.z); }
bool SameXZ(const Vector3& a, const Vector3& b) {
    return std::fabs(a.x - b.x) < kEpsilon && std::fabs(a.z - b.z) < kEpsilon;
}
// Twice the signed area of the triangle a, b, c in x-z (the funnel's side test).
float TriArea2(const Vector3& a, const Vector3& b, const Vector3& c) { return Cross2D(c - a, b - a); }

// The list must not be empty, since the sum is divided by its size; the constructor keeps only
// polygons with three or more vertices.
Vector3 Centroid(const std::vector<Vector3>& vertices) {
    Vector3 sum{};
    for (const Vector3& v : vertices) sum = sum + v;
    return sum * (1.0f / static_cast<float>(vertices.size()));
}

// An edge to be crossed, with its ends named as the walker sees them. The first and last portals
// of a path are single points, with left equal to right.
struct Portal {
    Vector3 left, right;
};

// The corners of the corridor by the funnel pass: the start, the apexes, the end.
std::vector<Vector3> Funnel(const std::vector<Portal>& portals) {
    std::vector<Vector3> out;
    Vector3 apex = portals[0].left, left = portals[0].left, right = portals[0].right;
    size_t apexIndex = 0, leftIndex = 0, rightIndex = 0;
    out.push_back(apex);
    // A side crossed over the other: its end is the next corner, and the funnel starts again
    // there, from the portal after the corner's.
    auto restartAt = [&](Vector3 corner, size_t cornerIndex, size_t& i) {
        apex = left = right = corner;
        apexIndex = leftIndex = rightIndex = cornerIndex;
        out.push_back(apex);
        // The loop's own increment follows, so scanning resumes at apexIndex + 1 and portals
        // already seen from the old apex are tested again from the new one.
        i = apexIndex;
    };
    for (size_t i = 1; i < portals.size(); ++i) {
        const Vector3& l = portals[i].left;
        const Vector3& r = portals[i].right;
        // With x to the right and z ahead, TriArea2 is positive when its third point lies right of
        // the line from the first to the second. So the right side moves only if r narrows the
        // funnel, and only while r stays right of the left side; beyond that, the left end becomes
        // a corner. A side that still coincides with the apex has no direction and takes the new
        // end at once.
        if (TriArea2(apex, right, r) <= 0) {
            if (SameXZ(apex, right) || TriArea2(apex, left, r) > 0) {
                right = r;
                rightIndex = i;
            } else {
                restartAt(left, leftIndex, i);
                continue;
            }
        }
        // The mirror image of the right side: l must narrow the funnel without passing the right
        // side, else the right end becomes the corner.
        if (TriArea2(apex, left, l) >= 0) {
            if (SameXZ(apex, left) || TriArea2(apex, right, l) < 0) {
                left = l;
                leftIndex = i;
            } else {
                restartAt(right, rightIndex, i);
                continue;
            }
        }
    }
    const Vector3& end = portals.back().left;
    // The end is not repeated if it is already the last corner, but a path always gets two
    // corners, even when start and end coincide.
    if (!SameXZ(out.back(), end) || out.size() == 1) out.push_back(end);
    return out;
}

} // namespace

NavMesh::NavMesh(std::vector<Polygon> polygons) {
    for (Polygon& polygon : polygons) {
        if (polygon.vertices.size() < 3) continue;
        Poly poly;
        const size_t n = polygon.vertices.size();
        // The modulo closes the outline: with 4 vertices the last edge runs from vertex 3 to
        // vertex 0. Neighbour -1 marks a border. The edges copy the vertices, so they must be
        // built before the polygon is moved away below.
        for (size_t i = 0; i < n; ++i) poly.edges.push_back({polygon.vertices[i], polygon.vertices[(i + 1) % n], -1});
        poly.source = std::move(polygon);
        mPolygons.push_back(std::move(poly));
    }
    // Polygons that share an edge (its two ends, either way round) are neighbours.
    for (size_t p = 0; p < mPolygons.size(); ++p)
        for (Edge& e : mPolygons[p].edges)
            for (size_t q = 0; q < mPolygons.size() && e.neighbour < 0; ++q) {
                if (q == p) continue;
                for (const Edge& f : mPolygons[q].edges)
                    if ((SameXZ(e.a, f.b) && SameXZ(e.b, f.a)) || (SameXZ(e.a, f.a) && SameXZ(e.b, f.b))) {
                        // An edge has one neighbour at most: the first match in list order stays,
                        // because the loop over q ends once it is set.
                        e.neighbour = static_cast<int>(q);
                        break;
                    }
            }
}

NavMesh* NavMesh::Current() { return CurrentMesh().get(); }
void NavMesh::SetCurrent(std::shared_ptr<NavMesh> mesh) { CurrentMesh() = std::move(mesh); }

bool NavMesh::CalculatePath(const Vector3& start, const Vector3& end, uint32_t areaMask, NavMeshPath& path) {
    path.ClearCorners();
    NavMesh* mesh = Current();
    return mesh && mesh->Path(start, end, areaMask, path);
}

// True means the way is blocked, unlike the other two queries, where true means success; without a
// mesh the ray is blocked at its start.
bool NavMesh::Raycast(const Vector3& start, const Vector3& end, NavMeshHit& hit, uint32_t areaMask) {
    hit = {};
    NavMesh* mesh = Current();
    if (!mesh) {
        hit.position = start;
        hit.hit = true;
        return true;
    }
    return mesh->Ray(start, end, areaMask, hit);
}

bool NavMesh::SamplePosition(const Vector3& pos, NavMeshHit& hit, float maxDistance, uint32_t areaMask) {
    hit = {};
    NavMesh* mesh = Current();
    return mesh && mesh->Sample(pos, maxDistance, areaMask, hit);
}

// Unit normal pointing out of the polygon. It is flipped when it faces the centroid, so the
// vertices may run either way round. An edge without length gives a zero vector, which Ray passes
// over.
Vector3 NavMesh::Poly::normalXZ(size_t edge) const {
    const Edge& e = edges[edge];
    Vector3 n{e.b.z - e.a.z, 0, -(e.b.x - e.a.x)};
    const float length = n.Magnitude();
    if (length == 0) return {};
    n = n * (1.0f / length);
    const Vector3 inside = Centroid(source.vertices) - e.a;
    if (n.x * inside.x + n.z * inside.z > 0) n = n * -1.0f;
    return n;
}

// A negative index, as for a border edge, is refused, so callers can pass a neighbour unchecked.
bool NavMesh::Allowed(int poly, uint32_t mask) const {
    return poly >= 0 && (mPolygons[static_cast<size_t>(poly)].source.area & mask) != 0;
}

// For a convex outline: p is inside unless it lies left of one edge and right of another,
// whichever way the vertices run. Points within kEpsilon of an edge's line count for neither side,
// so a point on a shared edge belongs to both polygons.
bool NavMesh::Contains(int poly, const Vector3& p) const {
    bool positive = false, negative = false;
    for (const Edge& e : mPolygons[static_cast<size_t>(poly)].edges) {
        const Vector3 ab = e.b - e.a;
        const float length = std::hypot(ab.x, ab.z);
        if (length == 0) continue;
        const float side = Cross2D(ab, p - e.a) / length;
        if (side > kEpsilon) positive = true;
        if (side < -kEpsilon) negative = true;
    }
    return !(positive && negative);
}

// Solves the plane through the first three vertices for y at p. For (0,0,0), (1,1,0), (0,0,1) the
// normal is (1,-1,0), so x = 0.5 gives 0.5. An upright or collinear triple has no such solution
// and yields the first vertex's height.
float NavMesh::HeightAt(int poly, const Vector3& p) const {
    const std::vector<Vector3>& v = mPolygons[static_cast<size_t>(poly)].source.vertices;
    const Vector3 u = v[1] - v[0], w = v[2] - v[0];
    const Vector3 n{u.y * w.z - u.z * w.y, u.z * w.x - u.x * w.z, u.x * w.y - u.y * w.x};
    if (n.y == 0) return v[0].y;
    return v[0].y - (n.x * (p.x - v[0].x) + n.z * (p.z - v[0].z)) / n.y;
}

Vector3 NavMesh::ClosestPoint(int poly, const Vector3& p) const {
    if (Contains(poly, p)) return {p.x, HeightAt(poly, p), p.z};
    Vector3 best{};
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const Edge& e : mPolygons[static_cast<size_t>(poly)].edges) {
        const Vector3 ab = e.b - e.a;
        const float length2 = ab.x * ab.x + ab.z * ab.z;
        // The share of the edge at which p projects onto it, clamped to its ends: on an edge from
        // x = 0 to 4, x = 1 gives 0.25 and x = 6 gives 1.5, cut to 1.
        float t = length2 == 0 ? 0 : ((p.x - e.a.x) * ab.x + (p.z - e.a.z) * ab.z) / length2;
        t = std::clamp(t, 0.0f, 1.0f);
        Vector3 q = e.a + ab * t;
        const float d = DistanceXZ(q, p);
        if (d < bestDistance) {
            bestDistance = d;
            best = q;
        }
    }
    best.y = HeightAt(poly, best);
    return best;
}

// Where polygons overlap in x-z, the one nearest in height wins: with floors at 0 and 3, a point
// at y = 2 lands on the upper. The gap has no limit; -1 means no allowed polygon lies above or
// below p.
int NavMesh::Locate(const Vector3& p, uint32_t mask) const {
    int best = -1;
    float bestGap = std::numeric_limits<float>::infinity();
    for (size_t i = 0; i < mPolygons.size(); ++i) {
        const int poly = static_cast<int>(i);
        if (!Allowed(poly, mask) || !Contains(poly, p)) continue;
        const float gap = std::fabs(HeightAt(poly, p) - p.y);
        if (gap < bestGap) {
            bestGap = gap;
            best = poly;
        }
    }
    return best;
}

bool NavMesh::Sample(const Vector3& pos, float maxDistance, uint32_t mask, NavMeshHit& hit) const {
    float bestDistance = std::numeric_limits<float>::infinity();
    for (size_t i = 0; i < mPolygons.size(); ++i) {
        const int poly = static_cast<int>(i);
        if (!Allowed(poly, mask)) continue;
        const Vector3 q = ClosestPoint(poly, pos);
        // The distance includes height, although ClosestPoint chose q in x-z alone.
        const float d = (q - pos).Magnitude();
        if (d <= maxDistance && d < bestDistance) {
            bestDistance = d;
            hit.position = q;
            hit.distance = d;
            hit.mask = mPolygons[i].source.area;
            hit.hit = true;
        }
    }
    // Relies on the caller having reset `hit`, as SamplePosition does.
    return hit.hit;
}

bool NavMesh::Ray(const Vector3& start, const Vector3& end, uint32_t mask, NavMeshHit& hit) const {
    int current = Locate(start, mask);
    if (current < 0) {
        hit.position = start;
        hit.hit = true;
        return true;
    }
    // Without a y part, the distances reported below are horizontal lengths.
    const Vector3 dir{end.x - start.x, 0, end.z - start.z};
    // Bounds the walk, so rounding at shared edges cannot send it round in circles forever.
    for (size_t guard = 0; guard <= mPolygons.size(); ++guard) {
        if (Contains(current, end)) break;
        const Poly& poly = mPolygons[static_cast<size_t>(current)];
        float exitT = std::numeric_limits<float>::infinity();
        size_t exitEdge = 0;
        for (size_t i = 0; i < poly.edges.size(); ++i) {
            const Vector3 n = poly.normalXZ(i);
            const float facing = n.x * dir.x + n.z * dir.z;
            if (facing <= 0) continue;
            const Vector3 toEdge = poly.edges[i].a - start;
            // The fraction of the way from start to end at which the ray meets this edge's line:
            // from x = 1 to 5 with an edge at x = 3, t is 0.5. In a convex polygon the smallest t
            // over the edges facing the ray is the way out.
            const float t = (n.x * toEdge.x + n.z * toEdge.z) / facing;
            if (t < exitT) {
                exitT = t;
                exitEdge = i;
            }
        }
        // The end comes before the exit. This also covers a ray without length, for which no edge
        // faces and exitT stays infinite.
        if (exitT >= 1) break;
        const int next = poly.edges[exitEdge].neighbour;
        if (Allowed(next, mask)) {
            current = next;
            continue;
        }
        // The start may lie outside the edge by the tolerance of Contains, which makes exitT
        // slightly negative.
        const float t = std::max(exitT, 0.0f);
        hit.position = start + dir * t;
        hit.position.y = HeightAt(current, hit.position);
        hit.normal = poly.normalXZ(exitEdge);
        hit.distance = dir.Magnitude() * t;
        hit.mask = poly.source.area;
        hit.hit = true;
        return true;
    }
    hit.position = {end.x, HeightAt(current, end), end.z};
    hit.distance = dir.Magnitude();
    hit.mask = mPolygons[static_cast<size_t>(current)].source.area;
    return false;
}

bool NavMesh::Path(const Vector3& start, const Vector3& end, uint32_t mask, NavMeshPath& path) const {
    const int from = Locate(start, mask);
    if (from < 0) return false;
    // May be -1: the search then spreads over everything it can reach, and the path ends at the
    // reachable point nearest to `end`.
    const int target = Locate(end, mask);
    // Cheapest corridor by the distance between the middles of the edges passed.
    const size_t n = mPolygons.size();
    // Infinity means not reached, which the choice of the goal below relies on.
    std::vector<float> cost(n, std::numeric_limits<float>::infinity());
    std::vector<Vector3> entry(n);
    std::vector<int> previous(n, -1);
    std::vector<size_t> viaEdge(n, 0);
    std::vector<size_t> depth(n, 1);  // polygons in the corridor up to this one
    using Item = std::pair<float, int>;
    std::priority_queue<Item, std::vector<Item>, std::greater<Item>> open;
    cost[static_cast<size_t>(from)] = 0;
    entry[static_cast<size_t>(from)] = start;
    open.push({0, from});
    while (!open.empty()) {
        auto [c, p] = open.top();
        open.pop();
        const size_t pi = static_cast<size_t>(p);
        // A polygon is pushed again whenever its cost falls; this drops the older, dearer entries.
        if (c > cost[pi]) continue;
        if (p == target) break;
        // With a limit of 3, a polygon at depth 3 can still be reached but is not expanded. A
        // limit of 0 means none.
        if (mMaxCorridor != 0 && depth[pi] >= mMaxCorridor) continue;
        for (size_t e = 0; e < mPolygons[pi].edges.size(); ++e) {
            const Edge& edge = mPolygons[pi].edges[e];
            if (!Allowed(edge.neighbour, mask)) continue;
            const Vector3 middle = (edge.a + edge.b) * 0.5f;
            const float next = c + (middle - entry[pi]).Magnitude();
            const size_t qi = static_cast<size_t>(edge.neighbour);
            if (next < cost[qi]) {
                cost[qi] = next;
                entry[qi] = middle;
                previous[qi] = p;
                viaEdge[qi] = e;
                depth[qi] = depth[pi] + 1;
                open.push({next, edge.neighbour});
            }
        }
    }
    int goal = target;
    Vector3 goalPoint{};
    if (target >= 0 && cost[static_cast<size_t>(target)] < std::numeric_limits<float>::infinity()) {
        path.status = NavMeshPathStatus::PathComplete;
        goalPoint = {end.x, HeightAt(target, end), end.z};
    } else {
        path.status = NavMeshPathStatus::PathPartial;
        float best = std::numeric_limits<float>::infinity();
        for (size_t i = 0; i < n; ++i) {
            // The start polygon has cost 0, so there is at least one candidate.
            if (cost[i] == std::numeric_limits<float>::infinity()) continue;
            const Vector3 q = ClosestPoint(static_cast<int>(i), end);
            const float d = (q - end).Magnitude();
            if (d < best) {
                best = d;
                goal = static_cast<int>(i);
                goalPoint = q;
            }
        }
    }
    // The portals from the start to the goal.
    std::vector<Portal> portals;
    const Vector3 startPoint{start.x, HeightAt(from, start), start.z};
    portals.push_back({startPoint, startPoint});
    std::vector<Portal> reversed;
    // Follows the search back from the goal, so the portals come out last first and are turned
    // round below. If the goal is in the start polygon, there are none.
    for (int p = goal; p != from; p = previous[static_cast<size_t>(p)]) {
        const int before = previous[static_cast<size_t>(p)];
        const Poly& poly = mPolygons[static_cast<size_t>(before)];
        const Edge& edge = poly.edges[viaEdge[static_cast<size_t>(p)]];
        // Walking out of `before` across the edge: the end on the walker's left first.
        const bool beforeOnLeft = Cross2D(edge.b - edge.a, Centroid(poly.source.vertices) - edge.a) > 0;
        // Example: for an edge from (0,0) to (0,1) in x-z, left from the side of negative x, the
        // walker heads for positive x and has b on the left.
        reversed.push_back(beforeOnLeft ? Portal{edge.b, edge.a} : Portal{edge.a, edge.b});
    }
    portals.insert(portals.end(), reversed.rbegin(), reversed.rend());
    portals.push_back({goalPoint, goalPoint});
    path.corners = Funnel(portals);
    return true;
}

void NavMeshSurface::OnEnabled() {
    std::vector<NavMesh::Polygon> list;
    for (size_t i = 0; i < polygons.size(); ++i) {
        NavMesh::Polygon polygon;
        for (int index : polygons[i])
            if (index >= 0 && static_cast<size_t>(index) < vertices.size())
                polygon.vertices.push_back(vertices[static_cast<size_t>(index)]);
        // Matched by the surface's own index before the constructor drops short polygons, so areas
        // do not shift. Polygons beyond the list keep the default area.
        if (i < areas.size()) polygon.area = areas[i];
        list.push_back(std::move(polygon));
    }
    mMesh = std::make_shared<NavMesh>(std::move(list));
    // The surface enabled last supplies the current mesh.
    NavMesh::SetCurrent(mMesh);
}

void NavMeshSurface::OnDisabled() {
    // If another surface has been enabled since, its mesh stays current. The comparison needs
    // mMesh, so the reset comes after it.
    if (NavMesh::Current() == mMesh.get()) NavMesh::SetCurrent(nullptr);
    mMesh.reset();
}

} // namespace plaf
