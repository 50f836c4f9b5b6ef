/*
 * Stateless helpers for windows that show a 3D model: the caller passes in the view, model or
 * widget, and whatever must persist lives in components on the view object. The keeper and the
 * rotator are created on first need and reused by later calls.
 */
#include "ui/widgets/ModelViewSupport.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "platform/Renderer.h"
#include "platform/ui/UiTools.h"
#include "platform/ui/Widget.h"
#include "resources/SetRenderQueue.h"
#include "ui/widgets/PanelWithMouse.h"

namespace ModelViews {

SetRenderQueue* FindOrAddRenderQueue(plaf::GameObject& view, plaf::Widget* target) {
    // A keeper already present is returned as it is; its type and target are not changed.
    if (auto* keeper = view.GetComponent<SetRenderQueue>()) return keeper;
    auto* keeper = view.AddComponent<SetRenderQueue>();
    if (!keeper) return nullptr;
    keeper->m_type = SetRenderQueue::MESHES_AND_PARTICLES;
    keeper->Target(target);
    return keeper;
}

void RefreshRenderQueue(SetRenderQueue* keeper) {
    if (!keeper) return;
    keeper->RefreahLayer();
    keeper->RefreshRenderQueue();
}

void SetPicMode(plaf::GameObject& model, bool on) {
    for (plaf::Renderer* renderer : plaf::UiTools::ComponentsInChildren<plaf::Renderer>(model, false)) {
        // A renderer disabled at this moment keeps its keyword state, so the mode has to be set
        // again after enabling it.
        if (!renderer->Enabled()) continue;
        for (const auto& material : renderer->Materials()) {
            if (on) material->EnableKeyword("_PICMODE_ON");
            else material->DisableKeyword("_PICMODE_ON");
        }
    }
}

void PutOnGuiLayer(plaf::GameObject& object) {
    plaf::UiTools::SetLayerRecursively(object, plaf::LayerMask::NameToLayer("GUILayer"));
}

float DisplaySize(const plaf::Widget* widget, float fallback) {
    if (!widget) return fallback;
    const float side = static_cast<float>(std::max(widget->width, widget->height));
    // A 300 by 420 widget gives 420; one not yet sized, 0 by 0, gives the fallback.
    return side < 1 ? fallback : side;
}

PanelWithMouse* EnsureRotator(plaf::GameObject& view, plaf::Ref<PanelWithMouse>& rotator) {
    if (!rotator) rotator = view.AddComponent<PanelWithMouse>();
    return rotator.Get();
}

} // namespace ModelViews
