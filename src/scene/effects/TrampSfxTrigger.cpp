/*
 * A footfall message creates an object whose loader brings in the effect, and mPlaced remembers it
 * with its creation time. OnFrame goes through that list, destroys objects that are finished and
 * drops their entries. An object counts as loaded once it has a child.
 */
#include "scene/effects/TrampSfxTrigger.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/Renderer.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "scene/cutscene/CutSceneLoaders.h"

namespace {
// Whether the effect under `object` still plays: some particle system of it plays.
bool EffectPlays(const plaf::GameObject& object) {
    for (plaf::ParticleSystem* particles : object.GetComponentsInChildren<plaf::ParticleSystem>())
        if (particles->IsPlaying()) return true;
    // An effect without particle systems counts as ended.
    return false;
}
} // namespace

void TrampSfxTrigger::OnMessage(std::string_view name, const std::any& argument) {
    if (name != "OnTramp") return;
    // The pointer form of any_cast gives null for an argument of another type instead of throwing,
    // and the step then counts as not left.
    const bool* left = std::any_cast<bool>(&argument);
    OnTramp(left && *left);
}

void TrampSfxTrigger::OnTramp(bool /*left*/) {
    plaf::GameObject* effect = plaf::GameObject::Create("TrampSfx");
    effect->SetActive(false);  // the loader's path is set before its load starts
    effect->GetTransform().SetPosition(GetTransform().Position());
    effect->GetTransform().SetRotation(GetTransform().Rotation());
    effect->SetParent(m_ParentObj.Get(), true);
    if (auto* loader = effect->AddComponent<CutSceneResourceLoader>()) loader->m_RelativePath = m_RelativePath;
    effect->SetActive(true);
    mPlaced.push_back({effect, plaf::Time::Now()});
}

size_t TrampSfxTrigger::LiveEffects() const {
    // Objects destroyed elsewhere keep their entry until the next OnFrame, so the list size could
    // be too high.
    return std::count_if(mPlaced.begin(), mPlaced.end(), [](const Placed& p) { return p.object.Get() != nullptr; });
}

void TrampSfxTrigger::OnFrame() {
    const double now = plaf::Time::Now();
    std::erase_if(mPlaced, [&](const Placed& p) {
        plaf::GameObject* object = p.object.Get();
        if (!object) return true;
        const bool loaded = object->ChildCount() > 0;
        // An object created at 10.0 that still has no child goes at the first frame from 13.0 on;
        // a loaded one may stay longer while its particles play.
        if ((loaded && !EffectPlays(*object)) || (!loaded && now - p.createdAt >= kNoEffectLife)) {
            plaf::GameObject::Destroy(object);
            return true;
        }
        return false;
    });
}
