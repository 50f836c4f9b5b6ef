/*
 * Clips effect renderers to the UI panel above them by switching their materials to the " UIClip"
 * variants of their shaders and feeding those the clip region. The switch happens once, at the
 * first render under a clipping panel, while the region is written again at each render and so
 * follows the panel. The map mMats keeps the former shaders, which come back when the component is
 * disabled.
 */
#include "ui/UISfxClip.h"

#include <cmath>

#include "platform/GameObject.h"
#include "platform/Renderer.h"
#include "platform/Shader.h"
#include "platform/ui/Panel.h"
#include "platform/ui/UiTools.h"
#include "resources/SetRenderQueue.h"

namespace {
constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;

template <class T> T* InParents(plaf::GameObject* go) {
    for (; go; go = go->Parent())
        if (T* t = go->GetComponent<T>()) return t;
    return nullptr;
}
} // namespace

void UISfxClip::OnRenderObject() { ResetSfxClip(); }

void UISfxClip::OnDisabled() { RevertShader(); }

void UISfxClip::ResetSfxClip() {
    // The search runs once, even if it finds nothing, so a later change of parent goes unnoticed.
    if (!mPanelLooked) {
        mPanelLooked = true;
        m_Panel = InParents<plaf::Panel>(GetGameObject());
    }
    plaf::Panel* panel = m_Panel.Get();
    if (!panel) return;
    if (panel->hasClipping()) {
        if (!mMats) {
            // Created before the swap, so ReplaceShader is not repeated each frame when no
            // material has a clip variant.
            mMats.emplace();
            ReplaceShader();
        }
        SetClipping(0, panel->drawCallClipRange(), panel->clipSoftness, 0);
    } else {
        SetClipping(0, panel->drawCallClipRange(), {0, 0}, 0);
        plaf::GameObject::Destroy(this);
    }
}

void UISfxClip::ReplaceShader() {
    for (plaf::Renderer* renderer : plaf::UiTools::ComponentsInChildren<plaf::Renderer>(*GetGameObject(), true)) {
        for (const auto& material : renderer->Materials()) {
            const std::string clipShader = material->shader + " UIClip";
            // A material without a clip variant keeps its shader and stays unclipped.
            if (!plaf::Shader::Find(clipShader)) continue;
            (*mMats)[material] = material->shader;
            material->shader = clipShader;
        }
    }
    if (auto* keeper = InParents<SetRenderQueue>(GetGameObject())) keeper->RefreshRenderQueue();
}

void UISfxClip::SetClipping(int index, const plaf::Vector4& cr, const plaf::Vector2& soft, float angle) {
    // A clip region without a width or height has no range to give.
    if (!mMats || mMats->empty() || index != 0 || cr.z == 0 || cr.w == 0) return;
    plaf::Vector2 sharpness{1000, 1000};
    // A wider soft edge gives a lower sharpness: cr.z of 400 with softness 20 gives 20, while zero
    // softness keeps 1000.
    if (soft.x > 0) sharpness.x = cr.z / soft.x;
    if (soft.y > 0) sharpness.y = cr.w / soft.y;
    const float a = -angle * kDegToRad;
    const plaf::Matrix4x4 worldToLocal = m_Panel ? m_Panel->worldToLocal() : plaf::Matrix4x4{};
    for (auto& [material, shader] : *mMats) {
        // Offset and scale that map cr.x to 0 and cr.x + cr.z to 1: for 100 and 200 they are -0.5
        // and 0.005, so 300 becomes 1.
        material->SetVector(ClipRange[index], {-cr.x / cr.z, -cr.y / cr.w, 1 / cr.z, 1 / cr.w});
        material->SetVector(ClipArgs[index], {sharpness.x, sharpness.y, std::sin(a), std::cos(a)});
        material->SetMatrix("_WorldToLocal", worldToLocal);
    }
}

void UISfxClip::RevertShader() {
    if (!mMats || mMats->empty()) return;
    for (auto& [material, shader] : *mMats) material->shader = shader;
    // With the map gone, the next clipped render swaps the shaders again.
    mMats.reset();
}
