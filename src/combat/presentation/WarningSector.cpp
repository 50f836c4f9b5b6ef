/*
 * Builds a warning area as flat triangles around the origin. The outline is cut from a square of
 * half-side radius, not from a circle, and a frame rebuilds it only when the flag asks.
 */
#include "combat/presentation/WarningSector.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Mesh.h"

namespace {

float TanDegrees(float degrees) { return std::tan(degrees * std::numbers::pi_v<float> / 180.0f); }

} // namespace

void WarningSector::OnCreated() { m_filter = plaf::Ref<plaf::MeshFilter>(GetGameObject()->GetComponentInChildren<plaf::MeshFilter>(true)); }

void WarningSector::OnFrame() {
    if (!update) return;
    update = false;
    SetSector(radius, angle);
}

void WarningSector::SetSector(float r, float a) {
    a = std::clamp(a, 0.0f, 360.0f);
    const plaf::Vector3 o{0, 0, 0};
    std::vector<plaf::Vector3> v;
    if (a <= 45) {
        const float t = TanDegrees(a);
        v = {o, {-t * r, 0, r}, {0, 0, r}, o, {0, 0, r}, {t * r, 0, r}};
    } else if (a <= 135) {
        // Here the edges meet the square's sides. For r = 2 and a = 90, t is 0 and they end at z =
        // 0; at 135, t is -1 and they reach the rear corners.
        const float t = TanDegrees(90 - a);
        v = {o, {-r, 0, r}, {r, 0, r}, o, {-r, 0, t * r}, {-r, 0, r}, o, {r, 0, r}, {r, 0, t * r}};
    } else {
        const float t = TanDegrees(180 - a);
        v = {o, {-r, 0, r}, {r, 0, r},  o, {-r, 0, -r},     {-r, 0, r},  o, {r, 0, r},
             {r, 0, -r}, o, {-t * r, 0, -r}, {-r, 0, -r}, o, {r, 0, -r}, {t * r, 0, -r}};
    }
    auto mesh = std::make_shared<plaf::Mesh>("WarningSector");
    mesh->vertices = v;
    // Corners are repeated per triangle, so the indices simply count up and v must hold whole
    // triangles.
    for (size_t i = 0; i < v.size(); ++i) mesh->triangles.push_back(static_cast<int>(i));
    // Maps -r..r to 0..1: with r = 4, x = -4 gives 0 and x = 4 gives 1.
    for (const plaf::Vector3& p : v) {
        // A radius of 0 maps every vertex onto the centre of the texture.
        mesh->uv.push_back(r != 0 ? plaf::Vector2{(p.x + r) / r * 0.5f, (p.z + r) / r * 0.5f} : plaf::Vector2{0.5f, 0.5f});
    }
    if (plaf::MeshFilter* filter = m_filter.Get()) filter->mesh = std::move(mesh);
}

void SpellAnimDispatcher::OnEvent() { GetGameObject()->SetActive(false); }
