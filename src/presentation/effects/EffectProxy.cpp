/*
 * Carries one pooled effect from start to release. Play restarts the arrived template instance and
 * may schedule a timed stop, which ends in StopPlayer; that method and DestroySelf ask the
 * EffectManager to remove the effect by its sfxId. UnLoadAssetBundle hands the instance back to
 * its bundle, and Reset readies the fields for the next effect. Scale and tint are kept in fields,
 * so they can be set before there is an instance to apply them to.
 */
#include "presentation/effects/EffectProxy.h"

#include <set>
#include <typeindex>
#include <vector>

#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "platform/LegacyAnimation.h"
#include "platform/Mesh.h"
#include "platform/Renderer.h"
#include "platform/Transform.h"
#include "presentation/effects/EffectManager.h"
#include "resources/SceneWalk.h"
#include "scene/effects/EffectBundleScript.h"
#include "world/EffectInstance.h"

namespace effect_proxy {

// Play schedules under this name; Play, NotRemoveByDurationTime and Reset cancel by it.
constexpr const char* kStopPlayer = "StopPlayer";
constexpr const char* kTintColor = "_TintColor";
// Where a parked instance waits for reuse.
const plaf::Vector3 kParkedAt{1000, 0, 0};

} // namespace effect_proxy

void EffectProxy::Play() {
    plaf::GameObject& own = *GetGameObject();
    std::vector<EffectInstance*> found = scenewalk::ComponentsInChildren<EffectInstance>(own, true);
    effectInstance = found.empty() ? nullptr : found.front();
    EffectInstance* instance = effectInstance.Get();
    if (!instance) return;  // shown as it is, and it never ends by itself
    instance->Config();
    for (const auto& ref : instance->particles) {
        if (plaf::ParticleSystem* ps = ref.Get()) {
            // The system is stopped and its time put back to 0 before playing, so a recycled
            // instance does not go on from where its last use ended.
            ps->Stop(true, true);
            ps->time = 0;
            ps->Play(true);
        }
    }
    for (const auto& ref : instance->animtions) {
        if (plaf::Animation* animation = ref.Get()) {
            // Parking can leave animations, animators and trails disabled, so each is enabled
            // again before it restarts.
            animation->SetEnabled(true);
            animation->Stop();
            animation->Play();
        }
    }
    for (const auto& ref : instance->animtors) {
        if (plaf::Animator* animator = ref.Get()) {
            animator->SetEnabled(true);
            // Replays the state the animator is in from time 0; the zero-length update applies
            // that first pose at once.
            animator->Play(animator->CurrentState(), 0, 0);
            animator->Update(0);
        }
    }
    for (const auto& ref : instance->trails) {
        if (plaf::TrailRenderer* trail = ref.Get()) {
            trail->SetEnabled(true);
            // Drops old points, so no streak is drawn from an earlier place such as the parking
            // spot at x = 1000.
            trail->Clear();
        }
    }
    if (!instance->m_bLoop && m_RemoveByDurationTime) {
        // Keeps one stop pending when Play runs again: with a duration of 2, calls at 0 and 1.5
        // end the effect at 3.5, not at 2.
        CancelInvoke(effect_proxy::kStopPlayer);
        // The timed call holds a Ref instead of a bare pointer, so it does nothing if the holder
        // is destroyed first.
        plaf::Ref<EffectProxy> self(this);
        Invoke(effect_proxy::kStopPlayer, instance->m_fDuration, [self] {
            if (EffectProxy* proxy = self.Get()) proxy->StopPlayer();
        });
    }
}

void EffectProxy::StopPlayer() {
    // The callback runs before the removal, while the effect still has its id.
    if (EffectInstance* instance = effectInstance.Get(); instance && instance->CallBack) instance->CallBack(sfxId);
    if (EffectManager* pool = EffectManager::Instance()) pool->RemoveEffect(sfxId);
}

void EffectProxy::DestroySelf() {
    if (EffectManager* pool = EffectManager::Instance()) pool->RemoveEffect(sfxId);
}

void EffectProxy::NotRemoveByDurationTime() {
    // The flag covers a Play still to come, the cancel a stop already scheduled. It holds until
    // Reset.
    m_RemoveByDurationTime = false;
    CancelInvoke(effect_proxy::kStopPlayer);
}

