/*
 * One alpha value, m_tmpa, drives the whole group of walls. The trigger callbacks only set the
 * direction and start the fade; OnFrame then moves the alpha, writes it into the materials and
 * does the closing step once an end is reached. OnFirstFrame looks up the two shaders that
 * SetWallShader later assigns by name.
 */
#include "scene/effects/HideWall.h"

#include <algorithm>

#include "platform/BundleAssets.h"
#include "platform/GameObject.h"
#include "platform/Renderer.h"
#include "platform/Shader.h"
#include "scene/posteffect/RealFrameDelta.h"

namespace {
constexpr const char* kPlayerTag = "Player";
constexpr const char* kColor = "_Color";
} // namespace

void HideWall::OnFirstFrame() {
    m_tmpa = 1;
    shader1 = plaf::Shader::Find("Diffuse");
    shader2 = plaf::Shader::Find("Transparent/Diffuse");
}

void HideWall::SetWallShader(const plaf::Shader* shader) {
    for (const auto& ref : m_WallsToHide) {
        plaf::GameObject* wall = ref.Get();
        plaf::Renderer* renderer = wall ? wall->GetComponent<plaf::Renderer>() : nullptr;
        if (!renderer) continue;
        const size_t count = renderer->SharedMaterials().size();
        const auto& own = renderer->Materials();
        for (size_t j = 0; j < count && j < own.size(); ++j)
            if (own[j]) own[j]->shader = shader ? shader->Name() : std::string();
    }
}

void HideWall::SetWallsActive(bool active) {
    for (const auto& ref : m_WallsToHide)
        if (plaf::GameObject* wall = ref.Get()) wall->SetActive(active);
}

void HideWall::OnTriggerEnter(const plaf::TriggerContact& contact) {
    if (contact.Tag() != kPlayerTag) return;
    m_FadeInOut = true;
    m_Fading = true;
    SetWallShader(shader2);
}

void HideWall::OnTriggerExit(const plaf::TriggerContact& contact) {
    if (contact.Tag() != kPlayerTag) return;
    m_FadeInOut = false;
    m_Fading = true;
    // The end of a fade-out deactivates the walls, so they must be active again for the fade-in to
    // be seen.
    SetWallsActive(true);
}

void HideWall::OnFrame() {
    if (!m_Fading) return;
    const float dt = RealFrameDelta();
    // The clamps make the end values exact for the tests below. An early exit can snap: at alpha
    // 0.9 the fade-in gives min(0.7, 0.9 + step) = 0.7 and ends in that same frame.
    m_tmpa = m_FadeInOut ? std::max(0.0f, m_tmpa - dt * m_Speed) : std::min(kFadeInAlpha, m_tmpa + dt * m_Speed);
    for (const auto& ref : m_WallsToHide) {
        plaf::GameObject* wall = ref.Get();
        plaf::Renderer* renderer = wall ? wall->GetComponent<plaf::Renderer>() : nullptr;
        if (!renderer) continue;
        const auto& shared = renderer->SharedMaterials();
        const auto& own = renderer->Materials();
        for (size_t j = 0; j < shared.size() && j < own.size(); ++j) {
            if (!shared[j] || !own[j]) continue;
            // RGB is taken from the shared material each frame and only the alpha is replaced
            // before the result goes to the renderer's own material.
            m_tmpColor = shared[j]->GetVector(kColor);
            m_tmpColor.w = m_tmpa;
            own[j]->SetVector(kColor, m_tmpColor);
        }
    }
    if (m_FadeInOut && m_tmpa <= 0) {
        m_Fading = false;
        SetWallsActive(false);
    } else if (!m_FadeInOut && m_tmpa >= kFadeInAlpha) {
        m_Fading = false;
        SetWallShader(shader1);
    }
}
