/*
 * Registers itself as the current manager on creation, takes the second light from its first child
 * when enabled, and finds its own light on the first frame. Later shadow changes work on that own
 * light.
 */
#include "scene/streaming/SceneLightManager.h"

#include "app/GameStartHooks.h"
#include "platform/GameObject.h"
#include "platform/HookSlot.h"
#include "scene/streaming/SceneStreamingHooks.h"

namespace {
SceneLightManager* gSceneLightManager = nullptr;
}

SceneLightManager* SceneLightManager::Instance() { return gSceneLightManager; }

void SceneLightManager::OnCreated() { gSceneLightManager = this; }

// The child is looked at once the object's tree is in place (a template's children come
// after its components).
void SceneLightManager::OnEnabled() {
    // The child is taken only on the first enabling; later ones leave the second light and the
    // child's active state alone.
    if (mChildTaken) return;
    mChildTaken = true;
    plaf::GameObject* child = GetGameObject()->Child(0);
    if (!child) return;
    m_SecondLight = child->GetComponent<plaf::Light>();
    child->SetActive(false);
}

void SceneLightManager::OnFirstFrame() {
    // The light is taken before the hook runs, because SetShadowLightMode does nothing until it is
    // known.
    OwnLight();
    RunHook(GameStartHooks::Get().GameSettingSet);
}

void SceneLightManager::OnDestroyed() {
    if (gSceneLightManager == this) gSceneLightManager = nullptr;
}

plaf::Light* SceneLightManager::OwnLight() {
    if (!m_Light) m_Light = GetGameObject()->GetComponent<plaf::Light>();
    return m_Light.Get();
}

bool SceneLightManager::IsCastShadow() {
    plaf::Light* light = OwnLight();
    return light && light->shadows != plaf::LightShadows::None;
}

void SceneLightManager::SetShadowLightMode(plaf::LightShadows mode) {
    plaf::Light* light = m_Light.Get();
    if (!light) return;
    // The old state must be read before the mode is written. A change from one shadow kind to
    // another leaves it equal, so the hook does not run.
    const bool before = IsCastShadow();
    light->shadows = mode;
    if (IsCastShadow() != before) RunHook(SceneStreamingHooks::Get().CheckFakeShadows);
}
