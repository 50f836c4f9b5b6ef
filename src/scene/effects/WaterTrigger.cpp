/*
 * Measures the water surface once in Awake, then passes it to the EnterWater hook when a collider
 * tagged as the player enters; LeaveWater gets the parent object alone. Contacts without a parent
 * object are ignored, because the hooks take that object by reference.
 */
#include "scene/effects/WaterTrigger.h"

#include "platform/Bounds.h"
#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "platform/Mesh.h"
#include "scene/effects/SceneTriggerHooks.h"

namespace {
constexpr const char* kWaterTriggerPlayerTag = "Player";
} // namespace

void WaterTrigger::Awake() {
    if (const auto* renderer = GetGameObject()->GetComponent<plaf::MeshRenderer>()) {
        const plaf::UiBounds bounds = plaf::RendererWorldBounds(*renderer);
        // Without a renderer or valid bounds the height stays at its initial infinity.
        if (bounds.valid) m_WaterHeight = bounds.Center().y;
    }
    GetGameObject()->SetLayer(plaf::LayerMask::NameToLayer("WaterLayer"));
}

void WaterTrigger::OnTriggerEnter(const plaf::TriggerContact& contact) {
    plaf::GameObject* parent = contact.Parent();
    if (contact.Tag() == kWaterTriggerPlayerTag && parent) RunHook(SceneTriggerHooks::Get().EnterWater, *parent, m_WaterHeight);
}

void WaterTrigger::OnTriggerExit(const plaf::TriggerContact& contact) {
    plaf::GameObject* parent = contact.Parent();
    if (contact.Tag() == kWaterTriggerPlayerTag && parent) RunHook(SceneTriggerHooks::Get().LeaveWater, *parent);
}
