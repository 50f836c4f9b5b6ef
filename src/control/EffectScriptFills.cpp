/*
 * Answers, for a watched object and an untyped event parameter, where defender and attacker stand,
 * or nothing when the event is not a server hit on that object.
 */
#include "control/EffectScriptFills.h"

#include <memory>

#include "platform/GameObject.h"
#include "scene/effects/EffectScriptHooks.h"
#include "world/CombatLog.h"
#include "world/LocatableController.h"
#include "world/UnitController.h"

namespace EffectScriptFills {

namespace {

std::optional<HitFacing> ServerHitFacing(const std::any& param, const plaf::GameObject& watched) {
    // The pointer form of any_cast gives null for another type instead of throwing, so events with
    // other parameters end here quietly; the shared pointer inside may itself be null.
    const auto* log = std::any_cast<std::shared_ptr<CombatLog>>(&param);
    if (!log || !*log) return std::nullopt;
    const CombatLog& hit = **log;
    const LocatableController* defender = watched.GetComponent<LocatableController>();
    if (!defender || hit.m_defender != defender->Guid || !hit.IsServerDamage()) return std::nullopt;
    const UnitController* attacker = hit.GetAttacker();
    if (!attacker) return std::nullopt;
    return HitFacing{defender->PositionReal(), attacker->PositionReal()};
}

} // namespace

void Install(plaf::HookFills& fills) { fills.Fill(EffectScriptHooks::Get().ServerHitFacing, &ServerHitFacing); }

} // namespace EffectScriptFills
