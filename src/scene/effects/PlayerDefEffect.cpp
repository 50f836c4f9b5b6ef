/*
 * Play subscribes to the event bus with this component as the key, and Stop removes what is
 * registered under that key. In between, OnEvent picks out damage events, asks one hook whether
 * and where the target was hit, and has another hook play the effect.
 */
#include "scene/effects/PlayerDefEffect.h"

#include "app/MPEventManager.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "scene/effects/EffectScriptHooks.h"

namespace {
// Below this distance attacker and defender stand on one spot: no direction.
constexpr float kSameSpot = 1e-4f;
}

void PlayerDefEffect::Play(plaf::GameObject* target) {
    m_tgt = target;
    MPEventManager* bus = MPEventManager::Instance();
    if (!target || !bus) return;
    bus->AddEventHandlerOfObj(this, [this](const MPEventArgs& args) { OnEvent(args); });
}

void PlayerDefEffect::Stop() {
    // The handler captures this, so it must be off the bus before the component goes away.
    if (MPEventManager* bus = MPEventManager::Instance()) bus->RemoveAllMPEventHandlerOfObj(this);
    m_tgt = nullptr;
}

void PlayerDefEffect::OnEvent(const MPEventArgs& args) {
    plaf::GameObject* target = m_tgt.Get();
    if (!target || args.Type != MPETypes::OnNetDamage || args.m_Params.empty()) return;
    const std::optional<HitFacing> hit =
        AskHook<std::optional<HitFacing>>(EffectScriptHooks::Get().ServerHitFacing, std::nullopt, args.m_Params[0], *target);
    if (!hit) return;
    const plaf::Vector3 toward = hit->attacker - hit->defender;
    const bool hasDirection = toward.Magnitude() > kSameSpot;
    // An attacker at (3, 0, 0) and a defender at the origin give dir (1, 0, 0); with
    // m_distanceFromPlayer at 0.5 the effect is shifted by 0.5 along x.
    const plaf::Vector3 dir = hasDirection ? plaf::Rotate(plaf::LookRotation(toward), {0, 0, 1}) : plaf::Vector3{};
    const float distance = m_distanceFromPlayer;
    // The callback holds copies of its values, so it does not need this component when it runs.
    RunHook(EffectScriptHooks::Get().PlayEffectAt, m_onDefPlayEff, hit->defender,
            [dir, distance, hasDirection](plaf::GameObject& instance) {
                if (!hasDirection) return;
                plaf::Transform& t = instance.GetTransform();
                t.SetRotation(plaf::LookRotation(dir));
                t.SetLocalPosition(t.LocalPosition() + dir * distance);
            });
}
