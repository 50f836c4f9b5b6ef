/*
 * Draws a fading ribbon behind the pointer while the button is held. Each frame UpdateBillBoard
 * records the pointer in m_Points, then UpdatePoints drops expired points, derives m_CalcPoints
 * from the rest and rebuilds the mesh from them. Input is handled first, so a new point appears in
 * the same frame. After the release no points are added and the ribbon shrinks as the old ones
 * expire.
 */
#include "ui/widgets/UIBillboardChain.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/ui/Pointer.h"

namespace CodeShare {

namespace {
plaf::Vector3 Cross(const plaf::Vector3& a, const plaf::Vector3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// The direction from a to b; zero for two equal points.
plaf::Vector3 Direction(const plaf::Vector3& a, const plaf::Vector3& b) {
    plaf::Vector3 d = b - a;
    float m = d.Magnitude();
    return m > 0 ? d * (1 / m) : plaf::Vector3{};
}

float Now() { return static_cast<float>(plaf::Time::RealtimeSinceStartup()); }
} // namespace

void UIBillboardChain::OnCreated() {
    // Without this camera, UpdateBillBoard passes on raw screen coordinates as world positions.
    if (plaf::GameObject* cameraObject = plaf::GameObject::Find("UICamera"))
        m_UICamera = plaf::Ref<plaf::Camera>(cameraObject->GetComponent<plaf::Camera>());
}

void UIBillboardChain::OnFirstFrame() {
    ClearPoints();
    plaf::GameObject* self = GetGameObject();
    if (!m_BillboardMesh) {
        plaf::MeshFilter* filter = self->GetComponent<plaf::MeshFilter>();
        m_BillboardMesh = plaf::Ref<plaf::MeshFilter>(filter ? filter : self->AddComponent<plaf::MeshFilter>());
    }
    if (!m_BillboardRenderer) {
        plaf::MeshRenderer* renderer = self->GetComponent<plaf::MeshRenderer>();
        // m_mat is applied only to a renderer added here; one already on the object keeps its own
        // materials.
        if (!renderer) {
            renderer = self->AddComponent<plaf::MeshRenderer>();
            renderer->materialNames = {m_mat};
        }
        m_BillboardRenderer = plaf::Ref<plaf::MeshRenderer>(renderer);
    }
    plaf::MeshFilter* filter = m_BillboardMesh.Get();
    if (!filter->mesh) filter->mesh = std::make_shared<plaf::Mesh>();
    const auto& materials = m_BillboardRenderer->Materials();
    if (!materials.empty()) materials.front()->renderQueue = 10000;
    filter->mesh->Clear();
}

void UIBillboardChain::OnDisabled() { plaf::Log::Info("Disable"); }

void UIBillboardChain::OnFrame() {
    UpdateBillBoard();
    UpdatePoints();
}

void UIBillboardChain::UpdateBillBoard() {
    // A new press drops what is left of the previous stroke; otherwise the strip would join the
    // two strokes.
    if (plaf::Pointer::ButtonDownThisFrame()) {
        m_bMouseDownNoGUI = true;
        ClearPoints();
    }
    // The release frame adds no point, so a press and release within one frame leave no ribbon.
    if (plaf::Pointer::ButtonUpThisFrame()) {
        m_bMouseDownNoGUI = false;
    } else if (m_bMouseDownNoGUI) {
        plaf::Vector2 p = plaf::Pointer::Position();
        plaf::Vector3 screen{p.x, p.y, 0};
        plaf::Camera* camera = m_UICamera.Get();
        AddPoint(camera ? camera->ScreenToWorldPoint(screen) : screen);
    }
}

void UIBillboardChain::AddPoint(const plaf::Vector3& point) {
    // Points are stored in this object's local space, the space in which the mesh vertices are
    // given.
    plaf::Vector3 local = GetTransform().InverseTransformPoint(point);
    // A resting pointer refreshes its last point instead of adding a segment of zero length, so
    // that point stays alive while older ones expire.
    if (!m_Points.empty() && m_Points.back().point == local) {
        m_Points.back().time = Now();
        return;
    }
    m_Points.push_back({local, Now()});
}

void UIBillboardChain::UpdatePoints() {
    float now = Now();
    // Walking backwards keeps the indices still to be visited valid after an erase.
    for (size_t i = m_Points.size(); i-- > 0;)
        if (now - m_Points[i].time > m_disappearTime) m_Points.erase(m_Points.begin() + static_cast<std::ptrdiff_t>(i));
    UpdateInterpolatePoints();
    plaf::MeshRenderer* renderer = m_BillboardRenderer.Get();
    // BuildStrip needs at least two points: it reads p[n - 2] and divides by n - 1.
    if (m_CalcPoints.size() < 2) {
        if (renderer) renderer->SetEnabled(false);
        return;
    }
    if (renderer) renderer->SetEnabled(true);
    if (plaf::MeshFilter* filter = m_BillboardMesh.Get(); filter && filter->mesh) BuildStrip(*filter->mesh);
}

void UIBillboardChain::BuildStrip(plaf::Mesh& mesh) const {
    const std::vector<plaf::Vector3>& p = m_CalcPoints;
    int n = static_cast<int>(p.size());
    mesh.Clear();
    for (int i = 0; i < n; ++i) {
        // The last point has no successor and reuses the direction of the final segment.
        plaf::Vector3 d = i + 1 < n ? Direction(p[i], p[i + 1]) : Direction(p[n - 2], p[n - 1]);
        // For a width of 2 and a strip running along +x, side is (0, -1, 0), so the two vertices
        // lie one unit below and above the point.
        plaf::Vector3 side = Cross(d, {0, 0, 1}) * (m_BillboardWidth * 0.5f);
        // Runs from 0 at the oldest point to 1 at the newest and serves as both u and alpha, so
        // the tail is transparent: five points get 0, 0.25, 0.5, 0.75 and 1.
        float f = static_cast<float>(i) / static_cast<float>(n - 1);
        mesh.vertices.push_back(p[i] + side);
        mesh.vertices.push_back(p[i] - side);
        mesh.uv.push_back({f, 0});
        mesh.uv.push_back({f, 1});
        mesh.colors.push_back({1, 1, 1, f});
        mesh.colors.push_back({1, 1, 1, f});
        if (i > 0) {
            // Two triangles join this vertex pair to the previous one; for i = 1 they are 0, 1, 2
            // and 2, 1, 3.
            int a = 2 * i;
            for (int v : {a - 2, a - 1, a, a, a - 1, a + 1}) mesh.triangles.push_back(v);
        }
    }
    mesh.RecalculateNormals();
    mesh.RecalculateBounds();
}

void UIBillboardChain::UpdateInterpolatePoints() {
    m_CalcPoints.clear();
    m_spline.reset();
    if (m_Points.size() <= 1) return;
    if (!m_bUseSpline) {
        for (const _stPoint& pt : m_Points) m_CalcPoints.push_back(pt.point);
        m_interpolateCount = static_cast<int>(m_CalcPoints.size());
        return;
    }
    size_t count = m_Points.size();
    // The first and last points are always kept, so kept has at least two entries; an inner point
    // stays only if it lies far enough from its direct predecessor in m_Points.
    std::vector<plaf::Vector3> kept{m_Points.front().point};
    for (size_t k = 1; k + 1 < count; ++k)
        if ((m_Points[k].point - m_Points[k - 1].point).Magnitude() >= m_minPointDistance) kept.push_back(m_Points[k].point);
    kept.push_back(m_Points.back().point);
    float length = 0;
    for (size_t k = 1; k < kept.size(); ++k) length += (kept[k] - kept[k - 1]).Magnitude();
    // A length of 95 at a distance of 10 gives 9 samples. The minimum of 2 keeps the division by
    // m_interpolateCount - 1 below valid.
    m_interpolateCount = std::max(m_interpolateDist > 0 ? static_cast<int>(length / m_interpolateDist) : 2, 2);
    std::vector<plaf::Vector3> controls;
    // One extra control is mirrored beyond each end, giving the end points a neighbour on both
    // sides: kept x values 0 and 10 become -10, 0, 10, 20.
    controls.push_back(kept[0] - (kept[1] - kept[0]));
    controls.insert(controls.end(), kept.begin(), kept.end());
    size_t last = kept.size() - 1;
    controls.push_back(kept[last] + (kept[last] - kept[last - 1]));
    m_spline.emplace(controls);
    // The parameter covers 0 to 1 with both ends included; five samples fall at 0, 0.25, 0.5, 0.75
    // and 1.
    for (int j = 0; j < m_interpolateCount; ++j)
        m_CalcPoints.push_back(m_spline->Interp(static_cast<float>(j) / static_cast<float>(m_interpolateCount - 1)));
}

} // namespace CodeShare
