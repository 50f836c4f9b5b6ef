/*
 * Gives the companion controllers shared helpers for shadows and visibility. A controller can
 * collect a model's renderers once with RenderersOf and pass that list to SetShadowMatrix whenever
 * the model has moved.
 */
#include "world/CompanionControllerSupport.h"

#include "app/AppWorldHooks.h"
#include "platform/GameObject.h"
#include "platform/HookSlot.h"
#include "platform/Renderer.h"
#include "platform/Transform.h"
#include "resources/SceneWalk.h"
#include "world/ControllerHooks.h"
#include "world/LocatableController.h"

namespace companion {

bool IsLocalPlayerGuid(ObjGUID guid) {
    return AppWorldHooks::IsLocalPlayer(guid);
}

std::vector<plaf::Ref<plaf::Renderer>> RenderersOf(plaf::GameObject* model) {
    std::vector<plaf::Ref<plaf::Renderer>> renderers;
    if (!model) return renderers;
    for (plaf::Renderer* renderer : scenewalk::ComponentsInChildren<plaf::Renderer>(*model, true))
        renderers.emplace_back(renderer);
    return renderers;
}

void SetShadowMatrix(const std::vector<plaf::Ref<plaf::Renderer>>& renderers, plaf::GameObject* model) {
    if (!model) return;
    const plaf::Transform& t = model->GetTransform();
    // Both matrices are taken once, from the model rather than from each renderer, so all its
    // parts share one ground space.
    plaf::Matrix4x4 toLocal = t.WorldToLocalMatrix();
    plaf::Matrix4x4 toWorld = t.LocalToWorldMatrix();
    plaf::MaterialPropertyBlock block;
    for (const plaf::Ref<plaf::Renderer>& ref : renderers) {
        plaf::Renderer* renderer = ref.Get();
        // The list can outlive its renderers; a destroyed one is skipped.
        if (!renderer) continue;
        // Reading the current block first keeps the renderer's other properties, since setting a
        // block replaces the whole of it.
        renderer->GetPropertyBlock(block);
        block.SetMatrix("_World2Ground", toLocal);
        block.SetMatrix("_Ground2World", toWorld);
        renderer->SetPropertyBlock(block);
    }
}

void ResetIsVisible(LocatableController& controller, bool hideOthers, ObjGUID master) {
    // With hideOthers off every companion is shown; with it on, only one whose master is the local
    // player.
    bool visible = !hideOthers || IsLocalPlayerGuid(master);
    controller.VisibleByPlayer(visible);
    if (visible)
        RunHook(ControllerHooks::Get().ShowUnitIconByOp, controller);
    else
        RunHook(ControllerHooks::Get().RemoveUnitIcon, controller);
}

} // namespace companion
