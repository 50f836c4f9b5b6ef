#include "ui/widgets/ModelViewSupport.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "platform/Renderer.h"
#include "platform/ui/UiTools.h"
#include "platform/ui/Widget.h"
#include "ui/ports/PresentationPort.h"
#include "ui/widgets/PanelWithMouse.h"

namespace ModelViews {

UiRenderQueue* FindOrAddRenderQueue(plaf::GameObject& view, plaf::Widget* target) {
    if (auto* keeper = view.GetComponent<UiRenderQueue>()) return keeper;
    return AskHook(PresentationPort::Get().AddSetRenderQueue, static_cast<UiRenderQueue*>(nullptr), view,
                   static_cast<int32_t>(UiRenderQueue::MESHES_AND_PARTICLES), target);
}

void RefreshRenderQueue(UiRenderQueue* keeper) {
    if (!keeper) return;
    keeper->RefreahLayer();
    keeper->RefreshRenderQueue();
}

void SetPicMode(plaf::GameObject& model, bool on) {
    for (plaf::Renderer* renderer : plaf::UiTools::ComponentsInChildren<plaf::Renderer>(model, false)) {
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
    return side < 1 ? fallback : side;
}

PanelWithMouse* EnsureRotator(plaf::GameObject& view, plaf::Ref<PanelWithMouse>& rotator) {
    if (!rotator) rotator = view.AddComponent<PanelWithMouse>();
    return rotator.Get();
}

} // namespace ModelViews