void EffectProxy::UnLoadAssetBundle() {
    if (sfxId != -1) {
        if (EffectManager* pool = EffectManager::Instance()) pool->RemoveEffectId(sfxId);
        sfxId = -1;
    }
    // Must come before AssetInsGameObject is cleared below, because ResetScale reaches the
    // instance through it.
    ResetScale();
    if (assetBundleRef) {
        if (plaf::GameObject* instance = AssetInsGameObject.Get()) {
            if (EffectInstance* config = effectInstance.Get(); config && !config->particles.empty()) {
                for (const auto& ref : config->particles)
                    if (plaf::ParticleSystem* ps = ref.Get()) ps->Clear();
                for (const auto& ref : config->trails) {
                    if (plaf::TrailRenderer* trail = ref.Get()) {
                        trail->Clear();
                        trail->SetEnabled(false);
                    }
                }
                for (const auto& ref : config->animtions)
                    if (plaf::Animation* animation = ref.Get()) animation->SetEnabled(false);
                for (const auto& ref : config->animtors)
                    if (plaf::Animator* animator = ref.Get()) animator->SetEnabled(false);
            }
            StopBundleScript();
            // Moved and relayered before the hand-over, since afterwards the instance belongs to
            // the bundle's pool.
            instance->GetTransform().SetPosition(effect_proxy::kParkedAt);
            scenewalk::SetLayerRecursively(*instance, plaf::LayerMask::NameToLayer("UnActiveGUILayer"));
            assetBundleRef->RemoveGameObject(instance, assetName);
        }
        // Runs even when no instance arrived or it is already destroyed.
        assetBundleRef->DelRef();
    }
    AssetInsGameObject = {};
    effectInstance = nullptr;
    assetBundleRef.reset();
}

void EffectProxy::StopBundleScript() {
    plaf::GameObject* instance = AssetInsGameObject.Get();
    if (!instance) return;
    std::set<std::type_index> stoppedFirst;
    for (plaf::Component* component : scenewalk::ComponentsInChildren<plaf::Component>(*instance, false)) {
        auto* script = dynamic_cast<EffectBundleScript*>(component);
        if (!script) continue;
        // Remembers the concrete class of such scripts: of three of one class, the first is
        // stopped and two are skipped.
        if (script->StopsFirstOfKindOnly() && !stoppedFirst.insert(typeid(*component)).second) continue;
        script->StopBundleScript();
    }
}

void EffectProxy::SetColor(const plaf::Vector4& color) {
    // Set before the comparison, so asking for the default white touches no material now but lets
    // a later RefreshColor apply it.
    m_bSetColor = true;
    if (color == m_color) return;
    m_color = color;
    RefreshColor();
}

void EffectProxy::RefreshColor() {
    if (!m_bSetColor) return;
    for (plaf::MeshRenderer* renderer : scenewalk::ComponentsInChildren<plaf::MeshRenderer>(*GetGameObject(), true))
        for (const auto& material : renderer->Materials())
            if (material && material->HasProperty(effect_proxy::kTintColor)) material->SetVector(effect_proxy::kTintColor, m_color);
}

void EffectProxy::SetScale(float scale) {
    // The new scale replaces the old one: 2 followed by 3 gives 3, not 6.
    ResetScale();
    m_Scale = scale;
    if (plaf::GameObject* instance = AssetInsGameObject.Get()) instance->GetTransform().SetLocalScale({scale, scale, scale});
}

void EffectProxy::ResetScale() {
    if (m_Scale == 1 || m_Scale <= 0) return;
    m_Scale = 1;
    if (plaf::GameObject* instance = AssetInsGameObject.Get()) instance->GetTransform().SetLocalScale({1, 1, 1});
}

void EffectProxy::SetOffsetY(float y) { GetTransform().SetLocalPosition({0, y, 0}); }

// Changes fields only: the id is not taken from the pool's map and the bundle is not released, so
// UnLoadAssetBundle belongs before it.
void EffectProxy::Reset() {
    fileName.clear();
    effectName.clear();
    sfxId = -1;
    m_RemoveByDurationTime = true;
    m_color = {1, 1, 1, 1};
    m_bSetColor = false;
    m_bLoadFinish = false;
    m_Scale = 1;
    m_WaitScale = 1;
    effectInstance = nullptr;
    // A stop scheduled for the effect it held must not end the next one.
    CancelInvoke(effect_proxy::kStopPlayer);
}
