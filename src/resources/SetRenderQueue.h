// Keeps the particle systems and meshes below its object drawn in step with a UI widget, so
// that effects and models show in front of or behind window elements: their materials get the
// widget's render queue plus or minus `m_layerNum` ("HDCaster" shaders 500 later), again each
// time the widget's panel rebuilds its draw calls. On destruction the materials get their
// shaders' queues back. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/Component.h"
#include "platform/ObjectRef.h"
#include "platform/Renderer.h"

namespace plaf {
class MeshFilter;
class Panel;
class SkinnedMeshRenderer;
class Widget;
}

class SetRenderQueue : public plaf::Component {
public:
    enum RenderOrder : int32_t { FRONT = 0, BACK = 1 };
    // Tested as bits: bit 0 particles, bit 1 meshes; ALL_RENDERERS sets both and more.
    enum RenderType : int32_t { PARTICLES = 1, MESHES = 2, MESHES_AND_PARTICLES = 3, ALL_RENDERERS = -1 };

    // Registers the component class and its fields for templates.
    static void RegisterClass();

    plaf::Ref<plaf::Widget> m_target;
    RenderOrder m_order = FRONT;
    RenderType m_type = PARTICLES;
    int32_t m_layerNum = 1;
    // Particle materials change on the shared material (never lowered) instead of a copy.
    bool m_IsSharedMaterial = false;
    // Particle systems take the hierarchy's scale while following the widget.
    bool m_bResetScaleMode = false;
    // Read by the UI effect loader: its effect is clipped by its panel.
    bool m_bPanelClip = false;
    // Run after every change of queue.
    std::function<void()> ResetUIRenderQueue;

    std::vector<plaf::Ref<plaf::ParticleSystem>> ps;
    std::vector<plaf::ParticleSystem::ScalingMode> psMode;  // one per entry of ps, as found
    std::vector<plaf::Ref<plaf::Renderer>> m_allRenderers;
    std::vector<plaf::Ref<plaf::MeshFilter>> meshes;
    std::vector<plaf::Ref<plaf::SkinnedMeshRenderer>> skinMeshes;
    int32_t _lastQueue = 0;  // 0 forces the next application
    bool m_bIsStarted = false;
    bool m_bReset = false;

    plaf::Widget* Target() const { return m_target.Get(); }
    // Also forces the next application.
    void Target(plaf::Widget* target);

    // A full reset in the next frame.
    void Refresh() { m_bReset = true; }
    // RefreahLayer, then RefreshRenderQueue.
    void Reset();
    // Collects again: the particle systems (with their scaling modes), mesh filters and
    // skinned meshes of the subtree, inactive ones included, and the renderers of its
    // active part.
    void RefreahLayer();
    // Applies the queue again now.
    void RefreshRenderQueue();
    // Applies the widget's queue when it changed.
    void UpdateDrawCall();
    // Gives the materials their shaders' queues back (and the particle systems their scaling
    // modes); UI clips on the mesh objects go.
    void ResetRenderQueue();

protected:
    // With a complete target already, the panel's notification is not subscribed.
    void OnCreated() override;
    void OnFirstFrame() override;
    // Subscribes to the target's panel once it has one, and runs a reset that is due.
    void OnFrame() override;
    void OnDestroyed() override;

private:
    // The panel subscribed to, and the subscription.
    plaf::Ref<plaf::Panel> mPanel;
    uint64_t mPanelListener = 0;
};
