/*
 * Rewrites the alpha of the material's tint every frame from three factors: the starting alpha, a
 * distance fade and a slow sine. The material, alpha and bound are taken once before the first
 * frame, and without a material the frame update does nothing.
 */
#include "presentation/effects/GlowBlink.h"

#include <algorithm>
#include <cmath>

#include "platform/Bounds.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Mesh.h"
#include "platform/Time.h"
#include "platform/Transform.h"

namespace glow_blink {

constexpr const char* kTintColor = "_TintColor";
// Beyond its bound the glow fades out over this many units.
constexpr float kFadeDistance = 20;
constexpr float kBreath = 0.2f;

} // namespace glow_blink

void GlowBlink::OnFirstFrame() {
    auto* renderer = GetGameObject()->GetComponent<plaf::MeshRenderer>();
    if (!renderer) return;
    m_glowMat = renderer->GetMaterial();
    // Kept as the fixed base, because OnFrame overwrites the alpha; scaling the current value
    // instead would compound from frame to frame.
    if (m_glowMat) m_initAlpha = m_glowMat->GetVector(glow_blink::kTintColor).w;
    m_RenderBound = plaf::RendererWorldBounds(*renderer);
    const plaf::Vector3 extents = m_RenderBound.Size() * 0.5f;
    m_boundMax = std::max(extents.x, extents.y);
}

void GlowBlink::OnFrame() {
    plaf::Camera* camera = plaf::Camera::Main();
    if (!m_glowMat || !camera) return;
    const plaf::Vector3 a = camera->GetTransform().Position();
    const plaf::Vector3 b = GetTransform().Position();
    const float d = std::sqrt((a.x - b.x) * (a.x - b.x) + (a.z - b.z) * (a.z - b.z));
    // With a bound of 5 the fade is 1 up to distance 5, 0.5 at 15 and 0 beyond 25.
    float fade = 1;
    if (d > m_boundMax + glow_blink::kFadeDistance) fade = 0;
    else if (d > m_boundMax) fade = 1 - (d - m_boundMax) / glow_blink::kFadeDistance;
    plaf::Vector4 tint = m_glowMat->GetVector(glow_blink::kTintColor);
    // Swings between 0.8 and 1.2, so a starting alpha above about 0.83 can briefly exceed 1.
    const float breath = 1 + glow_blink::kBreath * std::sin(m_breathScale * static_cast<float>(plaf::Time::RealtimeSinceStartup()));
    tint.w = m_initAlpha * fade * breath;
    m_glowMat->SetVector(glow_blink::kTintColor, tint);
}
