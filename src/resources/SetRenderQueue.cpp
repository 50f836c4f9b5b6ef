#include "resources/SetRenderQueue.h"

#include <algorithm>
#include <memory>
#include <string>

#include "platform/GameObject.h"
#include "platform/Mesh.h"
#include "platform/Shader.h"
#include "platform/SkinnedMeshRenderer.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "resources/ResourceHooks.h"
#include "resources/SceneWalk.h"
#include "resources/SetRenderQueueFields.h"

namespace render_queue {

// Shaders that draw a shadow caster go this much later than their queue.
constexpr int kCasterLift = 500;

bool IsCaster(const plaf::Material& material) { return material.shader.find("HDCaster") != std::string::npos; }

// The queue of the material's shader (the geometry queue without one).
int ShaderQueue(const plaf::Material& material) {
    const plaf::Shader* shader = plaf::Shader::Find(material.shader);
    return shader ? shader->RenderQueue() : plaf::Shader::kGeometryQueue;
}

// Every shared material with a shader gets `queue`, casters later.
void SetSharedQueues(plaf::Renderer& renderer, int queue) {
    for (const std::shared_ptr<plaf::Material>& material : renderer.SharedMaterials())
        if (material && material->HasShader()) material->renderQueue = IsCaster(*material) ? queue + kCasterLift : queue;
}

// Every shared material with a shader back to its shader's queue.
void ResetSharedQueues(plaf::Renderer& renderer) {
    for (const std::shared_ptr<plaf::Material>& material : renderer.SharedMaterials())
        if (material && material->HasShader()) material->renderQueue = ShaderQueue(*material);
}

} // namespace render_queue

void SetRenderQueue::RegisterClass() { RegisterWithRenderQueueFields<SetRenderQueue>("SetRenderQueue"); }

void SetRenderQueue::Target(plaf::Widget* target) {
    m_target = target;
    _lastQueue = 0;
}

void SetRenderQueue::OnCreated() {
    plaf::Widget* target = m_target.Get();
    if (target && target->panel()) m_bIsStarted = true;
}

void SetRenderQueue::OnFirstFrame() { Reset(); }

void SetRenderQueue::OnFrame() {
    plaf::Widget* target = m_target.Get();
    plaf::Panel* panel = target ? target->panel() : nullptr;
    if (!panel) return;
    if (!m_bIsStarted) {
        plaf::Ref<SetRenderQueue> self(this);
        mPanel = panel;
        mPanelListener = panel->AddDrawCallsUpdatedListener([self] {
            if (SetRenderQueue* keeper = self.Get()) keeper->UpdateDrawCall();
        });
        m_bIsStarted = true;
    }
    if (m_bReset) {
        Reset();
        m_bReset = false;
    }
}

void SetRenderQueue::OnDestroyed() {
    if (plaf::Panel* panel = mPanel.Get()) panel->RemoveDrawCallsUpdatedListener(mPanelListener);
    mPanel = nullptr;
    ResetRenderQueue();
}

void SetRenderQueue::Reset() {
    RefreahLayer();
    RefreshRenderQueue();
}

void SetRenderQueue::RefreshRenderQueue() {
    _lastQueue = 0;
    UpdateDrawCall();
}

void SetRenderQueue::RefreahLayer() {
    plaf::GameObject& own = *GetGameObject();
    ps = scenewalk::RefsInChildren<plaf::ParticleSystem>(own, true);
    psMode.clear();
    for (const plaf::Ref<plaf::ParticleSystem>& system : ps) psMode.push_back(system->scalingMode);
    meshes = scenewalk::RefsInChildren<plaf::MeshFilter>(own, true);
    skinMeshes = scenewalk::RefsInChildren<plaf::SkinnedMeshRenderer>(own, true);
    m_allRenderers = scenewalk::RefsInChildren<plaf::Renderer>(own, false);
}

void SetRenderQueue::UpdateDrawCall() {
    plaf::Widget* target = m_target.Get();
    if (!target) return;
    plaf::Panel* panel = target->panel();
    if (!target->drawCall && !panel) return;
    int32_t queue = target->drawCall ? target->drawCall->renderQueue : panel->startingRenderQueue + target->depth;
    queue = m_order == FRONT ? queue + m_layerNum : queue - m_layerNum;
    if (queue == _lastQueue) return;
    _lastQueue = queue;

    if (m_type & PARTICLES) {
        for (const plaf::Ref<plaf::ParticleSystem>& ref : ps) {
            plaf::ParticleSystem* system = ref.Get();
            if (!system) continue;
            if (m_IsSharedMaterial) {
                if (std::shared_ptr<plaf::Material> shared = system->SharedMaterial())
                    shared->renderQueue = std::max(shared->RenderQueue(), queue);
            } else if (std::shared_ptr<plaf::Material> own = system->GetMaterial()) {
                own->renderQueue = queue;
            }
            if (m_bResetScaleMode) system->scalingMode = plaf::ParticleSystem::ScalingMode::Hierarchy;
            if (std::shared_ptr<plaf::Material> own = system->GetMaterial(); own && render_queue::IsCaster(*own))
                own->renderQueue = own->RenderQueue() + render_queue::kCasterLift;
        }
    }
    if (m_type & MESHES) {
        for (const plaf::Ref<plaf::MeshFilter>& ref : meshes) {
            plaf::MeshFilter* filter = ref.Get();
            plaf::Renderer* renderer = filter ? filter->GetGameObject()->GetComponent<plaf::Renderer>() : nullptr;
            if (renderer) render_queue::SetSharedQueues(*renderer, queue);
        }
        for (const plaf::Ref<plaf::SkinnedMeshRenderer>& ref : skinMeshes)
            if (plaf::SkinnedMeshRenderer* skin = ref.Get()) render_queue::SetSharedQueues(*skin, queue);
    }
    if (m_type == ALL_RENDERERS) {
        for (const plaf::Ref<plaf::Renderer>& ref : m_allRenderers)
            if (plaf::Renderer* renderer = ref.Get()) render_queue::SetSharedQueues(*renderer, queue);
    }
    if (ResetUIRenderQueue) ResetUIRenderQueue();
}

void SetRenderQueue::ResetRenderQueue() {
    if (m_type & PARTICLES) {
        for (size_t i = 0; i < ps.size(); ++i) {
            plaf::ParticleSystem* system = ps[i].Get();
            if (!system) continue;
            if (m_bResetScaleMode && i < psMode.size()) system->scalingMode = psMode[i];
            std::shared_ptr<plaf::Material> shared = system->SharedMaterial();
            if (!shared) continue;
            const int queue = render_queue::ShaderQueue(*shared);
            if (m_IsSharedMaterial) shared->renderQueue = queue;
            else if (std::shared_ptr<plaf::Material> own = system->GetMaterial()) own->renderQueue = queue;
        }
    }
    if (m_type & MESHES) {
        for (const plaf::Ref<plaf::MeshFilter>& ref : meshes) {
            plaf::MeshFilter* filter = ref.Get();
            if (!filter) continue;
            if (auto* clip = filter->GetGameObject()->GetComponent<UISfxClipBase>()) plaf::GameObject::DestroyImmediate(clip);
            if (auto* renderer = filter->GetGameObject()->GetComponent<plaf::Renderer>())
                render_queue::ResetSharedQueues(*renderer);
        }
        for (const plaf::Ref<plaf::SkinnedMeshRenderer>& ref : skinMeshes)
            if (plaf::SkinnedMeshRenderer* skin = ref.Get()) render_queue::ResetSharedQueues(*skin);
    }
}
