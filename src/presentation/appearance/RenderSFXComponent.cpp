/*
 * Drives shader effects on the materials found below the unit's object. ConfigComponent must come
 * first, since without a controller no effect starts and no material is found. The dissolve and
 * the rim are coroutines that advance once per frame, and both clear m_isRevertMaterial so that a
 * later RevertMaterial does its work. Materials touched by the dissolve are remembered in
 * baseMaterials, because their values have to be reset when the unit is unloaded or destroyed.
 */
#include "presentation/appearance/RenderSFXComponent.h"

#include <algorithm>
#include <cmath>

#include "app/AppGame.h"
#include "platform/GameObject.h"
#include "platform/Mesh.h"
#include "platform/Renderer.h"
#include "platform/SkinnedMeshRenderer.h"
#include "platform/Time.h"
#include "world/MoveableController.h"

namespace presentation {

namespace render_sfx_detail {

constexpr const char* kNoiseTexture = "BuiltIn/Texture/PerlinNoise";
constexpr float kDissolveDelay = 1.0f;
constexpr float kRimPower = 16.0f;
constexpr float kRimChannel = 255.0f;

// The frame step the effects run by: the root's, else the engine's.
float FrameStep() {
    const AppGame* app = AppGame::Instance();
    return app ? app->RealDeltaTime(false) : plaf::Time::DeltaTime();
}

} // namespace render_sfx_detail

// The controller's object is going too: only the dissolve's own materials are reset.
RenderSFXComponent::~RenderSFXComponent() {
    for (const auto& material : baseMaterials) {
        material->SetFloat("_toggleNoise", 0);
        material->SetFloat("_Dissolve", 0);
    }
}

void RenderSFXComponent::ConfigComponent(MoveableController& controller) { m_UnitController = &controller; }

// Collected anew at each call, inactive renderers included, so the result follows the model as it
// is now. Empty material slots are left out.
std::vector<std::shared_ptr<plaf::Material>> RenderSFXComponent::UnitMaterials() const {
    std::vector<std::shared_ptr<plaf::Material>> materials;
    plaf::GameObject* root = m_UnitController ? m_UnitController->GetGameObject() : nullptr;
    if (!root) return materials;
    for (plaf::Renderer* renderer : root->GetComponentsInChildren<plaf::Renderer>(true))
        for (const auto& material : renderer->Materials())
            if (material) materials.push_back(material);
    return materials;
}

void RenderSFXComponent::DissolveFade(float time) {
    if (m_UnitController) m_UnitController->StartTask(DissolveGameObject(time));
}

plaf::Task RenderSFXComponent::DissolveGameObject(float time) {
    co_await plaf::WaitSeconds(render_sfx_detail::kDissolveDelay);
    // Set after the delay, so a RevertMaterial during the wait does not use up the flag.
    m_isRevertMaterial = false;
    for (const auto& material : UnitMaterials()) {
        material->SetFloat("_toggleNoise", 1);
        material->SetTexture("_NoiseTex", render_sfx_detail::kNoiseTexture);
        // Kept beyond the task so that UnLoadAssetBundle and the destructor can undo the noise and
        // dissolve values.
        baseMaterials.push_back(material);
    }
    float clock = 0;
    const float total = time;
    while (true) {
        const float step = render_sfx_detail::FrameStep();
        clock += step;
        // With a time of 2 and steps of 0.5 the values are 0.25, 0.5, 0.75 and 1, and the task
        // ends at the fourth. The cap holds the value at 1 when the last step overshoots.
        for (const auto& material : baseMaterials) material->SetFloat("_Dissolve", std::min(clock / total, 1.0f));
        time -= step;
        if (time <= 0) co_return;
        co_await plaf::EndOfFrame{};
    }
}

void RenderSFXComponent::OutlineRed(float time) {
    if (m_UnitController) m_UnitController->StartTask(OutlineRedGameObject(time));
}

plaf::Task RenderSFXComponent::OutlineRedGameObject(float time) {
    m_isRevertMaterial = false;
    // One snapshot serves the whole fade, so the materials that were lit are also the ones set
    // back to 0, even if the model changes meanwhile.
    const std::vector<std::shared_ptr<plaf::Material>> materials = UnitMaterials();
    const float channel = render_sfx_detail::kRimChannel;
    for (const auto& material : materials) {
        // The base, dead and rim keywords select alternative shadings, so the others go off before
        // the rim goes on. The fade's end leaves the rim keyword on; RevertMaterial brings the
        // base shading back.
        material->DisableKeyword("ECM_BASE");
        material->DisableKeyword("ECM_DEAD");
        material->EnableKeyword("ECM_RIM");
        material->SetVector("_RimLightColor", {channel, channel, channel, channel});
        material->SetFloat("_RimPower", render_sfx_detail::kRimPower);
    }
    const float total = time;
    while (true) {
        // The explicit 0 is needed because the last drawn value is usually above it: a time of
        // 0.25 with steps of 0.1 gives 1, 0.6 and 0.2, then drops below 0. Written as a negation
        // so that a NaN also ends the loop.
        if (!(time >= 0)) {  // below 0, or not a number
            for (const auto& material : materials) material->SetFloat("_RimIntensity", 0);
            co_return;
        }
        for (const auto& material : materials) material->SetFloat("_RimIntensity", std::min(time / total, 1.0f));
        time -= render_sfx_detail::FrameStep();
        co_await plaf::EndOfFrame{};
    }
}

void RenderSFXComponent::RevertMaterial() {
    // Repeated calls cost nothing until an effect clears the flag again.
    if (m_isRevertMaterial) return;
    m_isRevertMaterial = true;
    for (const auto& material : UnitMaterials()) {
        material->DisableKeyword("ECM_RIM");
        material->DisableKeyword("ECM_DEAD");
        material->EnableKeyword("ECM_BASE");
    }
}

void RenderSFXComponent::UnLoadAssetBundle() {
    for (const auto& material : baseMaterials) {
        material->SetFloat("_toggleNoise", 0);
        material->SetFloat("_Dissolve", 0);
    }
    // Separate from the loop above, because a rim flash changes keywords without adding to
    // baseMaterials.
    RevertMaterial();
}

void RenderSFXComponent::EnableShadow(plaf::GameObject& object, bool isEnable) {
    for (plaf::SkinnedMeshRenderer* renderer : object.GetComponentsInChildren<plaf::SkinnedMeshRenderer>(true))
        renderer->receiveShadows = isEnable;
    for (plaf::MeshRenderer* renderer : object.GetComponentsInChildren<plaf::MeshRenderer>(true))
        renderer->receiveShadows = isEnable;
}

} // namespace presentation
